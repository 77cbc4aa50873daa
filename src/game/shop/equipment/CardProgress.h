#pragma once

#include "game/Game.h"

namespace game::shop {

/// The bar of a card that counts towards an unlock or a level.
class CardProgress {
public:
    explicit CardProgress(const GameObject& card)
        : bar(card.Find("cardAmountFill")), currentAmountOfCards(card.Find("currentAmountOfCards")) {}

    void Show(int cards, int required) const { Show(cards, required, InverseLerp(0, float(required), float(cards))); }
    void Show(int cards, int required, float fill) const;
    void ShowMax() const;
    void Hide() const { bar.SetActive(false); }

private:
    Image bar;
    Text currentAmountOfCards;
};

}  // namespace game::shop
