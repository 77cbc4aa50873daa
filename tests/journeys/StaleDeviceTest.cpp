// One account on two devices, each the real game in a process of its own, on one server or on two that share a
// database: the device that has fallen behind neither makes nor loses coins, and catches up by itself.

#include <gmock/gmock.h>

#include "base/Json.h"
#include "player/Party.h"
#include "server/storage/Sql.h"
#include "server_support/ScratchDatabase.h"

namespace support {
namespace {

constexpr const char* kNotice = "Progress From Another Device";
/// Polls so far apart that the other device's save falls between the stale device's last look at the record and
/// whatever it does next.
constexpr float kRarePolls = 600;

struct Purse {
    int coins = 0;
    int gems = 0;
};
BOOST_DESCRIBE_STRUCT(Purse, (), (coins, gems))

enum class Servers { One, TwoOnPostgres };

void PrintTo(Servers servers, std::ostream* out) {
    *out << (servers == Servers::One ? "OneServer" : "TwoServersOnPostgres");
}

int Digits(const std::string& text) {
    std::string digits;
    std::ranges::copy_if(text, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    return digits.empty() ? -1 : std::stoi(digits);
}

/// A is the device that falls behind, B the one that saves meanwhile, on a server of its own when there are two.
class StaleDevice : public testing::TestWithParam<Servers> {
protected:
    explicit StaleDevice(float pollSeconds = server::ServerOptions{}.pollSeconds) : pollSeconds(pollSeconds) {
        a.Do("social Asha");
        b.Do("social Asha");
        start = Stored();
        before = a.Status();
    }

    RemotePlayer& AddSecond() {
        if (GetParam() == Servers::One) return party.Add();
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tovenmark-server");
        other.emplace(
            std::vector<std::string>{program, "--port=0", "--report-port=0", "--time-port=0",
                                     fmt::format("--poll-seconds={}", pollSeconds), "--database", DatabaseLocation()},
            party.folder / "other-server.log");
        return party.Add({"--server", fmt::format("127.0.0.1:{}", test::AwaitGamePort(*other))});
    }

    std::string DatabaseLocation() const { return database ? database->Location() : party.folder / "server.sqlite"; }

    Purse Stored() {
        server::Sql sql(DatabaseLocation());
        return base::FromJson<Purse>(sql.Value<std::string>("SELECT attachment FROM player_data").value());
    }

    void AwaitStoredCoins(int coins) {
        party.WaitUntil([&] { return Stored().coins == coins; }, fmt::format("{} coins on the server", coins), 10);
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

    const float pollSeconds;
    std::optional<test::ScratchDatabase> database =
        GetParam() == Servers::One ? std::nullopt : std::optional<test::ScratchDatabase>(test::Engine::Postgres);
    Party party{database ? database->Location() : std::string(), pollSeconds};
    std::optional<test::ChildProcess> other;
    RemotePlayer& a = party.Add();
    RemotePlayer& b = AddSecond();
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
