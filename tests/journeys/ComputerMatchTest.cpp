/*
 * Plays matches against computer opponents, both the free ones from the offline picker and the
 * staked ones that look like online play, and checks turns, fees, saves, rematches and leaving.
 * The fixture signs in as a guest, then either taps a picker button or arranges a staked match
 * directly on the game manager. From there the tests pot pieces by hand, let the computer shoot,
 * and pause, restart or end the game. The managers are shared state that a match changes, and the
 * menu's UI manager exists only outside a match, so tests wait for it before going on from there.
 */
#include "game/ai/behaviour/AIBehaviour.h"
#include "game/ai/behaviour/AIProfiles.h"
#include "game/ai/behaviour/Behaviours.h"
#include "game/ai/matches/OfflineAIGameMode.h"
#include "game/ai/seat/AIChat.h"
#include "game/ai/seat/AIPlayer.h"
#include "game/ai/seat/AIStrikerAimAction.h"
#include "game/board/Carrom.h"
#include "game/board/Coin.h"
#include "game/board/result/ShotInfo.h"
#include "game/core/configuration/RoomManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/views/UIManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/rules/seats/PlayerTeam.h"
#include "game/rules/variants/FreeStyleCarromGame.h"
#include "game/screens/offline/OfflineModesView.h"
#include "player/MatchPlay.h"
#include "support/MatchTable.h"

namespace {

using namespace game;
using ai::BehaviourProfileMode;
using core::CarromGame;
using core::GameType;
using namespace std::chrono_literals;

class ComputerMatch : public testing::Test {
protected:
    ComputerMatch() {
        player.TapWhenReady("buttonGuest");
        // The loading screen has to be seen first; waiting only for its absence would succeed
        // before it had appeared.
        player.Until("LoadingPercentage");
        player.UntilGone("LoadingPercentage");
        Data().TutorialState = 1;
    }

    static core::GameManager& Game() { return *core::GameManager::Instance; }
    static core::DataManager& Data() { return *core::DataManager::Instance; }
    static ai::OfflineAIGameMode& Match() { return *Game().offlineAIGameMode; }
    // A seat that is not held by a computer makes the cast throw, so a wrong seat number fails at
    // once instead of reading the wrong object.
    static ai::AIPlayer& Computer(int seat = 1) { return dynamic_cast<ai::AIPlayer&>(*Match().players.at(seat)); }
    static board::ShotInfo& Shot() { return *Game().currentCarromGame->shotInfo; }
    static int Coins() { return Data().zaridePlayerData.coins; }

    void WaitForMatch() {
        player.WaitUntil([] { return Match().IsMatchRunning(); }, "the match");
    }

    // Takes the place of the room screens. The game type comes first because the number of
    // opponents is worked out from it, and the room must be chosen before the match starts since
    // it sets the entry fee.
    void StartStakedMatch(GameType gameType = GameType::OneVsOne) {
        Game().SetOnlineGameType(CarromGame::BLACK_AND_WHITE, gameType);
        Game().currentSelectedRoom = core::RoomManager::Instance->FindRoom(0);
        Game().SetDefaultCoinCount();
        Match().SetForFakeOnlineMode();
        Match().isMyFirstTurn = true;
        // The count includes the player, so one against one fetches 1 opponent and two against two
        // fetches 3.
        Match().OnFetchFakeOnlinePlayerData(Game().GetNumberOfPlayers() - 1);
        Game().StartArrangedAIGame();
        WaitForMatch();
    }

    /// The player's turn ends with these pieces potted.
    void Pot(std::string_view pieces) {
        // TurnOver goes to whoever is the current player, so the turn has to be the player's own
        // by then. An empty list pots nothing and simply passes the turn.
        support::WaitForOwnTurn(player);
        support::SinkPieces(pieces);
        Match().currentPlayer->TurnOver();
    }

    void WaitForShotOf(int seat) {
        // The shot record belongs to the game and not to a seat, so the played flag alone could
        // stem from someone else's shot.
        player.WaitUntil([&] { return Computer(seat).isMyTurn && Shot().isTurnPlayed; }, "the computer's shot", 90);
    }

    void StayAway(double seconds) {
        player.Pause();
        player.Wait(seconds);
        player.Resume();
    }

    void LeaveForMenu() {
        Match().HomeFromGamePauseView();
        player.WaitUntil([] { return core::UIManager::Instance != nullptr; }, "the menu");
        player.UntilGone("LoadingPercentage");
    }

    // Positions in whole thousandths, sorted, so tiny float differences and the order of the coins
    // do not matter: 0.1234 becomes 123. Colours are not recorded.
    static std::vector<std::pair<int, int>> Board() {
        std::vector<std::pair<int, int>> places;
        for (const board::Coin* coin : board::Carrom::Instance->coins) {
            const Vec2 place = coin->gameObject.Position() * 1000.0f;
            places.emplace_back(std::lrint(place.x), std::lrint(place.y));
        }
        std::ranges::sort(places);
        return places;
    }

    support::Player player;
};

TEST_F(ComputerMatch, EveryButtonOfThePickerStartsItsMatch) {
    const struct {
        std::string_view button;
        CarromGame variant;
        BehaviourProfileMode difficulty;
    } picks[]{
        {"buttonEasy", CarromGame::BLACK_AND_WHITE, BehaviourProfileMode::EASY},
        {"buttonMedium", CarromGame::BLACK_AND_WHITE, BehaviourProfileMode::MEDIUM},
        {"buttonHard", CarromGame::BLACK_AND_WHITE, BehaviourProfileMode::HARD},
        {"buttonPlayBlackAndWhite", CarromGame::BLACK_AND_WHITE, BehaviourProfileMode::MEDIUM},
        {"buttonPlayPoolDisk", CarromGame::DISC_POOL, BehaviourProfileMode::MEDIUM},
        {"buttonPlayFreeStyle", CarromGame::FREE_STYLE, BehaviourProfileMode::MEDIUM},
    };
    // Compared once after all the matches, since none of them may take a fee or pay a prize.
    const int coins = Coins();
    // Neither this value nor the online game type set next may sway the picker: the expectations
    // depend only on the button's own variant and difficulty.
    Data().RankBotOpponentValue = 5;
    // As after a look at the rooms, with none of them chosen.
    Game().SetOnlineGameType(CarromGame::DISC_POOL, GameType::TwoVsTwo);
    for (const auto& pick : picks) {
        SCOPED_TRACE(pick.button);
        core::UIManager::Instance->panelOfflineModesView->ShowView();
        player.TapWhenReady(pick.button);
        WaitForMatch();
        EXPECT_EQ(Game().currentCarromGame->carromGame, pick.variant);
        const auto& expected =
            ai::AIProfiles::Get().GetBehaviourProfile(pick.difficulty, ai::OfflineAIGameModeType::AI);
        // The error for a direct shot stands in for the whole profile, as a number that can be
        // compared between difficulties.
        EXPECT_EQ(Computer().aiBehaviour->currentBehaviourProfile->GetErrorForShot(ai::AIShotType::DIRECT_POCKET),
                  expected.GetErrorForShot(ai::AIShotType::DIRECT_POCKET));

        const std::string target = fmt::format("Score {} to win", Game().freeStyleCarromGame->totalPoints);
        const std::string banner = pick.variant == CarromGame::FREE_STYLE ? target : "You are";
        // Timeline from the start of the match: no banner at 0.9 s, banner at 1.4 s, still not the
        // player's turn at 2.9 s, and the turn given by 3.1 s. Any extra wait placed in between
        // would shift the later checks.
        player.Wait(0.9);
        EXPECT_FALSE(player.Sees("InGameMessageView"));
        player.Wait(0.5);
        EXPECT_TRUE(player.Sees("InGameMessageView") && player.Reads(banner));
        player.Wait(1.5);
        EXPECT_FALSE(Match().IsMyTurn());
        player.Wait(0.2);
        EXPECT_TRUE(Match().IsMyTurn());

        // Passing the turn makes the computer shoot, which proves that its seat really plays. The
        // way back to the menu is needed for the next pick.
        Pot("");
        WaitForShotOf(1);
        LeaveForMenu();
    }
    EXPECT_EQ(Coins(), coins);
}

TEST_F(ComputerMatch, AWholeMatchBooksNothingAndCanBePlayedAgain) {
    core::UIManager::Instance->panelOfflineModesView->ShowView();
    player.TapWhenReady("buttonHard");
    WaitForMatch();
    support::PlayToTheEnd(player);
    player.TapWhenReady("buttonPlayAgain");
    WaitForMatch();
    EXPECT_EQ(Data().zaridePlayerData.totalGames, 0);
}

TEST_F(ComputerMatch, TwoAgainstTwoRunsWithThreeComputerSeatsWhoAgreeToARematch) {
    StartStakedMatch(GameType::TwoVsTwo);
    Pot("");
    // The player passes once, and then each of the other seats has to take its shot in turn.
    for (const int seat : {1, 2, 3}) WaitForShotOf(seat);
    Game().ForceLost();
    player.TapWhenReady("buttonPlayAgain");
    WaitForMatch();
    // The rematch does not go through StartStakedMatch, which makes the player begin, and here the
    // player's side comes out as B.
    EXPECT_EQ(Match().myTeam->coinType, core::CoinType::B);
}

TEST_F(ComputerMatch, AStakedMatchResumesAfterARestartWithItsBoardAndNoNewFee) {
    const int coins = Coins();
    StartStakedMatch();
    const int fee = Game().currentSelectedRoom->entryCoins;
    EXPECT_EQ(Coins(), coins - fee);
    // Only the white pieces count for the player's team, so the two turns leave it with 2 coins
    // and not 3.
    Pot("ww");
    Pot("b");
    player.Wait(1);
    const auto board = Board();
    // Copied as a string because the match object does not outlive the restart.
    const std::string opponent = Match().teams[1]->playerUserNames.front();

    // 26 seconds away is still inside the time for which a save can be resumed; the next test pins
    // that limit at under 30.
    player.Restart(26);
    WaitForMatch();
    EXPECT_EQ(Board(), board);
    EXPECT_EQ(Match().teams[1]->playerUserNames.front(), opponent);
    EXPECT_EQ(Match().myTeam->coins.size(), 2);
    EXPECT_EQ(Coins(), coins - fee);
    WaitForShotOf(1);

    Game().ForceLost();
    // Once the match is decided its save must be gone, or the next start would take up a finished
    // game.
    EXPECT_EQ(Data().OnlineAIGameData.Get(), "");
}

TEST_F(ComputerMatch, ASaveThatIsOldOrFaultyIsDiscarded) {
    StartStakedMatch();
    support::WaitForOwnTurn(player);
    Match().SaveCurrentGameProgress();
    const auto save = base::FromJson<ai::OnlineBotRejoinGameData>(Data().OnlineAIGameData.Get());
    // Stores a text, asks whether it can be resumed, and checks on the way that a refused save is
    // wiped while an accepted one is kept.
    const auto resumes = [&](const std::string& text) {
        Data().OnlineAIGameData = text;
        const bool isResumed = Match().IsOnlineBotRejoin();
        EXPECT_EQ(Data().OnlineAIGameData.Get().empty(), !isResumed);
        return isResumed;
    };
    // Moves the interruption back in time; a negative age puts it in the future. Asking for 0
    // opponents drops their profiles, which makes the save unusable.
    const auto aged = [&](int seconds, size_t opponents = 1) {
        auto copy = save;
        copy.connectionInterruptionTime -= seconds;
        copy.onlineBotPlayerProfiles.resize(opponents);
        return base::ToJson(copy);
    };
    // Only ages above 0 and below 30 seconds resume. They are counted from the stamp in the save,
    // so a wait between saving and this loop would shift every one of them.
    for (const int age : {-5, 0, 1, 29, 30}) EXPECT_EQ(resumes(aged(age)), age == 1 || age == 29) << age;
    EXPECT_FALSE(resumes(aged(5, 0)));
    EXPECT_FALSE(resumes("{\"randomTurnIndex\":"));
}

TEST_F(ComputerMatch, TimeAwayCostsThePlayerHurriesTheComputerAndAtLastEndsTheMatch) {
    StartStakedMatch();
    support::WaitForOwnTurn(player);
    const float remaining = Match().GetRemainingTime();
    StayAway(5);
    // The player's clock keeps running while the game is paused. The tolerance of 1.1 leaves room
    // for a tick of a whole second.
    EXPECT_NEAR(Match().GetRemainingTime(), remaining - 5, 1.1);

    Pot("");
    // The computer must have picked its coin before the absences begin, so that they fall between
    // choice and shot.
    player.WaitUntil([] { return Computer().AimAction().aiShot.coin != nullptr; }, "the computer's choice");
    StayAway(2);
    EXPECT_FALSE(Shot().isTurnPlayed);
    // Late in a second, where stamps cut to whole seconds would make 3.5 s away count as 4.
    player.WaitUntil([] { return Time::UtcNow().time_since_epoch() % std::chrono::seconds(1) >= 600ms; },
                     "a late tick");
    // Leaving at 10.6 and returning at 14.1 would give 14 - 10 = 4 with cut stamps. The shot must
    // still be open, which also shows that absences are not added up, since 2 and 3.5 already
    // exceed the 5 that triggers it below.
    StayAway(3.5);
    EXPECT_FALSE(Shot().isTurnPlayed);
    StayAway(5);
    EXPECT_TRUE(Shot().isTurnPlayed);

    // Longer than two full turns, which is too long to catch up on: the match is dropped, its save
    // is cleared and no game is booked.
    StayAway(2 * Match().TOTAL_TURN_TIME + 2);
    player.WaitUntil([] { return core::UIManager::Instance != nullptr; }, "the menu");
    EXPECT_EQ(Data().OnlineAIGameData.Get(), "");
    EXPECT_EQ(Data().zaridePlayerData.totalGames, 0);
}

TEST_F(ComputerMatch, AnOpponentWhoLeavesLosesOnce) {
    StartStakedMatch();
    const auto keys = [] { return economy::InventoryManager::Instance->keyInventoryInfo.keys.size(); };
    // Counted before the win, so that the single key it brings can be told from those already
    // held.
    const size_t keysBefore = keys();
    Computer().aiBehaviour->AddActionToBehaviour([](core::CoinType type) {
        ai::LeaveMatchBehaviour{3, 6}.CheckIfAICanLeaveTheMatch(type);
    });
    // Five white pieces are not yet enough to make the opponent go. The pocket event is raised by
    // hand because that is when the behaviour is asked.
    Pot("wwwww");
    Match().OnCoinPocket(core::CoinType::A);
    ASSERT_TRUE(Match().IsMatchRunning());

    // Judged, the last coins would lose the match, since the queen is still on the board.
    Pot("w");
    support::WaitForOwnTurn(player);
    support::SinkPieces("www");
    // Three events in a row could each make the opponent leave, yet the key and win counts below
    // may rise by one only.
    for (int coin = 0; coin < 3; ++coin) Match().OnCoinPocket(core::CoinType::A);
    EXPECT_TRUE(Match().IsMeWin());
    player.Until("GameOverView");
    EXPECT_EQ(keys(), keysBefore + 1);
    EXPECT_EQ(Data().zaridePlayerData.totalWin, 1);
}

TEST_F(ComputerMatch, AnOpponentChatsUnlessIgnoredAndPlaysOneRematchAtMost) {
    StartStakedMatch();
    support::WaitForOwnTurn(player);
    const auto isAnswered = [&] {
        for (int message = 0; message < 12; ++message) ai::AIChat::RaiseOnOpponentMessage();
        player.Wait(3.1);
        // The choice of line is the opponent's, so any of the stored chat lines counts as an
        // answer.
        return std::ranges::any_of(Data().chatData.chats, [&](const std::string& line) { return player.Reads(line); });
    };
    // The ignored case comes first; after an answer, a line still on screen could be mistaken for
    // a new one.
    Data().IgnoreChatMessage = true;
    EXPECT_FALSE(isAnswered());
    Data().IgnoreChatMessage = false;
    EXPECT_TRUE(isAnswered());

    const auto isRematchAccepted = [&] {
        Game().ForceLost();
        player.TapWhenReady("buttonPlayAgain");
        // Waits for either outcome, then reports which one came. Losing first matters, because a
        // match still running would look like an accepted rematch.
        player.WaitUntil([&] { return Match().IsMatchRunning() || player.Reads("Can't Play Right Now!"); },
                         "an answer");
        return Match().IsMatchRunning();
    };
    // An opponent may decline, so new matches are started until one accepts. The bound on booked
    // games keeps a run of refusals from going on forever.
    while (!isRematchAccepted()) {
        ASSERT_LT(Data().zaridePlayerData.totalGames, 8);
        LeaveForMenu();
        StartStakedMatch();
    }
    EXPECT_EQ(Match().myTeam->coinType, core::CoinType::B);
    // The same opponent has already granted one rematch, so a second request must be turned down.
    EXPECT_FALSE(isRematchAccepted());
}

TEST_F(ComputerMatch, ARematchNeedsTheFeeAndAPromptRequest) {
    // Two against two is used because its computers accept a prompt request, as an earlier test
    // shows, so the refusal here can only come from the wait.
    StartStakedMatch(GameType::TwoVsTwo);
    Game().ForceLost();
    player.Until("GameOverView");
    player.Wait(31);
    player.TapWhenReady("buttonPlayAgain");
    player.WaitUntil([&] { return player.Reads("Can't Play Right Now!"); }, "the refusal");

    Data().zaridePlayerData.coins = 0;
    // Called directly, with no coins left: the fee is checked and the player is told, with a text
    // that cannot be confused with the earlier refusal.
    Match().PlayAgain();
    player.Wait(0.5);
    EXPECT_TRUE(player.Reads("Not Enough Coins"));
}

TEST_F(ComputerMatch, AMatchThatALostConnectionInterruptsIsTakenUpFromTheMenu) {
    StartStakedMatch();
    Pot("w");
    player.Wait(1);
    player.Pause();
    Match().OnConnectionInterruption_Gameplay();
    // The interruption stops the match at once, so the wait after resuming cannot be satisfied by
    // the old one still running.
    EXPECT_FALSE(Match().IsMatchRunning());
    player.Wait(3);
    player.Resume();
    WaitForMatch();
    // The white piece potted before the interruption is still counted, so this is the same match
    // and not a fresh one.
    EXPECT_EQ(Match().myTeam->coins.size(), 1);
}

}  // namespace
