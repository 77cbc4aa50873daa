/*
 * Plays chest openings, card reveals and equipment purchases through the real screens, then checks
 * the stored record and inventory behind them. A simulated player taps named controls and reads
 * their texts, while small accessors reach the live managers to hand out gems and keys or to
 * compare holdings. A chest runs from the home or result screen through the reveal, where taps on
 * the chest bring up the cards until the final layout can be closed. Several tests kill and
 * restart the game midway, so what they compare must come from what was saved. Waits are tuned to
 * the animations, and shortening one can make a later lookup fail.
 */
#include <gmock/gmock.h>

#include "game/board/striker/Striker.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/match/GameManager.h"
#include "game/core/views/CommonUIManager.h"
#include "game/core/views/UIManager.h"
#include "game/economy/catalogue/StrikerAndPucksManager.h"
#include "game/economy/chests/ChestManager.h"
#include "game/economy/inventory/InventoryDataConverter.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/rules/modes/BaseGameMode.h"
#include "game/rules/seats/BasePlayer.h"
#include "game/rules/seats/PlayerTeam.h"
#include "game/shop/reveal/ChestAnimationController.h"
#include "game/shop/reveal/RewardsClaimView.h"
#include "game/shop/unlocks/CardAddAnimation.h"
#include "game/shop/unlocks/DailyCardPurchaseAnimation.h"
#include "game/shop/unlocks/NewCardAddAnimation.h"
#include "player/MatchPlay.h"
#include "player/MenuPlay.h"
#include "player/Player.h"

namespace game::economy {
namespace {

using core::GameManager;
using core::KeyType;
using enum core::RewardType;
using shop::ChestAnimationController;
using testing::ElementsAre;

// Looked up on each call rather than kept, so that the helpers still reach the current instance
// after Kill restarts the game.
core::DataManager& Data() {
    return *core::DataManager::Instance;
}

core::ZaridePlayerData& Record() {
    return Data().zaridePlayerData;
}

InventoryManager& Owned() {
    return *InventoryManager::Instance;
}

// The inventory as one string, which lets a test compare all of it before and after a restart.
std::string InventoryText() {
    return InventoryDataConverter::Instance->ConvertInventory();
}

bool IsEquipmentBadged() {
    return std::get<bool>(core::UIManager::Instance->gameObject.Find("tabEquipment").Item().Get("prompts"));
}

class Chests : public testing::Test {
protected:
    void SetUp() override { support::EnterAsReturningGuest(player); }

    /// Also closes an offer that has opened over it.
    void AwaitHome() { support::AwaitHome(player); }

    void Kill(double secondsAway = 1) {
        player.Wait(0.1);
        player.KillAndRestart(secondsAway);
        AwaitHome();
    }

    // The half second lets the screen react, so a test can read texts or tap again straight
    // afterwards.
    void Tap(std::string_view name) {
        player.TapWhenReady(name);
        player.Wait(0.5);
    }

    static void GiveBronzeKeys(int count) {
        for (int i = 0; i < count; ++i) Owned().AddKey({KeyType::BRONZE, 0});
    }

    // Feeds the claim view directly, without a chest, a key or gems, so the test alone decides
    // which cards appear and in what order.
    static void Reveal(const RewardList& rewards) {
        core::CommonUIManager::Instance->rewardsClaimView->OnRewardsClaim(rewards, core::ChestType::GOLD);
    }

    // Chests differ in how many cards they hold, so this taps until the closing animation shows
    // instead of counting. That animation still has to finish before the layout can be used, hence
    // the second wait.
    void TapToTheFinalLayout() {
        while (!player.Sees("cardShowAnimation")) player.TapWhenReady("buttonTapChest");
        player.WaitUntil([this] { return player.CanTap("buttonOpenAnotherChest"); }, "the final layout");
    }

    // Needs a reveal that is already open. The tap at a fixed point closes the final layout, and
    // the view must be gone within a tenth of a second; the longer wait after it leaves time for
    // what follows the closing.
    void Collect() {
        TapToTheFinalLayout();
        player.TapAt({540, 1800});
        player.UntilGone("RewardsClaimView", 0.1);
        player.Wait(0.7);
    }

    // Walks back to the first room before playing, so the match does not depend on which room was
    // showing.
    void AwaitStakedMatch() {
        Tap("buttonDiscPool");
        while (player.CanTap("buttonPreviousRoom")) Tap("buttonPreviousRoom");
        Tap("buttonPlayRoom");
        player.WaitUntil([this] { return player.CanTap("buttonPause"); }, "the match", 60);
    }

    support::Player player;
};

TEST_F(Chests, AWinGivesAKeyWhoseChestOpensOnTheResultScreen) {
    AwaitStakedMatch();
    GameManager::Instance->ForceWin();
    player.Until("chestBox", 60);
    EXPECT_EQ(player.TextOf("keyText"), "0/1");
    Tap("buttonOpenChest");
    EXPECT_EQ(player.TextOf("youKeysNumberText"), "1");
    // Read before opening and compared right after the tap, before any card is turned: the coins
    // are credited on opening, not on collecting.
    const int coins = Record().coins;
    Tap("buttonOpenWithKeys");
    EXPECT_GT(Record().coins, coins);

    // Back must not close the reveal, because Collect still needs the chest button to bring out
    // the cards.
    player.Back();
    Collect();
    player.Wait(1);
    EXPECT_EQ(player.TextOf("keyText"), "0/2");
    Tap("buttonHome");
    Tap("buttonBackToHome");
    AwaitHome();
    EXPECT_TRUE(player.Sees("chestTimer"));
}

TEST_F(Chests, TheRequirementGrowsUntilItsWindowEndsAndGemsLeaveItAlone) {
    // Four keys cover two openings: the first takes 1 and leaves 3, the second takes 2 and leaves
    // 1. The requirement goes from 1 to 2 to 4, so the open button remains after the first opening
    // (3 of 2) and is gone after the second (1 of 4).
    GiveBronzeKeys(4);
    for (const int requirement : {2, 4}) {
        Tap("buttonChest");
        Tap("buttonOpenWithKeys");
        Collect();
        EXPECT_TRUE(player.Sees("chestTimer"));
        EXPECT_EQ(ChestManager::Instance->numberOfKeyRequiredToOpen, requirement);
        EXPECT_EQ(player.Sees("openButton"), requirement == 2);
    }
    // Keeps the tail of the text from the first marker on, to be matched as a suffix later. Chests
    // opened with gems change what comes before it, but must leave this part as it is. A text
    // without the marker would make substr throw.
    const std::string keysAndWindow = InventoryText().substr(InventoryText().find("@0#"));

    const int price = ChestManager::Instance->GetChest(KeyType::BRONZE).GemPrice();
    // Exactly one chest's worth. It is set again before the second chest, so each gem opening
    // starts from the same amount.
    Record().gems = price;
    Tap("buttonChest");
    EXPECT_FALSE(player.CanTap("buttonOpenWithKeys"));
    Tap("buttonGemsHint");
    Tap("buttonOpenWithGems");
    TapToTheFinalLayout();
    Record().gems = price;
    Tap("buttonOpenAnotherChest");
    EXPECT_LT(Record().gems, price);
    // Two chests opened with keys and two with gems.
    EXPECT_EQ(Record().chestOpen, 4);

    // Quitting before the first card loses nothing.
    const auto holdings = [] {
        // Sorting first keeps a mere difference in order, before and after loading, from failing
        // the comparison.
        Owned().SortStrikerInfos();
        Owned().SortPuckInfos();
        return std::tuple(InventoryText(), Record().coins, Record().gems);
    };
    // Taken after the second gem chest is paid for but before a card is tapped, so equality after
    // the restart shows that both the price and the contents were already saved.
    const auto held = holdings();
    Kill();
    EXPECT_THAT(InventoryText(), testing::EndsWith(keysAndWindow));
    EXPECT_EQ(holdings(), held);
    EXPECT_EQ(player.TextOf("fillText"), "1/4");

    // Moves the server clock to about three seconds before the window ends; one second later the
    // timer reads two. Once it runs out the requirement falls back to 1, which the single key left
    // over can meet, so the open button returns.
    Data().serverDateTime += std::chrono::seconds(std::lround(ChestManager::Instance->GetRemainingSeconds()) - 3);
    player.Wait(1);
    EXPECT_EQ(player.TextOf("timerText"), "00:00:02");
    player.UntilGone("chestTimer", 3);
    player.Until("openButton", 1);
    EXPECT_EQ(ChestManager::Instance->numberOfKeyRequiredToOpen, 1);
}

TEST_F(Chests, EachTapBringsOneCardThatShowsWhatItChanged) {
    // Six cards are shown, yet the list ends with one entry per stage: a registered action runs
    // for the first event only, and a new one has to be registered to hear of another.
    std::vector<std::string> hooks;
    ChestAnimationController::RegisterChestTapAction([&](bool isCard) { hooks.emplace_back(isCard ? "card" : "end"); });
    ChestAnimationController::RegisterChestAnimCompleteAction([&] { hooks.emplace_back("landed"); });
    ChestAnimationController::RegisterCardShowAnimCompleteAction([&] { hooks.emplace_back("shown"); });
    ChestAnimationController::RegisterChestAnimStopAction([&] { hooks.emplace_back("closed"); });
    Reveal({CardsReward(STRIKER_CARDS, 5, 1), CardsReward(STRIKER_CARDS, 7, 5), CardsReward(STRIKER_CARDS, 14, 0),
            CardsReward(STRIKER_CARDS, 200, 0), CardsReward(STRIKER_CARDS, 1, 0), CardsReward(PUCK_CARDS, 3, 2)});

    // The last column counts the cards still in the chest, from 5 down to 0. Three rewards in a
    // row go to the same striker and each must show MAX, whatever its amount.
    const struct {
        const char *name, *count, *left;
    } cards[] = {{"Teak Compass", "5/8", "5"},   {"Marigold", "1/8", "4"},       {"Courtyard Star", "MAX", "3"},
                 {"Courtyard Star", "MAX", "2"}, {"Courtyard Star", "MAX", "1"}, {"Indigo", "3/16", "0"}};
    for (const auto& [name, count, left] : cards) {
        player.TapWhenReady("buttonTapChest");
        player.Wait(1.8);
        EXPECT_EQ(player.TextOf("RewardsClaimView/itemName"), name);
        EXPECT_EQ(player.TextOf("RewardsClaimView/currentAmountOfCards"), count);
        EXPECT_EQ(player.TextOf("cardNumberText"), left);
        // Suffixes count from zero, so a visible #1 would mean two cards on screen at once. In the
        // final layout below, #5 is the sixth card.
        EXPECT_FALSE(player.Sees("RewardsClaimView/itemName#1"));
    }
    player.TapWhenReady("buttonTapChest");
    player.Wait(0.5);
    // Tap and Back arrive while the final layout is still forming, and neither may close the view
    // early.
    player.TapAt({540, 1800});
    player.Back();
    EXPECT_TRUE(player.Sees("RewardsClaimView/itemName#5"));
    Collect();
    EXPECT_THAT(hooks, ElementsAre("card", "landed", "shown", "closed"));
    // The Back press above must have been swallowed by the reveal and not have reached the screen
    // below it.
    EXPECT_FALSE(player.Sees("QuitView"));
    EXPECT_TRUE(IsEquipmentBadged());
}

TEST_F(Chests, AStrikerBoughtWithGemsLevelsToItsMaximumAndIsFeltInPlay) {
    constexpr int kTeakCompass = 1;
    // With 3 of the 8 unlocking cards held, only 5 are paid for, at 10 gems each. The purchase
    // still adds all 8, so the total becomes 11 and not 8.
    Owned().FindOrAddStriker(kTeakCompass)->OnAddCards(3);
    Record().gems = 5 * 10;
    Tap("tabEquipment");
    Tap("toggleStrikers");
    Tap("strikerItems/buttonBuy#1");
    EXPECT_EQ(player.TextOf("showcase/itemName"), "Teak Compass");
    player.UntilGone("NewItemUnlockAnimation", 4);
    EXPECT_EQ(std::pair(Record().gems, Owned().FindStriker(kTeakCompass)->totalStrikerCards), std::pair(0, 3 + 8));

    // Nine missing cards cost 2, 4 and then 6 each.
    Record().gems = 48;
    // One card at 2, one at 4 and seven at 6 make the 48 gems, so the balance must end at exactly
    // zero.
    Tap("strikerItems/buttonBuy#1");
    EXPECT_EQ(Record().gems, 0);
    EXPECT_EQ(Owned().FindStriker(kTeakCompass)->currentStats.ValueOf(core::StateType::POWER), 2);
    Record().gems = 8 * 66;
    // Eight purchases, taking the striker from level 2 to level 10.
    for (int level = 2; level < 10; ++level) Tap("strikerItems/buttonBuy#1");
    EXPECT_EQ(player.TextOf("strikerItems/currentAmountOfCards#1"), "MAX");
    Tap("strikerItems/buttonSelect#1");

    Kill();
    // No #1 here: after the restart the chosen striker comes first in the list.
    EXPECT_EQ(player.TextOf("strikerItems/itemName"), "Teak Compass");
    AwaitStakedMatch();
    // The current player is read below, and only on the player's own turn is that the seat with
    // the bought striker.
    ASSERT_TRUE(support::WaitForOwnTurn(player));
    const StrikerData& catalogue = StrikerAndPucksManager::Instance->strikerData;
    const StrikerStats& best = catalogue.GetStriker(kTeakCompass).finalStats;
    const rules::BasePlayer& seat = *GameManager::Instance->currentGameMode->currentPlayer;
    EXPECT_FLOAT_EQ(seat.striker->upperPowerLimit, catalogue.MaxPower(best));
    EXPECT_FLOAT_EQ(seat.team->totalPlayerTime, catalogue.TurnTime(best));
}

TEST_F(Chests, APuckSetIsSavedTogetherWithTheGemsItTook) {
    constexpr int kIndigo = 2;
    // Leaves 79 gems, one short of the 16 cards at 5 gems each, so the first attempt must be
    // refused. The single gem added later makes it exactly 80.
    core::UserHandler::Instance->UpdateCoinsAndGemsData(0, 16 * 5 - Record().gems - 1, true);
    Tap("tabEquipment");
    Tap("togglePucks");
    Tap("puckItems/buttonBuy");
    EXPECT_FALSE(Owned().FindPuck(kIndigo));
    // The refusal may cover the page; Back is pressed only if the tab really is out of reach.
    if (!player.CanTap("togglePucks")) player.Back();

    core::UserHandler::Instance->UpdateCoinsAndGemsData(0, 1, true);
    Tap("puckItems/buttonBuy");
    Tap("puckItems/buttonSelect#1");
    // Killing right after the choice checks that the spent gems and the chosen set were both
    // stored by then.
    Kill();
    EXPECT_EQ(std::pair(Record().gems, Data().puckIndex.Get()), std::pair(0, kIndigo));
}

TEST_F(Chests, CardsInFlightAllArrive) {
    core::UIManager& menu = *core::UIManager::Instance;
    // Starts several flights at once, to show that one does not cut off or replace another.
    for (int i = 0; i < 6; ++i) menu.panelNewCardAddAnimation->PlayAnimation("pieces/striker-1", {800, 1200});
    menu.gameObject.Spawn<shop::CardAddAnimation>().PlayAnimation("pieces/striker-1", 3);
    auto& purchase = menu.gameObject.Spawn<shop::DailyCardPurchaseAnimation>(
        std::vector<shop::DailyCardPurchaseAnimation::Card>{{"pieces/puck-2", kWhite}});
    purchase.StartAnimation(0);
    purchase.PlayNewUnlockAnimation("pieces/puck-2");
    player.Wait(0.88);
    // Numbering from zero, #4 without #5 means exactly five cards in the air. The moment is chosen
    // so that the first is about to reach the tab while others still follow.
    EXPECT_TRUE(player.Sees("FlyingCard#4") && !player.Sees("FlyingCard#5"));
    EXPECT_LT(Distance(player.CenterOf("FlyingCard"), player.CenterOf("tabEquipment")), 10);
    EXPECT_LT(Distance(player.CenterOf("animationImage"), player.CenterOf("endPosition")), 1);
    // About two and a half seconds after the start nothing may be left on screen, so every
    // animation has to remove itself.
    player.Wait(1.6);
    EXPECT_FALSE(player.Sees("FlyingCard") || player.Sees("animationImage") || player.Sees("purchaseNewAnimation"));
}

}  // namespace
}  // namespace game::economy
