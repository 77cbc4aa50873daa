#include <gmock/gmock.h>

#include "game/core/data/DataManager.h"
#include "game/services/house/TestStore.h"
#include "game/services/store/IAPManager.h"
#include "support/TestWorld.h"

namespace {

using namespace game;
using namespace game::services;
using core::CurrencyType;

class StoreCatalogue : public testing::Test {
protected:
    StoreCatalogue() { data.zaridePlayerData = {.coins = 100, .gems = 20}; }

    std::string Offer(int required, CurrencyType currency) const {
        return store.GetAppropriateContextualOffer(required, currency).productId;
    }

    // Declared ahead of the world, so that it is destroyed after the world that refers to it.
    TestStore standIn;
    support::TestWorld test;
    const bool isProvided = (test.world.Provide<engine::Store>(standIn), true);
    core::DataManager& data = test.Root().Add<core::DataManager>();
    IAPManager& store = test.Root().Add<IAPManager>();
};

TEST_F(StoreCatalogue, KeepsThePositionsThatItsCallersName) {
    ASSERT_EQ(store.products.size(), 24u);
    const auto typeAt = [&](int position) { return store.products.at(position).productType; };
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(typeAt(IAPManager::kFirstGemsIndex + k), static_cast<ProductType>(k));
        EXPECT_EQ(typeAt(IAPManager::kFirstCoinsIndex + k), static_cast<ProductType>(6 + k));
    }
    EXPECT_EQ(typeAt(IAPManager::kRemoveAdsIndex), ProductType::Remove_Ads);
    EXPECT_EQ(typeAt(IAPManager::kStarterPackIndex), ProductType::Starter_Pack);
    EXPECT_EQ(typeAt(14), ProductType::Limited_Time);
    EXPECT_EQ(typeAt(15), ProductType::Limited_Time);
    EXPECT_EQ(typeAt(16), ProductType::Skill_Shot01);
    for (int k = IAPManager::CONTEXTUAL_IAP_START_INDEX; k < IAPManager::CHEST_IAP_START_INDEX; ++k) {
        EXPECT_THAT(typeAt(k), testing::AnyOf(ProductType::Contextual_Offer2, ProductType::Contextual_Offer3));
    }
    for (int k = IAPManager::CHEST_IAP_START_INDEX; k < 24; ++k) EXPECT_EQ(typeAt(k), ProductType::Premium_Chest);
    std::set<std::string> ids;
    for (const ProductData& product : store.products) {
        // The second member of insert's result is false for an id already in the set, so a
        // duplicate fails here just as a wrong prefix does.
        EXPECT_TRUE(product.productId.starts_with("qz") && ids.insert(product.productId).second) << product.productId;
    }
}

TEST_F(StoreCatalogue, OffersTheSmallestPackThatCoversTheShortfall) {
    using enum CurrencyType;
    // With 20 gems in hand, 25 leaves 5 to cover and 100 leaves 80. A need of 10 is already met
    // and still gets the first pack.
    EXPECT_EQ(Offer(25, GEMS), "qzgems01");
    EXPECT_EQ(Offer(10, GEMS), "qzgems01");
    EXPECT_EQ(Offer(100, GEMS), "qzgems02");
    EXPECT_EQ(Offer(100'000, GEMS), "qzgems06");
    EXPECT_EQ(Offer(2000, COIN), "qzcontextual03");
    EXPECT_EQ(Offer(1'000'000, COIN), "qzcoins06");

    // The configuration may make a contextual pack one of coins.
    store.contextualIAPPack = {{.currencyType = COIN, .value = 70}};
    store.OnZarideDataReceived();
    // 150 less the 100 in hand leaves 50, which the pack of 70 covers although it is smaller than
    // the 150 asked for.
    EXPECT_EQ(Offer(150, COIN), "qzcontextual01");
    EXPECT_EQ(Offer(50, GEMS), "qzgems02");
}

}  // namespace
