#pragma once

#include "game/Game.h"

namespace game::shop {

/// An item's picture and "+N", which rise from the centre of the parent and fade.
class CardAddAnimation : public Component {
public:
    static constexpr auto kLayout = "shop/CardAddAnimation";

    using Component::Component;

    void PlayAnimation(const Sprite& cardSprite, int cardAdded) const {
        cardImage.SetSprite(cardSprite);
        cardNumber.SetText(fmt::format("+{}", cardAdded));
        ClipPlayer(gameObject).Play();
    }

private:
    Image cardImage{Find("cardImage")};
    Text cardNumber{Find("cardNumber")};
};

}  // namespace game::shop
