/*
 * Covers how cards become levels and stats, how the inventory is ordered and written as text, and
 * how the catalogue prices and imports its items. The fixture replaces the data of one striker so
 * that each threshold can be worked out by hand. Login tests set the text on the device, pass in
 * the text of the record and read back which was accepted. Catalogue tests use the price and sheet
 * functions without the fixture.
 */
#include <gmock/gmock.h>

#include "game/economy/inventory/InventoryText.h"
#include "support/EconomyWorld.h"

namespace game::economy {
namespace {

using core::KeyType;
using testing::ElementsAre;

// Flattens the stats in the order StrikerStats::Of takes them, so a whole set can be compared at
// once.
std::vector<int> Values(const StrikerStats& stats) {
    return {stats.stateValues[0].value, stats.stateValues[1].value, stats.stateValues[2].value};
}

struct Inventory : testing::Test, support::EconomyWorld {
    // Striker 2 unlocks with 10 cards, needs 5 for each level and tops out at level 7.
    static constexpr int kStriker = 2;

    Inventory() {
        StrikerData& strikers = catalogue.strikerData;
        strikers.strikerUpgradeInfos[0] = {RarityType::STANDARD, 10, 5};
        // From 3, 2, 4 to 5, 5, 5 there are 2 + 3 + 1 = 6 raises. With one raise for each level
        // after the first, the highest level is 7.
        strikers.strikerInfos[kStriker].initialStats = StrikerStats::Of(3, 2, 4);
        strikers.strikerInfos[kStriker].finalStats = StrikerStats::Of(5, 5, 5);
    }
};

TEST_F(Inventory, EachLevelRaisesTheLowestStatThatHasRoom) {
    const StrikerInfo& striker = catalogue.strikerData.GetStriker(kStriker);
    // Level 2 raises the 2. At 3, 3, 4 the tie goes to the first stat, giving 4, 3, 4. Levels
    // below 1 count as 1, and those above the highest count as the highest.
    const std::pair<int, std::vector<int>> levels[] = {{-3, {3, 2, 4}}, {1, {3, 2, 4}},      {2, {3, 3, 4}},
                                                       {3, {4, 3, 4}},  {5, {5, 4, 4}},      {6, {5, 5, 4}},
                                                       {7, {5, 5, 5}},  {INT_MAX, {5, 5, 5}}};
    for (const auto& [level, stats] : levels) EXPECT_EQ(Values(striker.StatsAtLevel(level)), stats) << level;
    EXPECT_EQ(striker.MaxLevel(), 7);

    const StrikerData ranges{.powerRange = {10, 100}, .aimLengthRange = {1, 2}, .timeRange = {0, 9}};
    const StrikerStats stats = StrikerStats::Of(0, 12, 4);
    // The results fit a stat scale from 1 to 10 laid over each range. A stat of 0 is held at the
    // lower end and 12 at the upper, while 4 lies at (4 - 1) / 9 of the way, which is 3 in a range
    // of 0 to 9.
    EXPECT_FLOAT_EQ(ranges.MaxPower(stats), 10);
    EXPECT_FLOAT_EQ(ranges.AimLength(stats), 2);
    EXPECT_FLOAT_EQ(ranges.TurnTime(stats), 3);
}

TEST_F(Inventory, CardsUnlockAndLevelAStrikerAndALoginChangesNothing) {
    using enum StrikerState;
    const struct {
        int cards, level, progress;
        // Cards add up from row to row: 9, 10, 14, 15, 27, 127, 177. At 27, unlocking takes 10 and
        // three levels take 15, which leaves level 4 with 2 cards. At the highest level the
        // progress is everything beyond the unlock, so 177 gives 167.
        StrikerState state;
    } steps[] = {{9, 1, 9, LOCKED},
                 {1, 1, 0, UNLOCKED},
                 {4, 1, 4, UNLOCKED},
                 {1, 2, 0, UNLOCKED},
                 {12, 4, 2, UNLOCKED},
                 {100, 7, 117, MAX_LEVEL_REACHED},
                 {50, 7, 167, MAX_LEVEL_REACHED}};
    StrikerInventoryInfo striker(kStriker, 0, 1);
    for (const auto& [cards, level, progress, state] : steps) {
        // Unlocking leaves the level at 1, so it does not count as an upgrade.
        EXPECT_EQ(striker.IsUpgradableOnAddingCards(cards), level > striker.currentLevel);
        striker.OnAddCards(cards);
        // The second object is rebuilt from the total and the level, as a login does, and has to
        // agree with the one that grew card by card.
        for (const auto& each : {striker, StrikerInventoryInfo(kStriker, striker.totalStrikerCards, level)}) {
            EXPECT_EQ(std::tuple(each.currentLevel, each.currentLevelStrikerCards, each.currentStrikerState),
                      std::tuple(level, progress, state));
            EXPECT_EQ(Values(each.currentStats), Values(each.GetMyStrikerInfo().StatsAtLevel(level)));
        }
    }
}

TEST_F(Inventory, TheEquippedItemLeadsAndAnUnownedOneGivesWayToTheBest) {
    data.strikerIndex = 0;
    // Puck set 5 is missing from the text below, so the index has to move to the set that sorts
    // first, which is 6.
    data.puckIndex = 5;
    ASSERT_TRUE(converter.ConvertInventory("1$2$1&3$7$1&2$10$1&9$4$1&0$10$1@2$3&0$8&6$50&1$9@@1&"));
    // Striker 0 moves from the end to the front because it is equipped. The puck sets follow by
    // falling card count: 50, 9, 8, 3.
    EXPECT_EQ(converter.ConvertInventory(), "0$10$1&9$4$1&2$10$1&3$7$1&1$2$1@6$50&1$9&0$8&2$3@@1&");
    EXPECT_EQ(data.strikerIndex, 0);
    EXPECT_EQ(data.puckIndex, 6);
    const StrikerInventoryInfo& equipped = *owned.FindStriker(0);
    // An item must not sort before itself, even when equipped. std::sort requires a strict weak
    // ordering, and breaking it is undefined behaviour.
    EXPECT_FALSE(StrikerInventoryInfo::ComparisionFunction(equipped, equipped, 0));
}

TEST_F(Inventory, AChestTakesTheBestKeyAndTheWorstOnes) {
    for (const int room : {1, 4, 2, 2, 5}) owned.AddKey({KeyType::GOLD, room});
    owned.AddKey({KeyType::BRONZE, 3});
    // Of the rooms 1, 4, 2, 2, 5 the chest takes 5 as the best, then 1 and one 2 as the lowest.
    // That leaves 4 and 2 and reports room 5.
    EXPECT_EQ(owned.RemoveKeysAndGetMaximumKeyRoomNumber(3, KeyType::GOLD), 5);
    // With no key of the type the result is 0, and the other keys stay where they are.
    EXPECT_EQ(owned.RemoveKeysAndGetMaximumKeyRoomNumber(1, KeyType::EPIC), 0);
    EXPECT_THAT(owned.keyInventoryInfo.keys,
                ElementsAre(Key{KeyType::GOLD, 4}, Key{KeyType::GOLD, 2}, Key{KeyType::BRONZE, 3}));
}

TEST(InventoryText, GroupsKeysAndReadsBackWhatItWrote) {
    EXPECT_EQ(InventoryText{}.Format(), "@@@1&");
    const InventoryText inventory{
        .keys = {{KeyType::GOLD, 1}, {KeyType::BRONZE, 2}, {KeyType::BRONZE, 3}, {KeyType::BRONZE, 2}},
        .keyRequirement = 3,
        .firstOpenedChestTime = "01-02-2026 10:00:00"};
    // Each group reads type, count, room, so 0#2#2 means two bronze keys from room 2. A dollar
    // sign separates rooms of one type, and an ampersand separates types.
    EXPECT_EQ(inventory.Format(), "@@0#2#2$0#1#3&2#1#1@3&01-02-2026 10:00:00");
    // Grouping loses the original order of the keys, so the texts are compared and not the key
    // lists.
    EXPECT_EQ(InventoryText::Parse(inventory.Format()).value().Format(), inventory.Format());
    // The list covers missing sections, too few and too many fields, a negative number, a letter
    // as an id, key type 4, a count of two billion and a surplus section.
    for (const char* text : {"", "@@@", "0$8@@@1&", "0$8$0@@@1&", "0$-1$1@@@1&", "@x$1@@1&", "@@4#1#0@1&",
                             "@@0#2000000000#0@1&", "@@@1&@"}) {
        EXPECT_FALSE(InventoryText::Parse(text)) << text;
    }
}

TEST_F(Inventory, ALoginTakesTheFirstSoundTextAndNeverPartOfOne) {
    const std::string device = "1$10$1@0$8@0#2#1@1&";
    const std::string record = "2$10$1@1$8@@1&";
    const std::string starting = data.initialData.initilInventoryData;
    // The device text wins if all of it is sound, then the record, then the starting inventory.
    // One bad part rejects the whole text: the keys "oops" spoil a good striker and puck, and
    // striker 77 parses but is not in the catalogue.
    const struct {
        std::string onDevice, inRecord, expected;
    } cases[] = {{device, record, device},
                 {device, "bad", device},
                 {"", record, record},
                 {"0$8$1@0$8@oops@1&", record, record},
                 {"77$8$1@0$8@@1&", record, record},
                 {"bad", "", starting}};
    for (const auto& [onDevice, inRecord, expected] : cases) {
        data.InventoryString = onDevice;
        // Loading an inventory can change the equipped puck set, so the index is reset before each
        // case.
        data.puckIndex = 0;
        ASSERT_TRUE(converter.ConvertInventory(inRecord)) << onDevice;
        EXPECT_EQ(converter.ConvertInventory(), expected);
        EXPECT_EQ(data.InventoryString.Get(), expected);
    }

    // With neither text usable the call fails and changes nothing: the inventory is still that of
    // the last case, and the device keeps its text.
    data.InventoryString = "bad";
    EXPECT_FALSE(converter.ConvertInventory("1$10$1@99$8@@1&"));
    EXPECT_EQ(converter.ConvertInventory(), starting);
    EXPECT_EQ(data.InventoryString.Get(), "bad");
}

TEST_F(Inventory, AnotherPlayersTextCannotShowWhatDoesNotExist) {
    // The first entries are the ones shown. Striker 2 with 20 cards is at level 3, since 10 unlock
    // it and 5 pay for each of two levels. A level or card count that is too large stops at 7, and
    // unknown ids or unreadable text give striker 0 at level 1 and puck set 0.
    const std::pair<const char*, std::tuple<int, int, int>> cases[] = {{"2$20$3&0$8$1@4$30&0$8@@1&", {2, 3, 4}},
                                                                       {"2$10$999@0$8@@1&", {2, 7, 0}},
                                                                       {"2$99999999$1@0$8@@1&", {2, 7, 0}},
                                                                       {"500$8$1@500$8@@1&", {0, 1, 0}},
                                                                       {"@@@1&", {0, 1, 0}},
                                                                       {"nonsense", {0, 1, 0}}};
    for (const auto& [text, expected] : cases) {
        const auto [striker, puck] = InventoryDataConverter::GetInventoryInfo(text);
        EXPECT_EQ(std::tuple(striker.strikerId, striker.currentLevel, puck.puckId), expected) << text;
    }
}

TEST(Catalogue, MissingCardsGrowDearerUpToACeiling) {
    const ServerStoreDeals deals;
    // Five cards are missing, and each costs 2 more than the one before until the price stops at
    // 6.
    EXPECT_EQ(deals.GetUpgradablePrice(RarityType::STANDARD, 12, 7), 2 + 4 + 6 + 6 + 6);
    // A negative count is treated as none, so all three cards are charged: 4 + 7 + 7 = 18.
    EXPECT_EQ(deals.GetUpgradablePrice(RarityType::RARE, 3, -8), 4 + 7 + 7);
    EXPECT_EQ(deals.GetUpgradablePrice(RarityType::EPIC, 5, 9), 0);
}

TEST(Catalogue, ThePriceToolLogsEachFigureOfThePrice) {
    support::EconomyWorld economy;
    // Epic cards cost the same, however many are missing.
    economy.data.serverStoreDeals.strikerUpgradeIncreaseCost[2] = 0;
    const std::tuple<RarityType, int, int, std::vector<std::string>> cases[] = {
        {RarityType::STANDARD, 12, 7, {"2", "5", "2", "3", "24"}},
        {RarityType::RARE, 3, 5, {"4", "0", "0", "0", "0"}},
        {RarityType::EPIC, 4, 1, {"6", "3", "0", "0", "18"}},
    };
    for (const auto& [rarity, required, current, figures] : cases) {
        std::vector<std::string> lines;
        // The listener refers to lines, so it is declared after it and destroyed first. Its life
        // ends with each case, so no line reaches the next list.
        const Log::Listener listener([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
        economy.catalogue.rarity = rarity;
        economy.catalogue.requiredCardsToUpgrade = required;
        economy.catalogue.currentNumberOfCards = current;
        economy.catalogue.GetUpgradablePrice();
        EXPECT_THAT(lines, ElementsAre("Multiplier : " + figures[0], "Number Of Cards : " + figures[1],
                                       "Max Increase : " + figures[2], "Sum Increase : " + figures[3],
                                       "Final Price : " + figures[4]))
            << required << " " << current;
    }
}

TEST(Catalogue, ImportsASheetUpToTheFirstMissingId) {
    StrikerData strikers;
    // Id 1 comes before id 0, so rows are placed by id and not by position. The quoted name holds
    // a comma and doubled quotes. Id 2 is absent, which ends the import there and leaves out the
    // row with id 3.
    strikers.UpdateStats(
        "Striker Id,Striker Name,Striker Class,Striker Initial Cost,Striker Update Cost,Striker Power Initial Stat,"
        "Striker Aim Initial Stat,Striker Time Initial Stat,Striker Power Final Stat,Striker Aim Final Stat,"
        "Striker Time Final Stat\r\n1,\"Big, "
        "\"\"Red\"\"\",EPIC,100,50,1,2,3,4,5,6\r\n0,Plain,STANDARD,1,1,1,1,1,2,2,2\r\n"
        "3,Stray,RARE,1,1,1,1,1,2,2,2\r\n");
    ASSERT_EQ(strikers.strikerInfos.size(), 2);
    const StrikerInfo& red = strikers.GetStriker(1);
    EXPECT_EQ(std::tuple(red.name, red.rarityType, red.GetUpgradePrice(3)),
              std::tuple("Big, \"Red\"", RarityType::EPIC, 200));
    EXPECT_THAT(Values(red.initialStats), ElementsAre(1, 2, 3));
    EXPECT_THAT(Values(red.finalStats), ElementsAre(4, 5, 6));

    PucksData pucks;
    const std::string titles = "Puck Id,Puck Name,Puck Class,Number Of Cards Required To Unlock Puck\n";
    pucks.UpdateStats(titles + "0,Jade,RARE,24");
    // An unknown class throws, and the check after it shows that the earlier value of 24 is still
    // in place.
    EXPECT_THROW(pucks.UpdateStats(titles + "0,Jade,SHINY,1"), std::invalid_argument);
    EXPECT_EQ(pucks.GetPuck(0).numberOfCardsRequiredToUnlockPuck, 24);
}

}  // namespace
}  // namespace game::economy
