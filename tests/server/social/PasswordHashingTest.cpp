#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include "server/social/PasswordHashing.h"

namespace {

using server::PasswordHashing;

const std::string kPassword = "a password of some length";

std::filesystem::path ServerProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("tovenmark-server");
}

/// This process's children that hash passwords.
std::vector<pid_t> Helpers() {
    std::vector<pid_t> helpers;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream status(entry.path() / "stat");
        std::string stat;
        std::getline(status, stat);
        // The parent's id follows the state, after the command's name in brackets.
        const size_t afterName = stat.rfind(')');
        if (afterName == std::string::npos) continue;
        std::istringstream fields(stat.substr(afterName + 2));
        char state = 0;
        pid_t parent = 0;
        fields >> state >> parent;
        std::ifstream commandLine(entry.path() / "cmdline");
        const std::string command{std::istreambuf_iterator<char>(commandLine), {}};
        if (parent == getpid() && command.find(server::kHashPasswordsArgument) != std::string::npos) {
            helpers.push_back(std::stoi(name));
        }
    }
    return helpers;
}

TEST(PasswordHashing, HashesInProcessesOfItsOwnAndReplacesOneThatHasEnded) {
    PasswordHashing hashing(ServerProgram());
    // Side by side, as the sign-ins' threads ask.
    std::vector<std::string> hashes(3);
    {
        std::vector<std::jthread> threads;
        for (auto& hash : hashes) threads.emplace_back([&] { hash = hashing.Hash(kPassword); });
    }
    EXPECT_EQ(Helpers().size(), hashes.size());
    for (const auto& hash : hashes) {
        EXPECT_THAT(hash, testing::StartsWith("$argon2id$"));
        EXPECT_TRUE(hashing.IsPassword(kPassword, hash));
        EXPECT_FALSE(hashing.IsPassword(kPassword + "!", hash));
    }
    EXPECT_NE(hashes[0], hashes[1]) << "every hash has a salt of its own";

    const std::vector<pid_t> ended = Helpers();
    for (const pid_t helper : ended) kill(helper, SIGKILL);
    EXPECT_TRUE(hashing.IsPassword(kPassword, hashes[0]));
    EXPECT_FALSE(hashing.IsPassword("not it", hashes[0]));
    const std::vector<pid_t> now = Helpers();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_THAT(ended, testing::Not(testing::Contains(now[0])));
}

TEST(PasswordHashing, AHelperHoldsNothingOfTheServersButItsSocketAndBlocksNoSignal) {
    // As in the server, whose threads block the signals that it waits for, and whose players' connections are files
    // that a program it starts would keep open unless it closes them.
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGTERM);
    sigaddset(&blocked, SIGUSR1);
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &blocked, &before);
    const int kept = open("/dev/null", O_RDONLY);
    ASSERT_GE(kept, 0);
    PasswordHashing hashing(ServerProgram());
    EXPECT_FALSE(hashing.Hash(kPassword).empty());
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    close(kept);

    const std::vector<pid_t> helpers = Helpers();
    ASSERT_EQ(helpers.size(), 1u);
    const auto folder = std::filesystem::path("/proc") / std::to_string(helpers[0]);
    std::set<int> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "fd")) {
        files.insert(std::stoi(entry.path().filename().string()));
    }
    // Its socket, and whichever of the standard three the server has.
    EXPECT_TRUE(files.contains(3));
    EXPECT_THAT(files, testing::Each(testing::Le(3)));
    std::ifstream status(folder / "status");
    std::string line;
    while (std::getline(status, line) && !line.starts_with("SigBlk:")) {
    }
    EXPECT_EQ(line, "SigBlk:\t0000000000000000");
    EXPECT_GE(getpriority(PRIO_PROCESS, static_cast<id_t>(helpers[0])), 10);
}

TEST(PasswordHashing, LeavesNoProcessBehind) {
    {
        PasswordHashing hashing(ServerProgram());
        EXPECT_FALSE(hashing.Hash(kPassword).empty());
        EXPECT_EQ(Helpers().size(), 1u);
    }
    EXPECT_THAT(Helpers(), testing::IsEmpty());
}

TEST(PasswordHashing, HashesOnTheCallingThreadWhereNoHelperCanStart) {
    for (const std::string program : {"/bin/true", "/no/such/program", ""}) {
        PasswordHashing hashing(program);
        const std::string hash = hashing.Hash(kPassword);
        EXPECT_TRUE(hashing.IsPassword(kPassword, hash)) << program;
        EXPECT_FALSE(hashing.IsPassword("not it", hash)) << program;
    }
    EXPECT_THAT(Helpers(), testing::IsEmpty());
}

}  // namespace
