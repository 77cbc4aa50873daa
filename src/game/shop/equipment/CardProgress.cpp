/*
 * Draws a card's bar either as a count, such as "3/10", or as a full bar with the translation of
 * "MAX".
 */
#include "game/shop/equipment/CardProgress.h"

#include "game/core/text/LocalizationManager.h"

namespace game::shop {

void CardProgress::Show(int cards, int required, float fill) const {
    // The bar may have been switched off by `Hide`.
    bar.SetActive(true);
    bar.SetFill(fill);
    currentAmountOfCards.SetText(fmt::format("{}/{}", cards, required));
}

void CardProgress::ShowMax() const {
    bar.SetActive(true);
    bar.SetFill(1);
    currentAmountOfCards.SetText(core::LocalizationManager::GetTranslation("MAX"));
}

}  // namespace game::shop
