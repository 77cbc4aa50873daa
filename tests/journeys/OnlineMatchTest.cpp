// A real server, and one process for each player.

#include <thread>

#include <gmock/gmock.h>

#include "base/Strings.h"
#include "player/Party.h"

namespace support {
namespace {

// A player away this long is still awaited. The tests allow up to 15 seconds more for the win to
// be given.
constexpr double kGraceSeconds = 28;

// Commands go to a player's process as text through Do(), and Status() reports how that client
// sees the match. A status held in a variable keeps its old values, which the tests use to compare
// before with after.
class Online : public testing::Test {
protected:
    // Only the first player's record is kept, yet ExpectBooked() measures both against it, so the
    // two must start out equal.
    void SetUp() override {
        party.DoAll("regular");
        before = first.Status();
    }

    /// The first to search is the master, has seat 0 and opens.
    void Meet(const std::string& modeButton = "buttonCarrom") {
        for (RemotePlayer& player : party.players) player.Do("search " + modeButton);
        AwaitTurnOf(first);
        // Read once the match is on. The checks of coins below count with it, so Meet() has to
        // come before them.
        fee = first.Status().entryFee;
    }

    void AwaitTurnOf(RemotePlayer& player) {
        party.WaitUntil([&] { return player.Status().canAim; }, "a turn", 120);
        party.Wait(1);
    }

    /// A feeble shot that, on every client, pots these pieces.
    void Pot(RemotePlayer& shooter, const std::string& pieces) {
        // Given to both clients and not just to the shooter, since each must arrive at the same
        // board. One letter stands for one piece, so "ww" pots two.
        party.DoAll("sink " + pieces);
        shooter.Do("nudge");
    }

    void AwaitFoulDelay() {
        const auto isDelayed = [](RemotePlayer& player) { return player.Status().isBetweenTurns; };
        // Waits for both clients, so that a kill straight afterwards finds neither of them still
        // judging the shot.
        party.WaitUntil([&] { return std::ranges::all_of(party.players, isDelayed); }, "the foul's delay");
    }

    void KillAndReturn(RemotePlayer& player, double secondsAway) {
        player.Kill();
        party.Wait(secondsAway);
        player.Start();
        party.WaitUntil([&] { return player.Status().isPlaying; }, "the rejoin");
    }

    void ExpectAgreement() {
        const MatchStatus mine = first.Status();
        const MatchStatus theirs = second.Status();
        EXPECT_TRUE(mine.isPlaying && theirs.isPlaying && mine.isAgainstPeople && theirs.isAgainstPeople);
        EXPECT_EQ(mine.board, theirs.board);
        EXPECT_EQ(mine.seatOnTurn, theirs.seatOnTurn);
        EXPECT_NE(mine.isWhite, theirs.isWhite);
        // Boards could also match because one client was put right by the other. A count of 0
        // rules that out.
        EXPECT_EQ(mine.corrections + theirs.corrections, 0);
    }

    /// Both play on for a while, and have still paid only once.
    void ExpectMatchGoesOn() {
        // First, second and first again, so that the turn passes in both directions.
        for (RemotePlayer* player : {&first, &second, &first}) {
            // The condition acts as well as asks: each time it is tried, the other player makes a
            // feeble shot.
            party.WaitUntil([&] { return PassUnless(*player); }, "the turn to come round", 180);
            party.Wait(1);
            ExpectAgreement();
        }
        // Holds during the first match only, before a prize or a second fee changes the coins.
        for (RemotePlayer& player : party.players) EXPECT_EQ(player.Status().coins, before.coins - fee);
    }

    /// Whether it is that player's turn. The other one gives the turn away.
    bool PassUnless(RemotePlayer& player) {
        (&player == &first ? second : first).Do("nudge");
        // The shot is sent before the turn is known, so it may also go to a player who is not on
        // turn.
        return player.Status().canAim;
    }

    // A loss passes 1 and 0 and costs the fee; a win passes 1 and 1 and adds the prize to that.
    void ExpectBooked(RemotePlayer& player, int games, int wins) {
        const MatchStatus now = player.Status();
        EXPECT_EQ(std::tuple(now.totalGames, now.totalWin, now.coins),
                  std::tuple(before.totalGames + games, before.totalWin + wins,
                             before.coins - games * fee + wins * now.prize));
    }

    void AgreeOnRematch() {
        party.TapWhenReady(second, "buttonPlayAgain");
        party.TapWhenReady(first, "buttonPlayAgain");
    }

    Party party;
    // These references stay in use after a test adds a third player, so Add() must not move the
    // players it already holds.
    RemotePlayer& first = party.Add();
    RemotePlayer& second = party.Add();
    MatchStatus before;
    int fee = 0;
};

TEST_F(Online, TwoPlayersWatchEachOtherChatFinishAndPlayAgainWithColoursSwapped) {
    Meet();
    ExpectAgreement();
    EXPECT_TRUE(first.Status().isWhite);
    EXPECT_GT(fee, 0);

    EXPECT_FALSE(second.Status().showsAimLine);
    first.Do("pull");
    party.WaitUntil([&] { return second.Status().showsAimLine; }, "the opponent's aim line", 10);
    first.Do("release");

    party.TapWhenReady(second, "buttonChat");
    party.TapWhenReady(second, "buttonSendChat#1");
    party.WaitUntil([&] { return first.Reads("Good luck!"); }, "the chat line", 10);

    party.PlayToTheEnd();
    for (RemotePlayer& player : party.players) party.Until(player, "buttonPlayAgain");
    // Either may win, so this is 1 or 0 and the second player must show the opposite.
    const int firstWins = first.Status().totalWin - before.totalWin;
    ExpectBooked(first, 1, firstWins);
    ExpectBooked(second, 1, 1 - firstWins);

    const int coins = first.Status().coins;
    AgreeOnRematch();
    AwaitTurnOf(second);
    ExpectAgreement();
    EXPECT_TRUE(second.Status().isWhite);
    // Playing again costs a second fee on top of the settled first match.
    EXPECT_EQ(first.Status().coins, coins - fee);
}

TEST_F(Online, APlayerAloneMeetsAnInventedOpponentAfterSevenSeconds) {
    first.Do("search buttonDiscPool");
    // The two waits enclose the seventh second: still in the room at 6.6, out of it at 7.4.
    party.Wait(6.6);
    EXPECT_TRUE(first.Status().isInRoom);
    party.Wait(0.8);
    EXPECT_FALSE(first.Status().isInRoom);
    party.WaitUntil([&] { return first.Status().isPlaying; }, "the match");
    EXPECT_FALSE(first.Status().isAgainstPeople);
}

TEST_F(Online, ASearchThatLosesItsServerFallsBackToAnInventedOpponent) {
    first.Do("search buttonDiscPool");
    // A paused game stops answering, and the server drops it after ten real seconds.
    first.Do("pause");
    // The server counts real time, so the thread itself sleeps, two seconds beyond the ten.
    std::this_thread::sleep_for(std::chrono::seconds(12));
    first.Do("resume");
    party.WaitUntil([&] { return !first.Status().isInRoom; }, "the loss of the room", 3);
    party.WaitUntil([&] { return first.Status().isPlaying; }, "the match");
    EXPECT_FALSE(first.Status().isAgainstPeople);
}

TEST_F(Online, NobodyShootsVotesOrEndsATurnForAnother) {
    Meet();
    const std::string shot = R"(OnShoot {"mousePos":{"x":0,"y":-6},"strikerPos":0.5,"power":POWER})";
    for (const std::string call : {"ChangeTurn", "OnTimeOverRPC", "OnReadyTimeOver $id"}) second.Do("forge " + call);
    second.Do("forge " + base::ReplaceAll(shot, "POWER", "1"));
    // This one comes from the player on turn, so being the right sender must not be enough to get
    // a power of 50 accepted.
    first.Do("forge " + base::ReplaceAll(shot, "POWER", "50"));
    // With the forged vote, this one would have ended the turn.
    second.Do("forge OnReadyTimeOver $me");
    party.Wait(3);
    EXPECT_TRUE(first.Status().canAim);
    ExpectAgreement();
    ExpectMatchGoesOn();
}

TEST_F(Online, APausedMasterHandsTheComputersTurnOn) {
    Meet("button2v2");
    first.Do("nudge");
    AwaitTurnOf(second);
    second.Do("nudge");
    // Seats 0 and 1 are the two people, so seat 2 is the first that the computer plays.
    party.WaitUntil([&] { return first.Status().seatOnTurn == 2; }, "the computer's turn");
    party.Wait(1);
    // The pause falls in the computer's turn, which the master plays. The second player must take
    // over both the role and the shot.
    first.Do("pause");
    first.Do("resume");
    party.WaitUntil([&] { return second.Status().isMaster; }, "the hand-over");
    party.WaitUntil([&] { return first.Status().isShotRolling; }, "the computer's shot", 20);
    ExpectMatchGoesOn();
}

TEST_F(Online, TheMasterComesBackToTheSameBoardCoverTurnAndTime) {
    Meet();
    Pot(first, "w");
    AwaitTurnOf(first);
    Pot(first, "Q");
    AwaitTurnOf(first);
    // Taken just before the kill, as the measure for the board and the clock on return.
    const MatchStatus left = first.Status();
    ASSERT_TRUE(left.isQueenToCover && left.isMaster);

    first.Kill();
    party.Wait(2);
    first.Start();
    // The opponent's clock stands still meanwhile, so no snapshot can take the notice away.
    first.Do("until ReconnectingView");
    EXPECT_TRUE(first.Reads("Trying to Reconnect"));
    party.WaitUntil([&] { return first.Status().canAim; }, "the turn to go on");

    const MatchStatus back = first.Status();
    EXPECT_EQ(back.board, left.board);
    // The clock must have run on during the two seconds away, and the next line holds it to the
    // opponent's.
    EXPECT_LT(back.secondsLeft, left.secondsLeft - 2);
    EXPECT_NEAR(back.secondsLeft, second.Status().secondsLeft, 1.5);
    EXPECT_FALSE(first.Sees("ReconnectingView"));
    ExpectMatchGoesOn();
}

TEST_F(Online, AShotGoesOnWithoutItsPlayerOrItsWatcher) {
    Meet("buttonFreeStyle");
    const std::string rosette = first.Status().board;
    first.Do("shoot");
    party.WaitUntil([&] { return second.Status().isShotRolling; }, "the shot");
    KillAndReturn(first, 0);
    ExpectMatchGoesOn();
    // A changed board proves that the shot was played out and not dropped with its player.
    EXPECT_NE(first.Status().board, rosette);

    first.Do("shoot");
    KillAndReturn(second, 0);
    ExpectMatchGoesOn();
}

TEST_F(Online, ATurnHandedToAnAbsentPlayerStartsWhenThatPlayerIsBack) {
    Meet();
    Pot(first, "w");
    AwaitTurnOf(first);
    Pot(first, "S");
    AwaitFoulDelay();
    const std::string judged = first.Status().board;
    // The second player leaves after the foul but before the turn begins, and so misses its start.
    KillAndReturn(second, 18);

    AwaitTurnOf(second);
    EXPECT_EQ(second.Status().board, judged);
    // The turn must not have been running through the 18 seconds away.
    EXPECT_GT(second.Status().secondsLeft, 8);
    ExpectMatchGoesOn();
}

TEST_F(Online, StayingAwayGivesTheOpponentTheWin) {
    Meet();
    first.Kill();
    party.Wait(kGraceSeconds);
    EXPECT_TRUE(second.Status().isPlaying);
    EXPECT_TRUE(second.Sees("goWaitingForPlayer"));
    party.Until(second, "buttonPlayAgain", 15);
    ExpectBooked(second, 1, 1);

    first.Start();
    party.WaitUntil([&] { return first.Status().isIdleInMenu; }, "the menu");
    EXPECT_EQ(first.Status().coins, before.coins - fee);
    // The opponent has left for the menu, so the wish to play again must be refused.
    party.TapWhenReady(second, "buttonPlayAgain");
    party.WaitUntil([&] { return second.Reads("Can't Play Right Now!"); }, "the refusal", 10);
}

TEST_F(Online, AWinStillAwaitedIsNotCarriedIntoTheNextMatch) {
    Meet();
    first.Kill();
    party.Wait(5);
    for (const char* button : {"buttonPause", "buttonLeave", "buttonQuit"}) party.TapWhenReady(second, button);
    party.WaitUntil([&] { return second.Status().isIdleInMenu; }, "the menu");

    RemotePlayer& third = party.Add();
    third.Do("regular");
    // Into the other's room, where no newcomer would end the old wait.
    third.Do("search buttonCarrom");
    party.Wait(1);
    second.Do("search buttonCarrom");
    party.WaitUntil([&] { return second.Status().isPlaying && third.Status().isPlaying; }, "the next match", 120);
    const int wins = second.Status().totalWin;
    // By the end at least 5 + 1 + 28 = 34 seconds have passed since the kill. The old wait must
    // neither end this match nor add a win.
    party.Wait(kGraceSeconds);
    EXPECT_TRUE(second.Status().isPlaying && second.Status().isAgainstPeople);
    EXPECT_EQ(second.Status().totalWin, wins);
}

TEST_F(Online, QuittingLosesAtOnce) {
    Meet();
    for (const char* button : {"buttonPause", "buttonLeave", "buttonQuit"}) party.TapWhenReady(second, button);
    party.Until(first, "buttonPlayAgain", 15);
    ExpectBooked(first, 1, 1);
    ExpectBooked(second, 1, 0);
}

TEST_F(Online, TwoAgainstTwoGoesOnWhileTheMasterIsAwayAndIsPlayedAgain) {
    Meet("button2v2");
    ExpectAgreement();

    // The computer's shots move to the other client, and the foul is charged once.
    Pot(first, "ww");
    AwaitTurnOf(first);
    Pot(first, "S");
    AwaitFoulDelay();
    // Read from the second player, since the first is about to be killed. An equal board later
    // shows that the foul was not charged again by the new master.
    const std::string judged = second.Status().board;
    first.Kill();
    AwaitTurnOf(second);
    EXPECT_EQ(second.Status().board, judged);
    second.Do("nudge");
    party.WaitUntil([&] { return second.Status().seatOnTurn == 0; }, "the empty seat's turn", 180);
    // Nobody shoots for the absent player, so the turn moves on from seat 0 when its time is up.
    party.WaitUntil([&] { return second.Status().seatOnTurn == 1; }, "the empty seat's time to run out");
    first.Start();
    party.WaitUntil([&] { return first.Status().isPlaying; }, "the rejoin");
    ExpectMatchGoesOn();

    party.PlayToTheEnd();
    AgreeOnRematch();
    AwaitTurnOf(second);
    ExpectAgreement();
}

TEST_F(Online, AMatchThatEndedMeanwhileIsBookedOnReturn) {
    Meet("button2v2");
    Pot(first, "w");
    AwaitTurnOf(first);
    Pot(first, "Qw");
    AwaitTurnOf(first);
    // Two of the player's own pieces went in with the earlier shots. If coinCount were 9, seven
    // letters would clear the rest and win.
    Pot(first, std::string(first.Status().coinCount - 2, 'w'));
    party.WaitUntil([&] { return second.Status().isShotRolling; }, "the last shot");
    first.Kill();
    party.Until(second, "buttonPlayAgain");
    ExpectBooked(second, 1, 0);

    first.Start();
    party.WaitUntil([&] { return first.Status().isIdleInMenu; }, "the menu");
    // The second start must find the win already booked and leave the figures alone.
    first.Kill();
    first.Start();
    party.WaitUntil([&] { return first.Status().isIdleInMenu; }, "the next start");
    EXPECT_EQ(first.Status().totalWin, before.totalWin + 1);
    EXPECT_EQ(first.Status().coins, before.coins - fee + second.Status().prize);
}

}  // namespace
}  // namespace support
