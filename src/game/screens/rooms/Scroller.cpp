/*
 * Moves a row of room cards sideways by shifting their shared parent, with the current card at
 * full size and the others smaller. LoadRoomData matches the cards to the rooms and settles on
 * one. After that each frame follows a drag, turns its release into a move, or eases the row back
 * to rest. Arrows and swipes meet in Move, which changes the current room first and then lets
 * Slide animate towards it. Slide ends in Rest, which also clears the moving flag that blocks
 * further input.
 */
#include "game/screens/rooms/Scroller.h"

#include "game/core/AssetManager.h"
#include "game/core/configuration/RoomManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/views/PopUpAnimation.h"
#include "game/screens/rooms/RoomItemView.h"

namespace game::screens {
namespace {

constexpr float kPanelGap = 720;
constexpr float kMinDistance = 80;
constexpr float kAnimationTime = 0.4f;
constexpr float kMinScale = 0.65f;
/// What the centred card loses over a drag across the whole screen.
constexpr float kShrinkPerScreen = 0.25f;
constexpr float kRelaxRate = 10;
/// How much of a drag the cards follow when there is no card to come.
constexpr float kEdgeResistance = 0.35f;

/// The incoming card's scale, by what the centred one has lost.
const Curve kScaleCurve{{0, kMinScale}, {0.35f, 1}};

}  // namespace

Scroller::Scroller(GameObject& object) : Component(object) {
    buttonLeft.OnClick(this, &Scroller::MoveLeft);
    buttonRight.OnClick(this, &Scroller::MoveRight);
}

void Scroller::LoadRoomData() {
    const auto& rooms = core::RoomManager::Instance->rooms;
    // A room without a matchmaking picture gets no card, so the shorter list decides.
    const size_t count = std::min(rooms.size(), core::AssetManager::Instance->roomMatchmakingSprites.size());
    // A new login can bring another list of rooms.
    for (; panels.size() > count; panels.pop_back()) panels.back()->gameObject.Destroy();
    while (panels.size() < count) panels.emplace_back(scrollParent->Spawn<RoomItemView>(*this));

    int dearestAffordable = 0;
    for (int index = 0; HasPanel(index); ++index) {
        panels[index]->SetRoomDetail(rooms[index]);
        // The last affordable room wins, which is the dearest as long as fees rise along the list.
        // With fees of 100, 500 and 2000, 700 coins open card 1; if none is affordable, card 0
        // opens.
        if (core::DataManager::Instance->zaridePlayerData.coins >= rooms[index]->GetEntryCoins()) {
            dearestAffordable = index;
        }
    }
    SetPanels(dearestAffordable);
}

void Scroller::RefillRooms() {
    const auto& rooms = core::RoomManager::Instance->rooms;
    for (size_t index = 0; index < std::min(panels.size(), rooms.size()); ++index) {
        panels[index]->SetRoomDetail(rooms[index]);
    }
}

void Scroller::SetPanels(int defaultRoomOpenIndex) {
    currentRoomCounter = defaultRoomOpenIndex;
    for (int index = 0; HasPanel(index); ++index) Panel(index).SetLocalPosition({kPanelGap * float(index), 0});
    canMove = true;
    // The slide has to stop before Rest, or its next step would pull the cards away from where
    // Rest puts them.
    slide.Stop();
    Rest();
    OnRoomChanged();
}

void Scroller::OnRoomChanged() {
    buttonLeft.SetActive(HasPanel(currentRoomCounter - 1));
    buttonRight.SetActive(HasPanel(currentRoomCounter + 1));
}

GameObject& Scroller::Panel(int index) const {
    return panels.at(index)->gameObject;
}

Vec2 Scroller::RestPosition() const {
    return {-kPanelGap * float(currentRoomCounter), 0};
}

float Scroller::RestScale(int index) const {
    return index == currentRoomCounter ? 1 : kMinScale;
}

void Scroller::Update() {
    const bool takesSwipes = !isMoving && canMove && !core::PopUpAnimation::isPanelOn && !panels.empty();
    const InputState& input = Input();
    if (input.pointerWentDown) startXPosition = input.pointerPosition.x;
    // Comes after the press is recorded, so a press made during a slide or under a popup is
    // dropped in the same frame. A drag that a popup interrupts does not resume when it closes.
    if (!takesSwipes) startXPosition.reset();
    if (!startXPosition) {
        if (!isMoving) Relax();
        return;
    }

    const float travel = input.pointerPosition.x - *startXPosition;
    if (input.isPointerHeld) return FollowDrag(travel);
    startXPosition.reset();
    // Dragging right brings back the previous room. A release at 81 moves, while one at exactly 80
    // does not and the row relaxes back.
    if (travel > kMinDistance) MoveLeft();
    if (travel < -kMinDistance) MoveRight();
}

void Scroller::FollowDrag(float travel) {
    // Half a screen of drag leaves the centred card at 1 - 0.25 * 0.5 = 0.875, and the incoming
    // card takes the curve's value at 0.125.
    const float scale = std::max(1 - kShrinkPerScreen * std::abs(travel) / Screen::kWidth, kMinScale);
    const int incoming = currentRoomCounter + (travel < 0 ? 1 : -1);
    Panel(currentRoomCounter).SetLocalScale(scale);
    if (HasPanel(incoming)) Panel(incoming).SetLocalScale(kScaleCurve.Evaluate(1 - scale));
    // At either end the row gives way only a little: a drag of 100 past the first card shifts it
    // by 35.
    scrollParent->SetLocalPosition(RestPosition() + Vec2{HasPanel(incoming) ? travel : travel * kEdgeResistance, 0});
}

void Scroller::Relax() {
    const float offCentre = scrollParent->LocalPosition().x - RestPosition().x;
    if (offCentre == 0) return;
    // Each easing step covers only a share of what is left, so the last unit is closed by a jump
    // to the exact place.
    if (std::abs(offCentre) < 1) return Rest();

    const float share = Time::UnscaledDeltaTime() * kRelaxRate;
    scrollParent->SetLocalPosition(Lerp(scrollParent->LocalPosition(), RestPosition(), share));
    for (int index = 0; HasPanel(index); ++index) {
        Panel(index).SetLocalScale(Lerp(Panel(index).LocalScale().x, RestScale(index), share));
    }
}

void Scroller::Move(int step) {
    if (isMoving || !canMove || !HasPanel(currentRoomCounter + step)) return;
    currentRoomCounter += step;
    OnRoomChanged();
    slide = StartCoroutine(Slide());
}

Routine Scroller::Slide() {
    isMoving = true;
    scrollRect.Set("interactable", false);
    // Starts from wherever a drag left the row, so there is no jump. The current room has already
    // changed, so RestPosition is the target: going from card 1 to card 2 ends at -1440.
    const Vec2 start = scrollParent->LocalPosition();
    std::vector<float> startScales;
    for (int index = 0; HasPanel(index); ++index) startScales.push_back(Panel(index).LocalScale().x);

    const auto pose = [&](float progress) {
        scrollParent->SetLocalPosition(Lerp(start, RestPosition(), ease::Out().Evaluate(progress)));
        for (int index = 0; HasPanel(index); ++index) {
            Panel(index).SetLocalScale(Lerp(startScales[index], RestScale(index), progress));
        }
    };
    co_await Tween(kAnimationTime, pose, Timing::Unscaled);
    Rest();
}

// Also runs when the carousel is disabled, so a slide cut short by hiding does not leave isMoving
// set and the buttons dead.
void Scroller::Rest() {
    isMoving = false;
    startXPosition.reset();
    scrollRect.Set("interactable", true);
    scrollParent->SetLocalPosition(RestPosition());
    for (int index = 0; HasPanel(index); ++index) Panel(index).SetLocalScale(RestScale(index));
}

}  // namespace game::screens
