// One account on two devices, each the real game in a process of its own, on one server or on two that share a
// database: the device that has fallen behind neither makes nor loses coins, and catches up by itself.

#include "TwoDeviceParty.h"

namespace support {
namespace {

constexpr const char* kNotice = kAnotherDeviceNotice;
/// Polls so far apart that the other device's save falls between the stale device's last look at the record and
/// whatever it does next.
constexpr float kRarePolls = 600;

int Digits(const std::string& text) {
    std::string digits;
    std::ranges::copy_if(text, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    return digits.empty() ? -1 : std::stoi(digits);
}

/// A is the device that falls behind, B the one that saves meanwhile.
class StaleDevice : public TwoDeviceParty {
protected:
    explicit StaleDevice(float pollSeconds = server::ServerOptions{}.pollSeconds) : TwoDeviceParty(pollSeconds) {
        a.Do("social Asha");
        b.Do("social Asha");
        start = Stored();
        before = a.Status();
    }

    /// B saves, and A has not heard of it.
    Purse SaveOnB(const std::string& amounts) {
        const Purse before = Stored();
        b.Do("spend " + amounts);
        party.WaitUntil([&] { return Stored().coins != before.coins; }, "B's save", 10);
        return Stored();
    }

    /// A plays its match to the end, and the server holds what the match paid.
    /// A chooses the first room of the classic game.
    void TapPlay() {
        a.Do("await-tap buttonCarrom");
        a.Do("wait 1");
        for (int room = 0; room < 8 && !a.CanTap("buttonPlayRoom#0"); ++room) {
            a.Do("await-tap buttonPreviousRoom");
            a.Do("wait 1");
        }
        a.Do("await-tap buttonPlayRoom#0");
    }

    /// A has looked at the record and searches.
    void Search() {
        TapPlay();
        party.WaitUntil([&] { return !a.Status().isIdleInMenu; }, "the search", 10);
    }

    /// A pots its own pieces and the queen in one shot, which wins the match.
    void PlayToTheResult(const Purse& staked) {
        party.WaitUntil([&] { return a.Status().canAim; }, "A's turn", 120);
        const MatchStatus match = a.Status();
        a.Do(fmt::format("sink Q{}", std::string(match.coinCount, match.isWhite ? 'w' : 'b')));
        a.Do("nudge");
        party.WaitUntil([&] { return !a.Status().isPlaying; }, "the end of the match", 60);
        party.Until(a, "buttonPlayAgain");
        const MatchStatus result = a.Status();
        const int paid = (result.totalWin - before.totalWin) * result.prize;
        AwaitStoredCoins(staked.coins + paid);
        EXPECT_EQ(result.coins, staked.coins + paid);
    }

    Purse start;
    MatchStatus before;
};

class StaleDeviceBetweenPolls : public StaleDevice {
protected:
    StaleDeviceBetweenPolls() : StaleDevice(kRarePolls) {}
};

INSTANTIATE_TEST_SUITE_P(, StaleDevice, testing::Values(Servers::One, Servers::TwoOnPostgres));
INSTANTIATE_TEST_SUITE_P(, StaleDeviceBetweenPolls, testing::Values(Servers::One, Servers::TwoOnPostgres));

TEST_P(StaleDevice, AnIdleDeviceShowsTheNewerRecordWithinFifteenSeconds) {
    const Purse saved = SaveOnB("10 3");
    ASSERT_EQ(saved.gems, start.gems - 3);
    party.WaitUntil([&] { return a.Reads(kNotice); }, "the notice on the idle device", 15);
    const MatchStatus shown = a.Status();
    EXPECT_EQ(std::pair(shown.coins, shown.gems), std::pair(saved.coins, saved.gems));
    a.Do("await-tap buttonOK");
    party.WaitUntil([&] { return Digits(a.Do("text textCoins")) == saved.coins; }, "the coins in the top bar", 5);
    EXPECT_EQ(Digits(a.Do("text textGems")), saved.gems);
    // What it took up is the stored record now, and it is not told twice.
    party.Wait(8);
    EXPECT_FALSE(a.Reads(kNotice));
    EXPECT_FALSE(b.Reads(kNotice));
    a.Do("spend 1");
    AwaitStoredCoins(saved.coins - 1);
}

// Play on the older record takes up the newer one first, and the stake is chosen again on it.
TEST_P(StaleDeviceBetweenPolls, PlayOnAnOlderRecordTakesUpTheNewerOneBeforeAnyStake) {
    const Purse saved = SaveOnB("10");
    TapPlay();
    party.WaitUntil([&] { return a.Reads(kNotice); }, "the notice", 5);
    EXPECT_FALSE(a.Status().isInRoom);
    EXPECT_EQ(a.Status().coins, saved.coins);
    a.Do("await-tap buttonOK");
    a.Do("await-tap buttonPlayRoom#0");
    party.WaitUntil([&] { return a.Status().isPlaying; }, "the match", 30);
    const int fee = a.Status().entryFee;
    ASSERT_GT(fee, 0);
    AwaitStoredCoins(saved.coins - fee);
    PlayToTheResult({saved.coins - fee, saved.gems});
}

// The save that carries the fee is refused, since B has saved since A last looked: the fee is paid once more, on the
// record taken up, and the notice waits for the result.
TEST_P(StaleDeviceBetweenPolls, AFeeWhoseSaveIsRefusedIsPaidOnTheRecordTakenUp) {
    Search();
    const Purse saved = SaveOnB("10");
    party.WaitUntil([&] { return a.Status().isPlaying; }, "the match", 30);
    const int fee = a.Status().entryFee;
    ASSERT_GT(fee, 0);
    AwaitStoredCoins(saved.coins - fee);
    EXPECT_EQ(a.Status().coins, saved.coins - fee);
    EXPECT_FALSE(a.Reads(kNotice)) << "over the match";
    PlayToTheResult({saved.coins - fee, saved.gems});
    party.WaitUntil([&] { return a.Reads(kNotice); }, "the notice with the result", 10);
}

// The record taken up cannot pay the fee: the match is left before anything is booked, and the player is told.
TEST_P(StaleDeviceBetweenPolls, AMatchThatTheRecordTakenUpCannotPayIsCalledOff) {
    Search();
    const Purse saved = SaveOnB(std::to_string(start.coins - 50));
    ASSERT_EQ(saved.coins, 50);
    party.WaitUntil([&] { return a.Reads(kNotice); }, "the notice in the menu", 40);
    EXPECT_FALSE(a.Status().isPlaying);
    a.Do("await-tap buttonOK");
    party.WaitUntil([&] { return a.Reads("Not Enough Coins"); }, "the lack of coins", 5);
    a.Do("await-tap buttonOK");
    party.WaitUntil([&] { return a.Status().isIdleInMenu; }, "the menu", 5);
    EXPECT_EQ(Stored().coins, 50);
    EXPECT_EQ(a.Status().coins, 50);
    EXPECT_EQ(a.Status().totalGames, before.totalGames);
    EXPECT_FALSE(a.Status().hasSavedRoom);
}

}  // namespace
}  // namespace support
