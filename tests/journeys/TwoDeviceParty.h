#pragma once

// One account on two devices, each the real game in a process of its own, on one server or on two that share a
// database.

#include <filesystem>
#include <optional>
#include <ostream>

#include <gmock/gmock.h>

#include "base/Json.h"
#include "player/Party.h"
#include "server/storage/Sql.h"
#include "server_support/ScratchDatabase.h"

namespace support {

inline constexpr const char* kAnotherDeviceNotice = "Progress From Another Device";

struct Purse {
    int coins = 0;
    int gems = 0;
};
BOOST_DESCRIBE_STRUCT(Purse, (), (coins, gems))

enum class Servers { One, TwoOnPostgres };

inline void PrintTo(Servers servers, std::ostream* out) {
    *out << (servers == Servers::One ? "OneServer" : "TwoServersOnPostgres");
}

/// A is the first device and B the second, which is on a server of its own when there are two: the server program,
/// sharing the first one's database.
class TwoDeviceParty : public testing::TestWithParam<Servers> {
protected:
    explicit TwoDeviceParty(float pollSeconds) : pollSeconds(pollSeconds) {}

    std::string DatabaseLocation() const { return database ? database->Location() : party.folder / "server.sqlite"; }

    /// What the server holds.
    Purse Stored() {
        server::Sql sql(DatabaseLocation());
        return base::FromJson<Purse>(sql.Value<std::string>("SELECT attachment FROM player_data").value());
    }

    void AwaitStoredCoins(int coins) {
        party.WaitUntil([&] { return Stored().coins == coins; }, fmt::format("{} coins on the server", coins), 10);
    }

    const float pollSeconds;
    std::optional<test::ScratchDatabase> database =
        GetParam() == Servers::One ? std::nullopt : std::optional<test::ScratchDatabase>(test::Engine::Postgres);
    Party party{database ? database->Location() : std::string(), pollSeconds};
    std::optional<test::ChildProcess> other;
    RemotePlayer& a = party.Add();
    RemotePlayer& b = AddSecond();

private:
    RemotePlayer& AddSecond() {
        if (GetParam() == Servers::One) return party.Add();
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tovenmark-server");
        other.emplace(
            std::vector<std::string>{program, "--port=0", "--report-port=0", "--time-port=0",
                                     fmt::format("--poll-seconds={}", pollSeconds), "--database", DatabaseLocation()},
            party.folder / "other-server.log");
        return party.Add({"--server", fmt::format("127.0.0.1:{}", test::AwaitGamePort(*other))});
    }
};

}  // namespace support
