#pragma once

#include "game/Game.h"

namespace game::screens {

class RoomItemView;

/// The carousel of room cards: a swipe moves it by one card. Its object is a RoomCarousel item.
class Scroller : public Component {
public:
    /// Whether swipes are accepted; see `SwipeLock`.
    static inline PerRun<bool> canMove{true};

    explicit Scroller(GameObject& object);

    /// Fills a card for every room, and opens on the dearest one that the player can afford.
    void LoadRoomData();
    /// Fills the cards there are again, for another game type, and stays on the card that is shown.
    void RefillRooms();

    void MoveLeft() { Move(-1); }
    void MoveRight() { Move(1); }
    bool IsMoving() const { return isMoving; }
    int CurrentRoom() const { return currentRoomCounter; }

private:
    void Update() override;
    void OnDisable() override { Rest(); }

    void SetPanels(int defaultRoomOpenIndex);
    void OnRoomChanged();
    bool HasPanel(int index) const { return index >= 0 && index < std::ssize(panels); }
    GameObject& Panel(int index) const;
    Vec2 RestPosition() const;
    float RestScale(int index) const;

    void FollowDrag(float travel);
    void Relax();
    void Move(int step);
    Routine Slide();
    /// Puts everything where a finished move leaves it.
    void Rest();

    Widget scrollRect{gameObject};
    Widget scrollParent{Find("scrollParent")};
    Button buttonLeft{Find("buttonPreviousRoom")};
    Button buttonRight{Find("buttonNextRoom")};
    std::vector<Ref<RoomItemView>> panels;
    int currentRoomCounter = 0;
    /// Where the press that is being followed began.
    std::optional<float> startXPosition;
    bool isMoving = false;
    RoutineHandle slide;
};

/// Keeps the carousel still while its object, a popup, shows.
class SwipeLock : public Component {
public:
    using Component::Component;

private:
    void OnEnable() override { Scroller::canMove = false; }
    void OnDisable() override { Scroller::canMove = true; }
};

}  // namespace game::screens
