#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// The clients of the long run: each function plays its part on the thread that calls it until `stopping` is set.

namespace week {

struct Ports {
    std::uint16_t game = 0;
    std::uint16_t reports = 0;
};

/// Times in milliseconds, gathered by many threads and taken by the sampler.
class Latencies {
public:
    void Add(std::chrono::steady_clock::duration time);
    std::vector<float> Take();

private:
    std::mutex lock;
    std::vector<float> values;
};

struct Figures {
    std::atomic<bool> stopping = false;
    std::atomic<long> roomSessions = 0;
    std::atomic<long> calls = 0;
    std::atomic<long> friendSessions = 0;
    std::atomic<long> challenges = 0;
    std::atomic<long> guests = 0;
    std::atomic<long> logins = 0;
    std::atomic<long> saves = 0;
    std::atomic<long> reports = 0;
    std::atomic<long> refusedReports = 0;
    std::atomic<long> errors = 0;
    /// Of the probe, which does one of each at a time on a server that the load keeps busy.
    Latencies probeLogin;
    Latencies probeSave;
    Latencies probeRelay;
    /// Of the load itself.
    Latencies login;
    Latencies save;
    Latencies welcome;
    Latencies friendsSignIn;
    Latencies challenge;

    /// Counts a failure and keeps the first few for the log.
    void Fail(const std::exception& error);
    std::vector<std::string> TakeFailures();

private:
    std::mutex failureLock;
    std::vector<std::string> failures;
};

/// The players of one two-player room, on `from`: log in, enter, each call the other once a second and ping as the game
/// does, leave after a minute to three, and again.
void PlayRooms(const Ports& ports, int pair, const std::string& from, Figures& figures);

struct Friend {
    std::string name;
    std::string accessToken;
    std::string socialId;
};

/// Two new social accounts, from `from`, who have invited each other.
std::pair<Friend, Friend> MakeFriends(const Ports& ports, int pair, const std::string& from);

/// The two on the friends socket, from `from`: they sign in, challenge each other every minute or two, and sign in
/// again every five to ten minutes.
void PlayFriends(const Ports& ports, int pair, const std::string& from, const std::pair<Friend, Friend>& friends,
                 Figures& figures);

/// New guests, one after another, each logging in and then saving a 4 KB record nine times, a request every `gap`.
void LogInAndSave(const Ports& ports, int thread, const std::string& from, std::chrono::milliseconds gap,
                  Figures& figures);

/// Reports of about 3.9 KB, `perSecond` of them from `from`.
void Report(const Ports& ports, const std::string& from, double perSecond, Figures& figures);

/// Once a second: a login, a save and five calls through a room, each timed alone.
void Probe(const Ports& ports, Figures& figures);

}  // namespace week
