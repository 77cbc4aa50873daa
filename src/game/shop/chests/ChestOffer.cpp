/*
 * Builds a place name from a chest's type and an occasion, and opens the contextual gem offer with
 * it.
 */
#include "game/shop/chests/ChestOffer.h"

#include "game/core/views/CommonUIManager.h"
#include "game/economy/chests/Chest.h"
#include "game/shop/offers/ContextualOfferPopUp.h"

namespace game::shop {

std::string LowerCaseName(std::string_view typeName) {
    std::string name(typeName);
    // The parameter is unsigned because std::tolower is undefined for negative characters.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name;
}

void OfferGemsFor(const economy::Chest& chest, std::string_view occasion) {
    // A GOLD chest and "open_first" give "gold_open_first".
    const std::string place = fmt::format("{}_{}", LowerCaseName(base::EnumName(chest.chestType)), occasion);
    core::CommonUIManager::Instance->contextualOfferPopUp->ShowView(chest.GemPrice(), place, core::CurrencyType::GEMS);
}

}  // namespace game::shop
