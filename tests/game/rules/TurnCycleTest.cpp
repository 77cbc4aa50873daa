/*
 * Follows the turn from seat to seat: the opening delay, the timer, the pause after a foul, time
 * spent in the background, forced ends and empty seats. The tests move the table's time forward to
 * just before and just after a deadline and ask who is on turn, where -1 stands for nobody. `Pot`
 * plays a shot through to its judgement, while `SinkPieces` leaves the judgement to the test. The
 * margins are small, so a changed delay in the game needs a changed wait here.
 */
#include "game/board/result/ShotInfo.h"
#include "game/core/EventManager.h"
#include "game/rules/seats/BasePlayer.h"
#include "game/rules/seats/PlayerTeam.h"
#include "support/MatchTable.h"

namespace game::rules {
namespace {

using core::GameMode;
using core::GameType;
using support::MatchTable;
using namespace std::chrono_literals;

TEST(TurnCycle, TheFirstTurnWaitsTwoSecondsAndThreeAgainstTheComputer) {
    for (const auto& [mode, delay] : {std::pair{GameMode::OFFLINE, 2.0}, {GameMode::OFFLINE_AI, 3.0}}) {
        MatchTable table({.gameMode = mode});
        table.StartMatch();
        // The two waits close in on the deadline: nobody is on turn 0.1 seconds before it, and the
        // first seat is 0.1 seconds after it.
        table.Wait(delay - 0.1);
        EXPECT_EQ(table.SeatOnTurn(), -1);
        table.Wait(0.2);
        EXPECT_EQ(table.SeatOnTurn(), 0);
    }
}

TEST(TurnCycle, AFoulHoldsTheNextTurnForTwoRealSeconds) {
    MatchTable table;
    table.Pot("S");
    // With the scale at 0 scaled time stands still. A delay counted in scaled time would never
    // end, so the turn at 2.1 seconds shows that it runs in real time.
    Time::SetScale(0);
    table.Wait(1.9);
    EXPECT_EQ(table.SeatOnTurn(), -1);
    table.Wait(0.2);
    EXPECT_EQ(table.SeatOnTurn(), 1);
}

TEST(TurnCycle, TheTimerPassesTheTurnUnlessPausedOrStopped) {
    MatchTable table;
    const float turn = table.Team(0).totalPlayerTime;
    table.controller->SetTimerPause(true);
    // Longer than a whole turn. If paused time counted, the turn would have passed long before the
    // check half a second short of the limit.
    table.Wait(turn + 1);
    table.controller->SetTimerPause(false);
    table.Wait(turn - 0.5);
    EXPECT_EQ(table.SeatOnTurn(), 0);
    table.Wait(1);
    EXPECT_EQ(table.SeatOnTurn(), 1);

    // The disconnection alone stops the timer: the explicit stop afterwards returns false, and a
    // further full turn of waiting leaves the seat unchanged.
    core::EventManager::RaiseOnDisconnectFromServer();
    EXPECT_FALSE(table.controller->StopTimer(true));
    table.Wait(turn + 1);
    EXPECT_EQ(table.SeatOnTurn(), 1);
}

TEST(TurnCycle, AShotInTheFrameThatTimeRunsOutIsPlayedToItsEnd) {
    MatchTable table;
    table.WaitUntil([&] { return table.controller->i >= 1; });
    table.Step();
    table.Shoot({});
    table.Wait(0.5);
    // Both must hold half a second later: the shot counts as played, and the expired time has not
    // taken the turn from the shooter.
    EXPECT_TRUE(table.Variant().shotInfo->isTurnPlayed);
    EXPECT_EQ(table.SeatOnTurn(), 0);
}

TEST(TurnCycle, TimeInTheBackgroundCountsOnlyOnline) {
    for (const auto& [mode, lost] : {std::pair{GameMode::OFFLINE, 0.0f}, {GameMode::ONLINE, 4.0f}}) {
        MatchTable table({.gameMode = mode});
        const float before = table.controller->GetRemainingTime();
        table.StayAway(4);
        EXPECT_NEAR(before - table.controller->GetRemainingTime(), lost, 0.1);
    }
}

TEST(TurnCycle, TimeAwayIsCutToWholeSecondsOnlyOnceItIsMeasured) {
    // The time is cut, not rounded: 0.5 seconds cost 0 and 4.5 cost 4. Leaving at 10.6 and
    // returning at 11.1 shows why the order matters, as stamps cut to 10 and 11 would cost a
    // second, while the measured 0.5 costs none.
    for (const auto& [away, lost] : {std::pair{0.5, 0.0f}, {4.5, 4.0f}}) {
        MatchTable table({.gameMode = GameMode::ONLINE});
        // Late in a second, where stamps cut to whole seconds would count one second more.
        table.WaitUntil([] { return Time::UtcNow().time_since_epoch() % std::chrono::seconds(1) >= 600ms; });
        const float before = table.controller->GetRemainingTime();
        table.StayAway(away);
        EXPECT_NEAR(before - table.controller->GetRemainingTime(), lost, 0.05) << away;
    }
}

TEST(TurnCycle, ALocalMatchIsAlwaysOnTurnHereAndAComputerMatchOnlyOnTheFirstSeatsTurn) {
    for (const auto& [mode, isMine] : {std::pair{GameMode::OFFLINE, true}, {GameMode::OFFLINE_AI, false}}) {
        MatchTable table({.gameMode = mode});
        table.Pot("");
        table.WaitForAim();
        // Both matches must have reached the second seat, or the two answers below would not
        // differ for the reason tested.
        ASSERT_EQ(table.SeatOnTurn(), 1);
        EXPECT_EQ(table.controller->IsMyTurn(), isMine) << base::EnumName(mode);
    }
}

TEST(TurnCycle, AForcedEndIsFinal) {
    for (const std::string_view moment : {"opening", "aiming", "foul delay", "shot in motion"}) {
        SCOPED_TRACE(moment);
        MatchTable table({.variant = core::CarromGame::DISC_POOL, .coinCount = 5});
        if (moment == "opening") table.StartMatch();
        if (moment == "foul delay") table.Pot("S");
        // Five whites are all that the first team needs to win this match, so the pending shot
        // would give it the victory if it were still judged.
        if (moment == "shot in motion") support::SinkPieces("wwwww");
        table.Manager().ForceLost();
        // The judgement of that shot arrives after the forced end, and then an explicit end in
        // favour of the first team follows. Neither may replace the second team as winner.
        if (moment == "shot in motion") table.controller->currentPlayer->TurnOver();
        table.controller->EndGame(&table.Team(0));

        const auto lastShot = table.Variant().shotInfo;
        table.Wait(60);
        EXPECT_EQ(table.Winner(), 1);
        EXPECT_EQ(table.Variant().shotInfo, lastShot) << "another turn has started";
    }
}

TEST(TurnCycle, NothingOfALeftMatchReachesTheNext) {
    MatchTable table;
    table.controller->SetTimerPause(true);
    table.Pot("S");
    table.Wait(1);
    table.StartMatch();
    // The foul before the restart had one second of its pause left. If that pause lived on, the
    // second seat would be on turn by now; the new opening delay has half a second to go.
    table.Wait(1.5);
    EXPECT_EQ(table.SeatOnTurn(), -1);
    table.Wait(1.5);
    EXPECT_EQ(table.SeatOnTurn(), 0);
    EXPECT_GT(table.controller->i, 0);
}

TEST(TurnCycle, FourSeatsTakeTurnsAndLaterRematchesOpenWithThePartner) {
    MatchTable table({.gameType = GameType::TwoVsTwo});
    for (const int seat : {1, 2, 3, 0}) {
        table.Pot("-");
        EXPECT_EQ(table.SeatOnTurn(), seat);
    }
    // Set by hand in place of two finished matches; the next match then opens with seat 2, which
    // shares a team with seat 0.
    table.Variant().numberOfMatchesPlayed = 2;
    table.StartMatch();
    table.Wait(2.1);
    EXPECT_EQ(table.SeatOnTurn(), 2);
}

TEST(TurnCycle, AnEmptySeatIsCreditedAndItsTurnRunsOut) {
    MatchTable table({.gameType = GameType::TwoVsTwo, .gameMode = GameMode::ONLINE});
    table.Vacate(1);
    table.Pot("b");
    // The black coin goes to the second team although the seat next on turn is empty. That seat
    // still gets its turn and uses up the full time before seat 2 follows.
    EXPECT_EQ(table.Team(1).coins.size(), 1);
    EXPECT_EQ(table.SeatOnTurn(), 1);
    table.Wait(table.Team(1).totalPlayerTime + 0.1);
    EXPECT_EQ(table.SeatOnTurn(), 2);
}

TEST(TurnCycle, TheShotOfAPlayerWhoLeftIsJudgedForTheTeam) {
    MatchTable table({.gameType = GameType::TwoVsTwo, .gameMode = GameMode::ONLINE});
    // This coin is needed first, because a queen potted before any coin would go back to the
    // board.
    table.Pot("w");
    table.Vacate(0);
    table.Pot("Q");
    EXPECT_TRUE(table.Team(0).isTeamCoveringQueen);
    EXPECT_EQ(table.SeatOnTurn(), 0);

    // The foul costs the team the uncovered queen and its one coin, though nobody sits in the seat
    // that shot.
    table.Pot("S");
    EXPECT_TRUE(table.IsQueenOnBoard());
    EXPECT_TRUE(table.Team(0).coins.empty());
    EXPECT_EQ(table.SeatOnTurn(), 1) << "no pause follows an empty seat's foul";
}

}  // namespace
}  // namespace game::rules
