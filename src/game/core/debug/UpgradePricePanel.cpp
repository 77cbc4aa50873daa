/*
 * Lets a developer choose a rarity and two card counts and see the resulting upgrade quote. The
 * choices live in the shared catalogue manager, not in the panel: enabling the panel reads them
 * from there, and choosing or calculating writes them back. The quote itself comes from the store
 * deals, and each of its parts gets a text of its own.
 */
#include "game/core/debug/UpgradePricePanel.h"

#include "game/core/data/DataManager.h"
#include "game/economy/catalogue/ServerStoreDeals.h"
#include "game/economy/catalogue/StrikerAndPucksManager.h"

namespace game::core {
namespace {

using economy::RarityType;
using economy::StrikerAndPucksManager;

// Nothing stands for both unreadable text and a negative count, while 0 is a valid count.
std::optional<int> CardsIn(const InputField& field) {
    const std::optional<int> cards = base::ParseNumber<int>(field.GetText());
    if (!cards || *cards < 0) return std::nullopt;
    return cards;
}

}  // namespace

UpgradePricePanel::UpgradePricePanel(GameObject& object) : Component(object) {
    // The order matters: a button's position is cast to `RarityType`, so it must match the
    // enumerator's value.
    for (const char* name : {"buttonRaritySTANDARD", "buttonRarityRARE", "buttonRarityEPIC"})
        rarityButtons.emplace_back(Find(name));
    for (int index = 0; index < std::ssize(rarityButtons); ++index) {
        // The index is captured by value, because the loop variable changes and is gone by the
        // time of a click.
        rarityButtons[index].OnClick(this, [this, index] { SelectRarity(static_cast<RarityType>(index)); });
    }
    Button(Find("buttonCalculatePrice")).OnClick(this, &UpgradePricePanel::OnCalculate);
}

void UpgradePricePanel::OnEnable() {
    const StrikerAndPucksManager& catalogue = *StrikerAndPucksManager::Instance;
    // Goes through `SelectRarity` so that the buttons are marked to match the stored rarity.
    SelectRarity(catalogue.rarity);
    inputRequiredCards.SetText(std::to_string(catalogue.requiredCardsToUpgrade));
    inputCurrentCards.SetText(std::to_string(catalogue.currentNumberOfCards));
}

void UpgradePricePanel::SelectRarity(RarityType rarity) {
    StrikerAndPucksManager::Instance->rarity = rarity;
    for (int index = 0; index < std::ssize(rarityButtons); ++index) {
        // Every button is set, not just the new one, which clears the earlier mark.
        rarityButtons[index].Set("chosen", index == static_cast<int>(rarity));
    }
}

void UpgradePricePanel::OnCalculate() {
    const std::optional<int> required = CardsIn(inputRequiredCards);
    const std::optional<int> current = CardsIn(inputCurrentCards);
    // With either count missing, the catalogue and the figures on the panel stay as they were.
    if (!required || !current) return;
    StrikerAndPucksManager& catalogue = *StrikerAndPucksManager::Instance;
    catalogue.requiredCardsToUpgrade = *required;
    catalogue.currentNumberOfCards = *current;
    catalogue.GetUpgradablePrice();

    // Quotes from the same rarity and counts that the catalogue has just been given, so both work
    // on the same input.
    const economy::UpgradeQuote quote =
        DataManager::Instance->serverStoreDeals.QuoteUpgrade(catalogue.rarity, *required, *current);
    Text(Find("textMultiplier")).SetNumber(quote.multiplier);
    Text(Find("textNumberOfCards")).SetNumber(quote.numberOfCards);
    Text(Find("textMaxIncrease")).SetNumber(quote.maxIncrease);
    Text(Find("textSumIncrease")).SetNumber(quote.sumIncrease);
    Text(Find("textFinalPrice")).SetNumber(quote.finalPrice);
}

}  // namespace game::core
