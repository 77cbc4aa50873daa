/*
 * Plays through the match screens as a guest would, and checks both what the player sees and what
 * the data record holds. A fixture first signs in and waits for the menu; a test then starts a
 * local match by tapping, or an online one from a mode object it seats itself. Results are opened
 * directly with a chosen winning team, without playing the board. Because the screens, the match
 * and the record are reached through shared singletons, amounts are copied before a result is
 * opened and compared afterwards.
 */
#include <gtest/gtest.h>

#include "app/Application.h"
#include "game/core/Constants.h"
#include "game/core/configuration/RoomManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/match/GameManager.h"
#include "game/core/player/PlayerProfile.h"
#include "game/core/views/GameplayUIManager.h"
#include "game/core/views/UIManager.h"
#include "game/rules/MatchScreen.h"
#include "game/rules/modes/BaseGameMode.h"
#include "game/rules/seats/PlayerTeam.h"
#include "game/rules/variants/BlackAndWhiteCarromGame.h"
#include "game/screens/match/BaseGameOverType.h"
#include "game/screens/match/CoinPocketFeedbackView.h"
#include "game/screens/match/GameOverView.h"
#include "game/screens/match/GameplayView.h"
#include "game/screens/match/PlayerTeamView.h"
#include "game/screens/match/PopupGameplayMassage.h"
#include "game/screens/offline/OfflineModesView.h"
#include "game/screens/offline/OfflineView.h"
#include "game/services/ads/AdManager.h"
#include "game/shop/results/CommonWinLoseAnimation.h"
#include "game/shop/results/GameWinningScreenFX.h"
#include "player/Player.h"
#include "player/Screens.h"

namespace {

using namespace game;
using core::GameManager;
using core::GameType;

/// An online match in which every player has left: the teams have slots and profiles, but no seats.
class DesertedMatch : public rules::BaseGameMode {
public:
    explicit DesertedMatch(GameObject& object) : BaseGameMode(object, core::GameMode::ONLINE) {}

    // Deals seats alternately: with two players per team, side 0 takes seats 0 and 2 and side 1
    // takes 1 and 3, with player ids 100 to 103. There are four names and at() throws past them,
    // so two per team is the limit.
    void Seat(int playersPerTeam) {
        const std::array names{"Meera", "Idris", "Chandrashekhar Rao", "Noor"};
        rules::MatchScreen::ActivateLayout();
        for (int side = 0; side < 2; ++side) {
            rules::PlayerTeam& team = AddTeam(side == 0 ? core::CoinType::A : core::CoinType::B);
            // The indexes run opposite to the sides: side 0 gets coin index 1 and side 1 gets 0.
            team.coinIndex = 1 - side;
            for (int seat = side; seat < 2 * playersPerTeam; seat += 2) {
                team.AddEmptySlot({.playerId = 100 + seat, .index = seat, .side = {}});
                team.playerUserNames.emplace_back(names.at(seat));
                team.playerProfiles.emplace_back().sprite = fmt::format("avatars/{}", seat);
            }
            team.Init(rules::MatchScreen::TeamPanel(side));
            team.InitXPLevels();
        }
        // The local team is side 0, so tests can take teams[1] as the opponent. The pointer does
        // not own the team; the list does.
        myTeam = teams.front().get();
        rules::MatchScreen::Show();
    }
};

/// A guest in the menu, with ways into a match and to its result.
class MatchPlay {
protected:
    explicit MatchPlay(support::PlayerOptions options = {}) : player(std::move(options)) {}

    void EnterAsGuest() {
        player.TapWhenReady("buttonGuest");
        WaitForMenu();
    }

    void WaitForMenu() {
        // The null check comes first, so the player's id is not read until the menu's manager
        // exists. An empty id means that the sign-in has not filled the data yet.
        player.WaitUntil(
            [] { return core::UIManager::Instance && !core::DataManager::Instance->playerData._id.empty(); },
            "the menu");
        player.Wait(2);
    }

    void StartLocalMatch() {
        core::UIManager::Instance->panelOfflineModesView->ShowView();
        player.TapWhenReady("buttonLocalMode");
        player.WaitUntil([this] { return player.CanTap("buttonPause"); }, "the match");
    }

    // Sets up an online match without any matchmaking and returns once the pause button can be
    // tapped. The scene callback captures locals by reference, and the wait at the end keeps them
    // alive while the scene loads.
    DesertedMatch& StartOnlineMatch(GameType type) {
        GameManager& game = *GameManager::Instance;
        auto& match = game.gameObject.Spawn<DesertedMatch>();
        // The type is set before the default coin count is asked for, and room, rules and type are
        // all in place before the scene loads.
        game.gameType = type;
        game.SetDefaultCoinCount();
        // Takes the second room; at() throws if there are fewer than two. The prize and the extra
        // reward that tests compare with are read from this same room.
        game.currentSelectedRoom = core::RoomManager::Instance->rooms.at(1);
        game.currentCarromGame = game.blackAndWhiteCarromGame;
        game.LoadScene(
            core::Constants::SCENE_GAME_PLAY,
            [&] {
                game.currentGameMode = match;
                match.Seat(type == GameType::TwoVsTwo ? 2 : 1);
            },
            true);
        player.WaitUntil([this] { return player.CanTap("buttonPause"); }, "the match");
        return match;
    }

    // Jumps to the result for the given winner without the winner banner. A test that needs the
    // banner calls ShowWinner itself beforehand.
    static void OpenResult(const rules::PlayerTeam& winner) {
        rules::MatchScreen::PrepareResult();
        rules::MatchScreen::ShowResult(winner);
    }

    static core::GameplayUIManager& Views() { return *core::GameplayUIManager::Instance; }
    // This is a live reference, not a snapshot: a test must copy a number out before the event it
    // wants to measure.
    static const core::ZaridePlayerData& Record() { return core::DataManager::Instance->zaridePlayerData; }

    support::Player player;
};

class MatchScreens : public MatchPlay, public testing::Test {
protected:
    void SetUp() override { EnterAsGuest(); }
};

TEST_F(MatchScreens, ThePausePopupLeadsToTheOptionsAndOutOfALocalMatch) {
    StartLocalMatch();
    EXPECT_FALSE(player.Sees("buttonChat") || player.Sees("betHolder") || player.Sees("developerTools"));

    player.Back();
    player.TapWhenReady("buttonOptions");
    player.Wait(0.5);
    EXPECT_FALSE(player.Sees("buttonWin"));
    // One tap flips a toggle, so the next check relies on a fresh guest starting with sound on,
    // chat heard and tap placement on.
    for (const char* toggle : {"toggleSound", "toggleChat", "toggleStriker"}) player.TapWhenReady(toggle);
    const auto& data = *core::DataManager::Instance;
    EXPECT_TRUE(!data.Sound && data.IgnoreChatMessage && !data.TapToPlaceStriker);
    player.TapWhenReady("OptionsView/buttonClose");

    player.TapWhenReady("buttonPause");
    player.TapWhenReady("GamePauseView/buttonLeave");
    player.TapWhenReady("buttonQuit");
    WaitForMenu();
    // Leaving a local match halfway must not count as a game played.
    EXPECT_EQ(Record().totalGames, 0);
}

TEST_F(MatchScreens, PauseIsIgnoredOnceTheWinnerShowsAndHomeWaitsForTheResult) {
    StartLocalMatch();
    GameManager::Instance->ForceLost();
    player.Until("GameCompleteView");
    EXPECT_EQ(player.TextOf("textWinOrLosseText"), "Player 2 Wins");
    // Both ways to pause are tried, the back key and the button, while the winner is showing.
    player.Back();
    player.Tap("buttonPause");
    EXPECT_FALSE(player.Sees("GamePauseView"));

    player.Until("GameOverView");
    // This press comes while the result is still arriving. Had it led home, the home button would
    // not become tappable and the wait below would fail.
    player.Back();
    player.WaitUntil([this] { return player.CanTap("buttonHome"); }, "the result");
    EXPECT_TRUE(player.Sees("teamBlock#1/crownObject"));
    EXPECT_FALSE(player.Sees("topBarParent") || player.Sees("chestBox") || player.Sees("goXp"));
    player.Back();
    WaitForMenu();
}

TEST_F(MatchScreens, ANewHintRestartsTheBoxAndEveryReturnedCoinArrives) {
    StartOnlineMatch(GameType::OneVsOne);
    screens::GameplayView& hud = *Views().gameplayView;
    hud.objPopupBox->ShowView("Out of Time !");
    player.Wait(3.1);
    // The second hint comes 3.1 seconds after the first and must still be readable 2.9 seconds
    // later, 6 seconds after the first. It then has 0.6 seconds to go, so a leftover timer from
    // the first hint would show up as an early close.
    hud.objPopupBox->ShowView("Failed to cover !");
    player.Wait(2.9);
    EXPECT_EQ(player.TextOf("textMassage"), "Failed to cover !");
    player.UntilGone("objPopupBox", 0.6);

    // More coins than there are images to fly.
    int arrived = 0;
    // All nine are sent off in the same frame. The callback counts into a local by reference, so
    // the wait below has to outlast the flights.
    for (int i = 0; i < 9; ++i)
        hud.coinPocketFeedbackView->Show(core::CoinType::A, hud.playerTeamViews[0], Vec2(0), [&] { ++arrived; });
    player.Wait(1);
    EXPECT_EQ(arrived, 9);
}

TEST_F(MatchScreens, ChatReachesTheSeatOfItsSenderUnlessItIsIgnoredOrUnknown) {
    StartOnlineMatch(GameType::TwoVsTwo);
    // The sender is a seated player, so just the line number is wrong here: one below the list and
    // one far beyond it.
    for (const int unknownLine : {-1, 999}) Views().OnChatReceive(unknownLine, 103);
    core::DataManager::Instance->IgnoreChatMessage = true;
    Views().OnChatReceive(0, 103);
    EXPECT_FALSE(player.Sees("chatView"));

    core::DataManager::Instance->IgnoreChatMessage = false;
    Views().OnChatReceive(0, 103);
    player.Wait(0.5);
    // Player 103 sits in seat 3, an odd seat, so the message belongs to the second team's panel.
    EXPECT_EQ(player.TextOf("teamPanel#1/messageText"), "Hello!");
    player.TapWhenReady("buttonChat");
    player.TapWhenReady("buttonSendChat#1");
    player.Wait(0.5);
    EXPECT_EQ(player.TextOf("teamPanel/messageText"), "Good luck!");
}

TEST_F(MatchScreens, AWinOfTwoAgainstTwoIsBookedOnceAndPaidOutAfterEveryoneHasLeft) {
    const DesertedMatch& match = StartOnlineMatch(GameType::TwoVsTwo);
    const int before = Record().coins;
    const int prize = GameManager::Instance->currentSelectedRoom->GetWinCoins();
    // The pot is one prize for each of the two winners: a room paying 400 would show 800.
    EXPECT_EQ(player.TextOf("textWinAmount"), std::to_string(2 * prize));

    OpenResult(*match.myTeam);
    // A second result naming the other team must change nothing: the count stays at one game and
    // the prize is paid once.
    OpenResult(*match.teams[1]);
    EXPECT_EQ(Record().totalGames, 1);
    EXPECT_EQ(Record().coins, before + prize);
    // The record is already paid while the screen still shows the old balance, which it counts up
    // later.
    EXPECT_EQ(player.TextOf("GameOverView/textCoins"), std::to_string(before));
    EXPECT_EQ(player.TextOf("totalWinningAmountText"), std::to_string(2 * prize));
    // The crown settles onto the winners' card from just above it and never crosses the balance at the top.
    constexpr auto kCrown = "gameOver2V2/teamBlock/crownObject";
    player.WaitUntil([&] { return player.Sees(kCrown); }, "the crown");
    const float balanceBottom = player.CenterOf("GameOverView/textCoins").y + 42;
    // Screen y grows downwards, so staying below the balance means that the crown's centre less 96
    // keeps the larger y. It is checked on 30 consecutive frames because the crown is moving.
    for (int frame = 0; frame < 30; ++frame, player.Step()) EXPECT_GT(player.CenterOf(kCrown).y - 96, balanceBottom);
    player.WaitUntil(
        [this] {
            // Checked at each poll while the total counts down, so an overshoot below zero is
            // caught on the way and not just at the end.
            EXPECT_GE(std::stoi(player.TextOf("totalWinningAmountText")), 0);
            return player.CanTap("buttonHome");
        },
        "the result");
    // The whole pot drains to zero, though the local balance gains a single share of it.
    EXPECT_EQ(player.TextOf("totalWinningAmountText"), "0");
    EXPECT_EQ(player.TextOf("GameOverView/textCoins"), std::to_string(before + prize));
    EXPECT_TRUE(player.Sees("chestBox"));
}

TEST_F(MatchScreens, ALossIsNotedAtTheBannerAndBookedByTheResultScreen) {
    const DesertedMatch& match = StartOnlineMatch(GameType::OneVsOne);
    // Held by reference so that later reads see the current note: -1 after the banner, -100 once
    // the result has been booked.
    const auto& note = core::DataManager::Instance->LastGameRoomId;
    const int before = Record().coins;
    constexpr auto kHint = "Pot one more puck to cover the Red";
    screens::PopupGameplayMassage& hints = *Views().gameplayView->objPopupBox;
    hints.ShowView(kHint);
    player.Wait(0.5);
    // The hint has to be up first, or its absence under the banner would prove nothing.
    ASSERT_TRUE(player.Reads(kHint));
    rules::MatchScreen::ShowWinner(*match.teams[1], false);
    EXPECT_EQ(note.Get(), -1);
    player.Wait(1);
    // The name is set apart from the sentence, which it cannot then reorder.
    EXPECT_EQ(player.TextOf("textOpponentName"), "\u2068Idris\u2069 Wins");
    // No hint about the play stays under the banner, nor comes after it.
    EXPECT_FALSE(player.Reads(kHint));
    hints.ShowView(kHint);
    player.Wait(0.5);
    EXPECT_FALSE(player.Reads(kHint));

    OpenResult(*match.teams[1]);
    player.WaitUntil([this] { return player.CanTap("buttonHome"); }, "the result");
    EXPECT_EQ(player.TextOf("GameOverView/textCoins"), std::to_string(before));
    EXPECT_EQ(std::pair(Record().totalGames, Record().totalWin), std::pair(1, 0));
    EXPECT_EQ(note.Get(), -100);
    EXPECT_FALSE(player.Sees("chestBox"));
}

TEST_F(MatchScreens, OnlyAVideoWatchedToItsEndPaysTheExtraCoins) {
    OpenResult(*StartOnlineMatch(GameType::OneVsOne).teams[1]);
    player.Until("buttonHome");
    const int before = Record().coins;
    const int reward = GameManager::Instance->currentSelectedRoom->reward;
    GameObject& button = Views().gameOverView->gameOverType->gameObject.Find("buttonExtraReward");
    // Plays one advertisement and closes it with the named button, which may take up to 15 seconds
    // to become tappable. The reward button is switched on by hand, so a round does not depend on
    // the screen offering it again.
    const auto watch = [&](std::string_view end) {
        button.SetActive(true);
        player.TapWhenReady("buttonExtraReward");
        player.TapWhenReady(end, 15);
        player.UntilGone("HouseAdCard");
    };

    player.App().advertisements.hasFill = false;
    services::AdManager::Instance->isVideoLoaded = false;
    button.SetActive(true);
    player.TapWhenReady("buttonExtraReward");
    player.WaitUntil([this] { return player.Reads("No Ads Found!"); }, "the search to give up", 6);
    player.Tap("buttonOK");

    player.App().advertisements.hasFill = true;
    watch("buttonLeave");
    // Gives a late payment time to arrive before the balance is checked to be unchanged.
    player.Wait(1);
    EXPECT_EQ(Record().coins, before);

    watch("buttonClose");
    player.Wait(3.5);
    EXPECT_EQ(Record().coins, before + reward);
    EXPECT_EQ(player.TextOf("GameOverView/textCoins"), std::to_string(before + reward));
}

TEST_F(MatchScreens, TheClockWarnsOnlyTheLocalTeamAndOnlyInsideItsWindow) {
    const DesertedMatch& match = StartOnlineMatch(GameType::OneVsOne);
    match.teams[1]->view->SetTimer(0.22f);
    // The silent shares come first, since a box already open would hide a wrong warning. With 0.25
    // and 0.2 silent and 0.22 warning, the window lies strictly between those two ends; the
    // opponent's 0.22 stays silent as well.
    for (const float share : {0.25f, 0.2f, 0.1f}) match.myTeam->view->SetTimer(share);
    EXPECT_FALSE(player.Sees("objPopupBox"));
    match.myTeam->view->SetTimer(0.22f);
    EXPECT_TRUE(player.Sees("objPopupBox"));
}

TEST_F(MatchScreens, TheOfflineHomeKeepsItsPickerOpenAgainstTheBackKey) {
    GameManager::Instance->isOfflineGame = true;
    core::UIManager::Instance->panelOfflineView->ShowView();
    player.Wait(0.5);
    player.Back();
    player.Wait(0.5);
    EXPECT_TRUE(player.Sees("OfflineModesView"));
    EXPECT_FALSE(player.Sees("buttonTestPanel"));
}

TEST_F(MatchScreens, TheShotBannerLeavesByItselfAndTheWinnerScreenRunsToItsRematch) {
    GameObject& root = core::UIManager::Instance->gameObject;
    auto& banner = root.Spawn<shop::CommonWinLoseAnimation>();
    bool wasShowingAtItsAction = false;
    // The action notes whether the banner is still active when it runs, so it must fire before the
    // banner hides itself. With an empty second text, the sub row stays away.
    banner.ShowPanel(kGreen, "Winner", "", true, [&] { wasShowingAtItsAction = banner.gameObject.IsActive(); });
    player.Wait(3.5);
    EXPECT_TRUE(player.Sees("mainText") && !player.Sees("subRow"));
    // Still up after 3.5 seconds and gone within one more, so the banner's whole life is at most
    // about 4.5 seconds.
    player.UntilGone("CommonWinLoseAnimation", 1);
    EXPECT_TRUE(wasShowingAtItsAction);

    auto& screen = root.Spawn<shop::GameWinningScreenFX>();
    screen.winCoinsAmount = 400;
    screen.SecondPlayerWin();
    screen.SetKeyType(core::KeyType::GOLD);
    screen.gameObject.SetActive(true);
    screen.StartAnimation();
    player.Until("buttonRematch", 8);
    EXPECT_EQ(player.TextOf("rightCoinBox"), "400");
    EXPECT_EQ(player.TextOf("keyType"), "GOLD KEY");
}

// The result of one against one, on a screen of 16:9 and a taller one, in each language.
class ResultOnScreen : public MatchPlay, public testing::TestWithParam<support::Screen> {
protected:
    // The player is built in the base class, so the screen has to be known by then. GetParam is
    // static in GoogleTest and can be called before the test base is constructed.
    ResultOnScreen() : MatchPlay(GetParam().Options()) {}

    void SetUp() override { EnterAsGuest(); }
};

TEST_P(ResultOnScreen, AWonResultSettlesWithEveryButtonWholeInsideTheWindow) {
    OpenResult(*StartOnlineMatch(GameType::OneVsOne).myTeam);
    player.WaitUntil([this] { return player.CanTap("buttonHome"); }, "the result");
    player.Wait(1);
    // A button's shadow reaches this far below it, and the screen keeps its margin beyond that.
    constexpr float kShadow = 26;
    constexpr float kMargin = 36;
    for (const std::string_view button : {"buttonHome", "buttonPlayAgain", "buttonExtraReward"}) {
        ASSERT_TRUE(player.Sees(button)) << button;
        const engine::Rect place = player.PlaceOf(button);
        // Shadow and margin add up to 62, so a button's lower edge must end at least 62 above the
        // bottom of the window.
        EXPECT_LE(place.origin.y + place.size.y + kShadow, GetParam().height - kMargin) << button;
        EXPECT_FALSE(support::Overlap(place, player.PlaceOf("chestBox"))) << button;
    }
    EXPECT_FALSE(support::Overlap(player.PlaceOf("buttonHome"), player.PlaceOf("buttonPlayAgain")));
}

// Supplies the screens; without it the parameterised test would have no cases to run.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, ResultOnScreen, support::EveryScreen(), support::ScreenName);

}  // namespace
