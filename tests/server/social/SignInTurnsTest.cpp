#include <atomic>
#include <csignal>
#include <filesystem>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "server/Server.h"
#include "server/social/PasswordHashing.h"
#include "server_support/HashingProcesses.h"
#include "server_support/ScratchDatabase.h"
#include "server_support/SocialPlayer.h"

namespace {

using namespace protocol;
using test::HttpClient;
using test::HttpReply;
using test::kSocialPassword;

void Signal(const std::vector<pid_t>& processes, int signal) {
    for (const pid_t process : processes) kill(process, signal);
}

TEST(SignInTurns, ACrowdWhoseAllowancesCameBackWhileItWaitedStillGoesBehindANewcomer) {
    test::ScratchDatabase database{test::Engine::Sqlite};
    server::Server server(
        {.ports = {0, 0, 0},
         .database = database.Location(),
         .signInThreads = 1,
         .hashingProgram =
             std::filesystem::read_symlink("/proc/self/exe").replace_filename("tovenmark-server").string()});
    const std::uint16_t port = server.Ports().game;
    // Its account starts the one hashing process, which is then stopped: nothing is served while the crowd fills every
    // place.
    test::SocialPlayer asha{port, "Asha"};
    const std::vector<pid_t> hashing = test::HashingProcesses();
    ASSERT_EQ(hashing.size(), 1u);
    Signal(hashing, SIGSTOP);

    // More addresses than the places that are kept, each with one attempt waiting and one more refused beside it.
    constexpr int kAddresses = 280;
    const auto from = [port](int address) {
        return HttpClient(port, fmt::format("127.0.{}.{}", 1 + address / 200, 1 + address % 200));
    };
    std::atomic<int> refused = 0;
    std::vector<std::jthread> crowd;
    for (int address = 0; address < kAddresses; ++address) {
        crowd.emplace_back([&, address] {
            // A name that has no account, so that its turn costs no hash once it comes.
            const HttpReply reply = from(address).Try(SocialSignIn{fmt::format("crowd {}", address), kSocialPassword});
            if (reply.Code() == ErrorCode::Busy) ++refused;
        });
    }
    // Those that found no place are answered at once: all but the 256 addresses kept waiting and the 3 attempts taken
    // into service, one hashing and two read ahead.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (refused < kAddresses - 256 - 3 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    for (int address = 0; address < kAddresses; ++address) {
        EXPECT_EQ(from(address).Try(SocialSignIn{fmt::format("crowd {}", address), kSocialPassword}).Code(),
                  ErrorCode::Busy);
    }
    // Long enough for each address to earn back the two attempts of its allowance, not what it has asked.
    std::this_thread::sleep_for(std::chrono::seconds(5));

    // The owner from an address of their own, as the game does: once more after a refusal for a busy server. The
    // hashing goes on only after both tries, so that no place comes free meanwhile.
    HttpClient owner = from(kAddresses + 10);
    std::jthread resume([&] {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        Signal(hashing, SIGCONT);
    });
    HttpReply honest = owner.Try(SocialSignIn{"Asha", kSocialPassword});
    if (honest.status != 200 && honest.Code() == ErrorCode::Busy) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        honest = owner.Try(SocialSignIn{"Asha", kSocialPassword});
    }
    EXPECT_EQ(honest.status, 200u) << honest.body;
    resume.join();
    Signal(hashing, SIGCONT);
}

}  // namespace
