#pragma once

#include "game/Game.h"

namespace game::shop {

/// Flies a bought card through the middle of the screen to the equipment tab.
class NewCardAddAnimation : public Component {
public:
    static constexpr auto kLayout = "shop/NewCardAddAnimation";

    NewCardAddAnimation(GameObject& object, GameObject& equipmentButton);

    void PlayAnimation(const Sprite& cardImage, Vec2 position);
    /// Takes every card out of the air: what they showed has been undone.
    void Cancel();

private:
    /// With the whole pool in the air, the first card has to serve twice.
    CanvasGroup TakeCard();
    Routine CardAnimation(CanvasGroup card, Vec2 startPosition);
    void OnAnimatonOver();

    Ref<GameObject> equipmentButton;
    ClipPlayer equipmentButtonAnimation{Find("arrival")};
    std::vector<CanvasGroup> cards;
};

}  // namespace game::shop
