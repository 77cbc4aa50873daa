#pragma once

#include "game/Game.h"

namespace engine {
class ParticleSystem;
}

namespace game::shop {

/// A card that spins across the screen on a trail of sparks, and the glow of a new item.
class DailyCardPurchaseAnimation : public Component {
public:
    static constexpr auto kLayout = "shop/DailyCardPurchaseAnimation";

    /// One of the cards that `StartAnimation` takes by number.
    struct Card {
        Sprite sprite;
        Color trailColor;
    };

    DailyCardPurchaseAnimation(GameObject& object, std::vector<Card> cards);

    void StartAnimation(int number);
    void PlayNewUnlockAnimation(const Sprite& sprite);

    Widget startPosition{Find("startPosition")};
    Widget endPosition{Find("endPosition")};

private:
    Routine StartCardMoveAnimation();
    Routine StartNewCardAnimation();

    std::vector<Card> cards;
    Image animationImage{Find("animationImage")};
    Widget purchaseNewAnimation{Find("purchaseNewAnimation")};
    Ref<ParticleSystem> trail;
    RoutineHandle flight;
    RoutineHandle unlock;
};

}  // namespace game::shop
