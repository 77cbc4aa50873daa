/*
 * Runs several games in lockstep against one server. A command goes out to every running player
 * before the first answer is read, so the processes work at the same time, and the next command
 * waits until all have answered. Time passes as rounds of short waits, and the longer waits test
 * their condition between those rounds.
 */
#include "player/Party.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace support {

Party::Party(std::string database, float pollSeconds)
    : server({.ports = {0, 0, 0},
              .database = database.empty() ? folder / "server.sqlite" : std::move(database),
              .pollSeconds = pollSeconds}) {}

RemotePlayer& Party::Add(std::vector<std::string> options) {
    // Adds an option only if the caller has not named it, so the caller's own value wins.
    const auto preset = [&](const std::string& option, const std::string& value) {
        if (!std::ranges::count(options, option)) options.insert(options.end(), {option, value});
    };
    // The first player gets seed 1 and the folder "player1", the second seed 2 and "player2", so
    // no two share data by default.
    const std::string number = std::to_string(players.size() + 1);
    preset("--server", fmt::format("127.0.0.1:{}", ServerPort()));
    preset("--data-dir", folder / ("player" + number));
    preset("--seed", number);
    // A deque keeps references to its elements valid as it grows at the end, so callers may hold
    // on to players they added earlier.
    return players.emplace_back(std::move(options));
}

void Party::DoAll(const std::string& command) {
    for (RemotePlayer& player : players) {
        if (player.IsRunning()) player.Send(command);
    }
    for (RemotePlayer& player : players) {
        if (player.IsRunning()) player.Receive();
    }
}

void Party::Wait(double seconds) {
    // One second is five rounds of 0.2. The count is rounded, so less than half a step lets no
    // time pass.
    for (long steps = std::lround(seconds / kStepSeconds); steps > 0; --steps)
        DoAll(fmt::format("wait {}", kStepSeconds));
}

void Party::WaitUntil(const std::function<bool()>& condition, std::string_view what, double limitSeconds) {
    // The condition is tested before the limit, so one that holds already costs no time, and one
    // that comes true in the last round still counts.
    for (double waited = 0; !condition(); waited += kStepSeconds) {
        if (waited >= limitSeconds) throw std::runtime_error(fmt::format("gave up waiting for {}{}", what, Describe()));
        Wait(kStepSeconds);
    }
}

std::string Party::Describe() {
    std::string text;
    for (RemotePlayer& player : players) {
        if (player.IsRunning()) text += fmt::format("\n{}\nvisible: {}", player.Do("status"), player.Do("visible"));
    }
    return text;
}

void Party::Until(RemotePlayer& player, const std::string& name, double limitSeconds) {
    WaitUntil([&] { return player.Sees(name); }, name, limitSeconds);
}

void Party::TapWhenReady(RemotePlayer& player, const std::string& name, double limitSeconds) {
    WaitUntil([&] { return player.CanTap(name); }, name + " to take a tap", limitSeconds);
    player.Do("await-tap " + name);
}

void Party::PlayUntil(const std::function<bool()>& condition, std::string_view what, double limitSeconds) {
    // The shot comes after the test, so nobody shoots once the condition holds. `WaitUntil` moves
    // the clocks between two calls.
    const auto checkAndPlay = [&] {
        if (condition()) return true;
        DoAll("shoot");
        return false;
    };
    WaitUntil(checkAndPlay, what, limitSeconds);
}

void Party::PlayToTheEnd() {
    const auto isPlaying = [](RemotePlayer& player) { return player.IsRunning() && player.Status().isPlaying; };
    PlayUntil([&] { return std::ranges::none_of(players, isPlaying); }, "the end of the match");
}

}  // namespace support
