// Friends on a real server, one process for each player.

#include <gmock/gmock.h>

#include "player/Party.h"

namespace support {
namespace {

constexpr auto kPassword = "a long secret";

std::string TextOf(RemotePlayer& player, const std::string& name) {
    return player.Do("text " + name);
}

class Friends : public testing::Test {
protected:
    void SetUp() override { party.DoAll("regular"); }

    /// From the friends tab, as the guest that the player is now.
    void SignUp(RemotePlayer& player, const std::string& name) {
        party.TapWhenReady(player, "tabFriends");
        party.TapWhenReady(player, "buttonFriendsSignIn");
        party.TapWhenReady(player, "fieldName");
        player.Do("type " + name);
        party.TapWhenReady(player, "fieldPassword");
        player.Do(std::string("type ") + kPassword);
        party.TapWhenReady(player, "toggleFriends");
        party.TapWhenReady(player, "buttonCreateAccount");
        party.Until(player, "facebookInviteFriendsView");
    }

    void Invite(RemotePlayer& player, const std::string& name) {
        party.TapWhenReady(player, "buttonInviteByName");
        party.TapWhenReady(player, "fieldInviteName");
        player.Do("type " + name);
        party.TapWhenReady(player, "buttonSendInvite");
        party.WaitUntil([&] { return TextOf(player, "textInviteStatus").find("...") == std::string::npos; },
                        "the invitation");
    }

    /// Each invites the other, and each logs in again.
    void Befriend() {
        SignUp(asha, "Asha");
        SignUp(bimal, "Bimal");
        Invite(asha, "Bimal");
        EXPECT_EQ(TextOf(asha, "textInviteStatus"), "The invitation is sent.");
        Invite(bimal, "Asha");
        EXPECT_EQ(TextOf(bimal, "textInviteStatus"),
                  "You are friends now. You will see each other at your next login.");
        for (RemotePlayer& player : party.players) {
            player.Do("restart");
            party.TapWhenReady(player, "tabFriends");
            party.Until(player, "FriendRow");
        }
    }

    /// `challenger` picks the first tier of the mode and sends the challenge.
    void Challenge(RemotePlayer& challenger, const std::string& modeButton = "buttonCarrom") {
        party.TapWhenReady(challenger, "tabFriends");
        party.TapWhenReady(challenger, "challangeButton");
        party.Until(challenger, "RoomSelectionChallenge");
        if (challenger.CanTap(modeButton)) challenger.Do("tap " + modeButton);
        party.Wait(1);
        while (challenger.CanTap("buttonPreviousRoom")) {
            challenger.Do("tap buttonPreviousRoom");
            party.Wait(1);
        }
        party.TapWhenReady(challenger, "buttonPlayRoom#0");
    }

    Party party;
    RemotePlayer& asha = party.Add();
    RemotePlayer& bimal = party.Add();
};

TEST_F(Friends, MeetSeeEachOtherOnlineAndPlayAChallenge) {
    const int gems = std::stoi(TextOf(asha, "textGems"));
    Befriend();
    EXPECT_EQ(std::stoi(TextOf(asha, "textGems")), gems + 100);
    party.WaitUntil([&] { return TextOf(asha, "textFriendStatus") == "Online"; }, "the friend online");
    EXPECT_EQ(TextOf(bimal, "textFriendStatus"), "Online");
    EXPECT_EQ(TextOf(asha, "textFriendName"), "Bimal");

    party.TapWhenReady(bimal, "fieldSearch");
    bimal.Do("type SH");
    EXPECT_TRUE(bimal.Sees("FriendRow"));
    bimal.Do("type x");
    EXPECT_FALSE(bimal.Sees("FriendRow"));

    Challenge(asha);
    party.Until(bimal, "ChallengeView");
    EXPECT_THAT(TextOf(bimal, "textChallengeMessage"), testing::HasSubstr("challenges you in"));
    party.TapWhenReady(bimal, "buttonPlayNow");
    party.Until(asha, "ChallengeView");
    EXPECT_EQ(TextOf(asha, "textChallengeMessage"), "Challenge accepted!");
    party.TapWhenReady(asha, "buttonPlayNow");
    party.WaitUntil([&] { return asha.Status().isPlaying && bimal.Status().isPlaying; }, "the friend match", 120);
    EXPECT_TRUE(asha.Status().isAgainstPeople && bimal.Status().isAgainstPeople);
}

TEST_F(Friends, ARefusalSendsTheOtherBack) {
    Befriend();
    party.WaitUntil([&] { return TextOf(asha, "textFriendStatus") == "Online"; }, "the friend online");
    Challenge(asha);
    party.TapWhenReady(bimal, "buttonClose");
    party.Until(asha, "ChallengeView");
    EXPECT_EQ(TextOf(asha, "textChallengeMessage"), "Can't Play Right Now!");
    EXPECT_FALSE(asha.CanTap("buttonPlayNow"));
}

}  // namespace
}  // namespace support
