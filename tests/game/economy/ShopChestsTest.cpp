/*
 * Opens shop chests many times over and checks what comes out: the price, the kinds of reward, the
 * number of cards and the rarity of the guaranteed one. The tests read an opening as a list that
 * starts with coins and gems and holds cards from index 2 on. Openings are random, so the tests
 * repeat them and assert limits that each one must keep. Where an exact total is wanted, a range
 * one wide fixes the draw.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "game/economy/premium/PremiumChestManager.h"
#include "support/EconomyWorld.h"

namespace game::economy {
namespace {

using enum core::RewardType;
using Rows = std::vector<RewardGenerationDataOfShopChest>;

struct ShopChests : testing::Test, support::EconomyWorld {
    /// The kinds of an opening's rewards, as letters: coins, gems, striker and puck cards.
    static std::string Kinds(const RewardList& rewards) {
        std::string letters;
        // The letter is picked by the number behind the reward type, so the string has to follow
        // the order of core::RewardType.
        for (const auto& reward : rewards) letters += "CGSP"[static_cast<int>(reward->rewardType)];
        return letters;
    }

    // Skips the coins and gems, so the list must hold at least those two; a list of just two gives
    // 0.
    static int Cards(const RewardList& rewards) {
        return std::accumulate(rewards.begin() + 2, rewards.end(), 0,
                               [](int sum, const auto& reward) { return sum + reward->amountOfReward; });
    }

    // The reward count includes coins, gems and the guaranteed card, so 6 leaves three cards to
    // share what the guaranteed amount does not use. A range such as {40, 41} yields 40.
    static ShopChestRewardGenerationData Recipe(core::Range cards, core::Range guaranteed, RarityType rarity,
                                                int rewards) {
        return {Rows{{ShopChestRewardType::COINS, {100, 200}},
                     {ShopChestRewardType::GEMS, {1, 3}},
                     {ShopChestRewardType::CARDS, cards}},
                {guaranteed, rarity},
                rewards};
    }

    // The cast to a reference throws for coins or gems, so only card rewards may come in. Whatever
    // is not a striker card is looked up as a puck.
    RarityType RarityOf(const BaseRewardData& reward) const {
        const int id = dynamic_cast<const CardsRewardData&>(reward).cardRewardId;
        return reward.rewardType == STRIKER_CARDS ? catalogue.strikerData.GetStriker(id).rarityType
                                                  : catalogue.pucksData.GetPuck(id).rarityType;
    }

    /// Takes away the player's records of these items.
    void Forget(const std::vector<int>& strikers, const std::vector<int>& pucks) const {
        // After MaxOutInventory no item takes cards, but one without a record does again. That is
        // how a test chooses which items are left.
        std::erase_if(owned.strikerInventoryInfos,
                      [&](const auto& held) { return std::ranges::count(strikers, held->strikerId) > 0; });
        std::erase_if(owned.puckInventoryInfos,
                      [&](const auto& held) { return std::ranges::count(pucks, held->puckId) > 0; });
    }

    PremiumChestManager& manager = world.Root().Add<PremiumChestManager>();
};

// A quarter off 130 is 97.5, which must come out as 97.
TEST_F(ShopChests, TheDiscountIsTruncatedAndNoneMeansTheFullPrice) {
    BaseShopChest chest;
    chest.chestRewardGenerationData.numberOfGemsToUnlockChest = 130;
    chest.chestRewardGenerationData.openAnotherDiscountInPerc = 25;
    EXPECT_EQ(std::pair(chest.GetPrice(false), chest.GetPrice(true)), std::pair(130, 97));
    EXPECT_TRUE(chest.IsDiscountInOpenAnother());
    chest.chestRewardGenerationData.openAnotherDiscountInPerc = 0;
    EXPECT_EQ(chest.GetPrice(true), 130);
    EXPECT_FALSE(chest.IsDiscountInOpenAnother());
    // With the discount at 0 the next chest costs the full 130, so 129 gems fall one short.
    data.zaridePlayerData.gems = 129;
    EXPECT_FALSE(chest.IsChestOpenable(true));
}

TEST_F(ShopChests, EveryBuiltInOpeningHoldsEachItemOnceAndAllItsCards) {
    ASSERT_TRUE(converter.ConvertInventory(""));
    ASSERT_THAT(manager.shopChests, testing::SizeIs(3));
    // The remainder takes the three chests in turn, 100 openings for each.
    for (int opening = 0; opening < 300; ++opening) {
        const ShopChestRewardGenerationData& recipe = manager.shopChests[opening % 3].chestRewardGenerationData;
        const RewardList rewards = recipe.GetRewardsData();
        ASSERT_EQ(static_cast<int>(rewards.size()), recipe.numberOfRewardsToGive);
        // The type belongs to the key because strikers and pucks are numbered in separate tables.
        std::set<std::pair<core::RewardType, int>> items;
        for (size_t index = 2; index < rewards.size(); ++index) {
            const auto& card = dynamic_cast<const CardsRewardData&>(*rewards[index]);
            ASSERT_GE(card.amountOfReward, 5);
            ASSERT_TRUE(items.emplace(card.rewardType, card.cardRewardId).second) << "twice in one opening";
        }
        // The guaranteed card stands first among the cards.
        ASSERT_EQ(RarityOf(*rewards[2]), recipe.guaranteedCardData.rarityTypeOfCard);
        const core::Range range = recipe.RangeOf(ShopChestRewardType::CARDS);
        ASSERT_GE(Cards(rewards), static_cast<int>(range.x));
        ASSERT_LE(Cards(rewards), static_cast<int>(range.y));
        ASSERT_THAT(Kinds(rewards), testing::HasSubstr("P")) << "a standard puck set is there to be had";
    }
}

TEST_F(ShopChests, CardsThatFindNoItemMoveToThoseThatDo) {
    ASSERT_TRUE(converter.ConvertInventory(""));
    // Only the epic strikers and puck sets are left.
    owned.MaxOutInventory();
    Forget({9, 10, 11}, {6, 7});
    // Of 40 cards, 10 are guaranteed epics and 30 are standard. The 30 are lost here, so the total
    // is 10, on one item or split as five and five.
    const auto epic = Recipe({40, 41}, {10, 11}, RarityType::EPIC, 6);
    for (int opening = 0; opening < 50; ++opening) {
        const RewardList rewards = epic.GetRewardsData();
        // With no standard item the standard amounts find nothing, and nothing placed takes them.
        ASSERT_THAT(Kinds(rewards), testing::MatchesRegex("CG[SP][SP]?"));
        ASSERT_EQ(Cards(rewards), 10);
    }

    // One standard striker left: the guaranteed cards find nothing, and go with the unplaced standard amount to it.
    owned.MaxOutInventory();
    Forget({0}, {});
    // Here 9 of the 40 are guaranteed and 31 are shared by two standard cards. One of these lands
    // on the striker, which then collects the other and the 9.
    const RewardList rewards = Recipe({40, 41}, {9, 10}, RarityType::RARE, 5).GetRewardsData();
    ASSERT_EQ(Kinds(rewards), "CGS");
    EXPECT_EQ(rewards[2]->amountOfReward, 40);

    owned.MaxOutInventory();
    EXPECT_EQ(Kinds(epic.GetRewardsData()), "CG");
}

TEST_F(ShopChests, FewGuaranteedCardsStayOneCardAndEveryCardHoldsFive) {
    ASSERT_TRUE(converter.ConvertInventory(""));
    // The least that the configuration allows: five for each of the three other cards.
    const std::pair<core::Range, core::Range> cases[] = {{{24, 25}, {9, 10}}, {{20, 21}, {5, 6}}, {{25, 26}, {10, 11}}};
    // Each total less its guaranteed amount is 15: 24 - 9, 20 - 5 and 25 - 10. Only 5, 5 and 5
    // keeps the minimum, so the random shares have no slack.
    for (const auto& [cards, guaranteed] : cases) {
        const auto recipe = Recipe(cards, guaranteed, RarityType::STANDARD, 6);
        for (int opening = 0; opening < 200; ++opening) {
            const RewardList rewards = recipe.GetRewardsData();
            ASSERT_EQ(Cards(rewards), static_cast<int>(cards.x));
            for (size_t index = 2; index < rewards.size(); ++index)
                ASSERT_GE(rewards[index]->amountOfReward, 5) << cards.x << " with " << guaranteed.x;
            // Below 10 a split would leave a card under five, so the amount must stay whole.
            if (guaranteed.x < 10) {
                ASSERT_EQ(rewards[2]->amountOfReward, static_cast<int>(guaranteed.x));
            }
        }
    }
}

TEST_F(ShopChests, TheConfigurationReplacesRecipesInOrderAndIgnoresExtras) {
    PremiumChestServerData record{false, {Recipe({1, 2}, {5, 5}, RarityType::EPIC, 5)}};
    // Five entries meet three chests: the last two find no place and must not add one.
    record.chestRewardGenerationData.resize(5);
    record.SetPremiumChestServerData(manager);
    EXPECT_FALSE(manager.isOn);
    EXPECT_EQ(manager.shopChests[0].chestRewardGenerationData.guaranteedCardData.rarityTypeOfCard, RarityType::EPIC);
    EXPECT_EQ(manager.shopChests.size(), 3);
    // Comparing addresses shows that the lookup returns the manager's own chest and not a copy.
    EXPECT_EQ(manager.FindChest("qzchest02"), &manager.GetChest(ShopChestType::MASTER));
    EXPECT_EQ(manager.FindChest("Tovenmark_chest_master"), nullptr);
}

}  // namespace
}  // namespace game::economy
