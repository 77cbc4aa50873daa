/*
 * Keeps the list of shop chests, finds a chest by product id or by type, and opens the one that a
 * purchase names. The list comes from the settings, and a built-in record then lays the recipes
 * over it by position.
 */
#include "game/economy/premium/PremiumChestManager.h"

#include "game/core/Utility.h"
#include "game/core/configuration/BuiltInRecord.h"

namespace game::economy {
namespace {

struct Settings {
    std::vector<BaseShopChest> shopChests;
};
BOOST_DESCRIBE_STRUCT(Settings, (), (shopChests))

}  // namespace

PremiumChestManager::PremiumChestManager(GameObject& object)
    : Component(object), shopChests(core::Utility::LoadSettings<Settings>("shop-chests").shopChests) {
    // Needs shopChests to be loaded already, since the record writes into its elements.
    core::BuiltInRecord<PremiumChestServerData>("premiumChestServerData").SetPremiumChestServerData(*this);
}

// The pointer leads into shopChests, so it must not be kept across a change to that vector's size.
const BaseShopChest* PremiumChestManager::FindChest(std::string_view productID) const {
    const auto chest = std::ranges::find(shopChests, productID, &BaseShopChest::iapProductId);
    return chest == shopChests.end() ? nullptr : &*chest;
}

const BaseShopChest& PremiumChestManager::GetChest(ShopChestType type) const {
    const auto chest = std::ranges::find(shopChests, type, &BaseShopChest::shopChestType);
    if (chest == shopChests.end()) throw std::out_of_range("No such shop chest");
    return *chest;
}

// An unknown id is passed over without an error. A purchase is always opened as a first opening,
// never as another one.
void PremiumChestManager::OnPurchaseChestIAP(std::string_view productID, const RewardList& rewards) const {
    if (const BaseShopChest* chest = FindChest(productID)) chest->OnClaimWithIAP(false, rewards);
}

// Chests and recipes are paired by index up to the shorter list: with three recipes for four
// chests, the fourth keeps the recipe it had.
void PremiumChestServerData::SetPremiumChestServerData(PremiumChestManager& manager) const {
    manager.isOn = isOn;
    const size_t count = std::min(chestRewardGenerationData.size(), manager.shopChests.size());
    for (size_t index = 0; index < count; ++index)
        manager.shopChests[index].chestRewardGenerationData = chestRewardGenerationData[index];
}

}  // namespace game::economy
