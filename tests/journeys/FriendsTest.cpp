// Friends on a real server, one process for each player.

#include <gmock/gmock.h>

#include "player/Party.h"

namespace support {
namespace {

// Every account the tests make shares this password, so a second player can open one by its name
// alone.
constexpr auto kPassword = "a long secret";

std::string TextOf(RemotePlayer& player, const std::string& name) {
    return player.Do("text " + name);
}

class Friends : public testing::Test {
protected:
    // asha and bimal join in the member initialisers, which run before SetUp, so both get this
    // command. A player added later in a test has to be sent it separately.
    void SetUp() override { party.DoAll("regular"); }

    /// From the friends tab, as the guest that the player is now.
    void SignIn(RemotePlayer& player, const std::string& name, const std::string& button) {
        // The button passed in decides the outcome: "buttonCreateAccount" makes the account,
        // "buttonSignIn" opens one that exists. Nothing here waits for the answer, so the caller
        // has to.
        party.TapWhenReady(player, "tabFriends");
        party.TapWhenReady(player, "buttonFriendsSignIn");
        party.TapWhenReady(player, "fieldName");
        player.Do("type " + name);
        party.TapWhenReady(player, "fieldPassword");
        player.Do(std::string("type ") + kPassword);
        party.TapWhenReady(player, "toggleFriends");
        party.TapWhenReady(player, button);
    }

    void SignUp(RemotePlayer& player, const std::string& name) {
        SignIn(player, name, "buttonCreateAccount");
        party.Until(player, "facebookInviteFriendsView");
    }

    void Invite(RemotePlayer& player, const std::string& name) {
        // Starts from the friends tab of a signed-in player, where SignUp ends.
        party.TapWhenReady(player, "buttonInviteByName");
        party.TapWhenReady(player, "fieldInviteName");
        player.Do("type " + name);
        party.TapWhenReady(player, "buttonSendInvite");
        // Three dots in the status mean that the answer is still pending. Without this wait the
        // callers would compare the interim text with the final message.
        party.WaitUntil([&] { return TextOf(player, "textInviteStatus").find("...") == std::string::npos; },
                        "the invitation");
    }

    /// Each invites the other, and each logs in again.
    void Befriend() {
        SignUp(asha, "Asha");
        SignUp(bimal, "Bimal");
        Invite(asha, "Bimal");
        EXPECT_EQ(TextOf(asha, "textInviteStatus"), "The invitation is sent.");
        // The second invitation meets the first one coming the other way, and that makes the
        // friendship; hence the two different messages.
        Invite(bimal, "Asha");
        EXPECT_EQ(TextOf(bimal, "textInviteStatus"),
                  "You are friends now. You will see each other at your next login.");
        // A friend appears from the next login on, so both restart. asha goes first and is already
        // logged in when bimal comes in; waiting for FriendRow lets the callers read the row at
        // once.
        for (RemotePlayer* player : {&asha, &bimal}) {
            player->Do("restart");
            party.TapWhenReady(*player, "tabFriends");
            party.Until(*player, "FriendRow");
        }
    }

    /// `challenger` picks the first tier of the mode and sends the challenge.
    void Challenge(RemotePlayer& challenger, const std::string& modeButton = "buttonCarrom") {
        party.TapWhenReady(challenger, "tabFriends");
        party.TapWhenReady(challenger, "challangeButton");
        party.Until(challenger, "RoomSelectionChallenge");
        // A mode button that cannot be tapped is passed over instead of failing the test.
        if (challenger.CanTap(modeButton)) challenger.Do("tap " + modeButton);
        party.Wait(1);
        // The selection may open on a later tier, so step back until there is no previous one:
        // from the third tier, two taps. The pause lets the page settle before the button is asked
        // about again.
        while (challenger.CanTap("buttonPreviousRoom")) {
            challenger.Do("tap buttonPreviousRoom");
            party.Wait(1);
        }
        party.TapWhenReady(challenger, "buttonPlayRoom#0");
    }

    // Declared before the two references because members are initialised in this order and both
    // call Add on it. The references stay in use after FriendsMidMatch adds a third player, so
    // Party must not move its players.
    Party party;
    RemotePlayer& asha = party.Add();
    RemotePlayer& bimal = party.Add();
};

TEST_F(Friends, MeetSeeEachOtherOnlineAndPlayAChallenge) {
    // Taken before the sign-up, which brings the 100 gems: a fresh guest shows 20 and a new
    // account 120.
    const int gems = std::stoi(TextOf(asha, "textGems"));
    Befriend();
    EXPECT_EQ(std::stoi(TextOf(asha, "textGems")), gems + 100);
    // asha logged in before bimal, so her row may still have to change when he arrives. His was
    // filled with her already there and is read without a wait.
    party.WaitUntil([&] { return TextOf(asha, "textFriendStatus") == "Online"; }, "the friend online");
    EXPECT_EQ(TextOf(bimal, "textFriendStatus"), "Online");
    EXPECT_EQ(TextOf(asha, "textFriendName"), "Bimal");

    party.TapWhenReady(bimal, "fieldSearch");
    // The search ignores case and matches inside the name: "SH" finds "Asha". There is no x in it,
    // so the next text hides the row.
    bimal.Do("type SH");
    EXPECT_TRUE(bimal.Sees("FriendRow"));
    bimal.Do("type x");
    EXPECT_FALSE(bimal.Sees("FriendRow"));

    party.TapWhenReady(asha, "buttonFriendProfile");
    party.Until(asha, "PlayerProfileView");
    asha.Do("back");
    party.Wait(1);

    Challenge(asha);
    party.Until(bimal, "ChallengeView");
    EXPECT_THAT(TextOf(bimal, "textChallengeMessage"), testing::HasSubstr("challenges you in"));
    party.TapWhenReady(bimal, "buttonPlayNow");
    party.Until(asha, "ChallengeView");
    EXPECT_EQ(TextOf(asha, "textChallengeMessage"), "Challenge accepted!");
    // Accepting is not enough to start the match: the challenger gets a view of her own and has to
    // tap play too.
    party.TapWhenReady(asha, "buttonPlayNow");
    party.WaitUntil([&] { return asha.Status().isPlaying && bimal.Status().isPlaying; }, "the friend match", 120);
    EXPECT_TRUE(asha.Status().isAgainstPeople && bimal.Status().isAgainstPeople);
}

TEST_F(Friends, ARowThatTheSearchHidKnowsWhoLeftMeanwhile) {
    Befriend();
    party.WaitUntil([&] { return TextOf(bimal, "textFriendStatus") == "Online"; }, "the friend online");
    // The row is hidden while asha's process ends, and 3 seconds pass before it is shown again, so
    // the news comes while the row is off the screen.
    bimal.Do("hide FriendRow");
    asha.Kill();
    bimal.Do("wait 3");
    bimal.Do("show FriendRow");
    EXPECT_EQ(TextOf(bimal, "textFriendStatus"), "Offline");
}

TEST_F(Friends, LinkingATakenAccountOpensItAndLoggingOutLeavesNothingOfIt) {
    SignUp(asha, "Asha");
    EXPECT_EQ(TextOf(asha, "textGems"), "120");
    bimal.Do("restart");
    SignIn(bimal, "Asha", "buttonSignIn");
    // The name belongs to asha, so signing in opens her account in place of the guest's. The
    // balance of 120, not 140, shows that a guest's 20 gems are not added to it.
    party.WaitUntil([&] { return bimal.Status().isIdleInMenu && TextOf(bimal, "textGems") == "120"; },
                    "the account of Asha");
    party.Wait(2);
    EXPECT_EQ(TextOf(bimal, "textGems"), "120");
    asha.Do("restart");
    party.WaitUntil([&] { return asha.Status().isIdleInMenu; }, "the login");
    EXPECT_EQ(TextOf(asha, "textGems"), "120");
    // The friends permission outlives the run in which it was granted.
    party.TapWhenReady(asha, "tabFriends");
    party.Until(asha, "facebookInviteFriendsView");

    // Logging out and entering as a guest must give a fresh one: 20 gems instead of the account's
    // 120, and a friends tab that shows the guest's view again.
    party.TapWhenReady(bimal, "buttonSettings");
    party.TapWhenReady(bimal, "buttonLogout");
    party.TapWhenReady(bimal, "buttonGuest");
    party.WaitUntil([&] { return bimal.Status().isIdleInMenu; }, "the guest's login");
    EXPECT_EQ(TextOf(bimal, "textGems"), "20");
    party.TapWhenReady(bimal, "tabFriends");
    EXPECT_TRUE(bimal.Sees("guestView"));
}

TEST_F(Friends, PlayAsPartnersInTwoAgainstTwo) {
    Befriend();
    party.WaitUntil([&] { return TextOf(asha, "textFriendStatus") == "Online"; }, "the friend online");
    Challenge(asha, "button2v2");
    party.TapWhenReady(bimal, "buttonPlayNow");
    party.TapWhenReady(asha, "buttonPlayNow");
    party.WaitUntil([&] { return asha.Status().isPlaying && bimal.Status().isPlaying; }, "the friend match", 120);
    // Seats are numbered round the table, so partners, who sit opposite, differ by 2 (0 and 2, or
    // 1 and 3), while neighbours differ by 1 or 3.
    EXPECT_EQ(std::abs(asha.Status().mySeat - bimal.Status().mySeat), 2);
}

TEST_F(Friends, AnswersOtherThanYesComeBackAsTheirMessage) {
    Befriend();
    party.WaitUntil([&] { return TextOf(asha, "textFriendStatus") == "Online"; }, "the friend online");
    for (const auto& [button, message] : {std::pair{"buttonWaitFor2Mins", "asks you to wait for 2 minutes"},
                                          std::pair{"buttonClose", "Can't Play Right Now!"}}) {
        Challenge(asha);
        party.TapWhenReady(bimal, button);
        party.Until(asha, "ChallengeView");
        EXPECT_EQ(TextOf(asha, "textChallengeMessage"), message);
        EXPECT_FALSE(asha.CanTap("buttonPlayNow"));
        party.TapWhenReady(asha, "buttonClose");
        party.Wait(1);
    }

    // Too poor for the tier: the one challenged is told why, and the challenger hears a refusal.
    bimal.Do("spend " + std::to_string(bimal.Status().coins - 1));
    // One coin is left by now: with 1500 held, 1499 were spent.
    Challenge(asha);
    party.TapWhenReady(bimal, "buttonPlayNow");
    EXPECT_TRUE(bimal.Reads("Not Enough Coins"));
    party.Until(asha, "ChallengeView");
    EXPECT_EQ(TextOf(asha, "textChallengeMessage"), "Can't Play Right Now!");
    EXPECT_FALSE(bimal.Status().isInRoom);
}

TEST_F(Friends, ACloseAfterTheFriendAcceptedSendsHimBackToTheMenu) {
    Befriend();
    party.WaitUntil([&] { return TextOf(asha, "textFriendStatus") == "Online"; }, "the friend online");
    Challenge(asha);
    party.TapWhenReady(bimal, "buttonPlayNow");
    party.Until(asha, "ChallengeView");
    party.TapWhenReady(asha, "buttonClose");
    party.Until(bimal, "textFriendMessage");
    EXPECT_EQ(TextOf(bimal, "textFriendMessage"), "Can't Play Right Now!");
    // bimal had accepted and was waiting for the match. Once it is off there is nothing left to
    // cancel, and he gets back to the menu within 10 seconds without a tap.
    EXPECT_FALSE(bimal.CanTap("buttonCancelSearch"));
    party.WaitUntil([&] { return bimal.Status().isIdleInMenu && bimal.Sees("MainView"); }, "the way back", 10);
    EXPECT_FALSE(asha.Status().isInRoom || bimal.Status().isInRoom);
}

/// In a match against an invented opponent, or against a person.
class FriendsMidMatch : public Friends, public testing::WithParamInterface<bool> {};

TEST_P(FriendsMidMatch, TakingAChallengeInTheMiddleOfAnOnlineMatchLosesItOnce) {
    const bool isAgainstAPerson = GetParam();
    RemotePlayer* stranger = isAgainstAPerson ? &party.Add() : nullptr;
    if (stranger) stranger->Do("regular");
    Befriend();
    party.WaitUntil([&] { return TextOf(asha, "textFriendStatus") == "Online"; }, "the friend online");
    bimal.Do("search buttonDiscPool");
    // A stranger who searches in the same mode becomes the opponent; without one the search ends
    // with an invented opponent.
    if (stranger) stranger->Do("search buttonDiscPool");
    party.WaitUntil([&] { return bimal.Status().isPlaying; }, "a match");
    EXPECT_EQ(bimal.Status().isAgainstPeople, isAgainstAPerson);
    const MatchStatus before = bimal.Status();

    Challenge(asha);
    party.TapWhenReady(bimal, "buttonPlayNow");
    party.TapWhenReady(asha, "buttonPlayNow");
    // bimal was already playing, so it is asha's half of the condition that shows the new match.
    party.WaitUntil([&] { return asha.Status().isPlaying && bimal.Status().isPlaying; }, "the friend match", 120);
    const MatchStatus after = bimal.Status();
    // Leaving counts as one lost game: 4 games with 2 wins become 5 with 2. A second booking would
    // give 6.
    EXPECT_EQ(std::tuple(after.totalGames, after.totalWin), std::tuple(before.totalGames + 1, before.totalWin));
}

INSTANTIATE_TEST_SUITE_P(Opponents, FriendsMidMatch, testing::Bool());

TEST_F(Friends, TakingAChallengeOnTheResultScreenBooksNothingMore) {
    Befriend();
    party.WaitUntil([&] { return TextOf(asha, "textFriendStatus") == "Online"; }, "the friend online");
    bimal.Do("search buttonDiscPool");
    party.WaitUntil([&] { return bimal.Status().isPlaying; }, "a match with an invented opponent");
    const MatchStatus before = bimal.Status();
    party.PlayToTheEnd();
    party.Until(bimal, "buttonPlayAgain");
    const MatchStatus ended = bimal.Status();
    EXPECT_EQ(ended.totalGames, before.totalGames + 1);

    Challenge(asha);
    party.TapWhenReady(bimal, "buttonPlayNow");
    party.TapWhenReady(asha, "buttonPlayNow");
    party.WaitUntil([&] { return asha.Status().isPlaying && bimal.Status().isPlaying; }, "the friend match", 120);
    const MatchStatus after = bimal.Status();
    // Compared with the numbers on the result screen, not with those from before the match: the
    // finished game is already booked, and leaving that screen for a challenge must not book it
    // again.
    EXPECT_EQ(std::tuple(after.totalGames, after.totalWin), std::tuple(ended.totalGames, ended.totalWin));
}

}  // namespace
}  // namespace support
