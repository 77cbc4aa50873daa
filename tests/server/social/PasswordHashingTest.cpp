/*
 * Checks PasswordHashing against the server program found beside the test binary, looking at the
 * helper processes it starts. A test builds the object, asks for a hash so that a helper must be
 * running, and then inspects the helpers through test::HashingProcesses or /proc. That function
 * takes no argument and cannot tell whose helpers it lists, so the counts hold only while a single
 * PasswordHashing is alive.
 */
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
#include "server_support/HashingProcesses.h"

namespace {

using server::PasswordHashing;

const std::string kPassword = "a password of some length";

std::filesystem::path ServerProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("tovenmark-server");
}

TEST(PasswordHashing, HashesInProcessesOfItsOwnAndReplacesOneThatHasEnded) {
    PasswordHashing hashing(ServerProgram());
    // Side by side, as the sign-ins' threads ask.
    std::vector<std::string> hashes(3);
    {
        // The end of the block joins the threads, so all three hashes are written before the
        // checks read them.
        std::vector<std::jthread> threads;
        for (auto& hash : hashes) threads.emplace_back([&] { hash = hashing.Hash(kPassword); });
    }
    // One for each that asked while the others' hashes ran; a thread that began late may have found one free.
    EXPECT_THAT(test::HashingProcesses().size(), testing::AllOf(testing::Ge(1u), testing::Le(hashes.size())));
    for (const auto& hash : hashes) {
        EXPECT_THAT(hash, testing::StartsWith("$argon2id$"));
        EXPECT_TRUE(hashing.IsPassword(kPassword, hash));
        EXPECT_FALSE(hashing.IsPassword(kPassword + "!", hash));
    }
    EXPECT_NE(hashes[0], hashes[1]) << "every hash has a salt of its own";

    const std::vector<pid_t> ended = test::HashingProcesses();
    for (const pid_t helper : ended) kill(helper, SIGKILL);
    // Nothing tells the object that its helpers were killed: this call has to find out and still
    // answer rightly. Calls now come one at a time, so one new helper is enough.
    EXPECT_TRUE(hashing.IsPassword(kPassword, hashes[0]));
    EXPECT_FALSE(hashing.IsPassword("not it", hashes[0]));
    const std::vector<pid_t> now = test::HashingProcesses();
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
    // Restored only after the hash, so that the helper is started while both signals are blocked
    // and the extra file is open.
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    close(kept);

    const std::vector<pid_t> helpers = test::HashingProcesses();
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
    // Signal n is bit n - 1 of this hexadecimal mask: SIGTERM (15) and, on x86, SIGUSR1 (10), if
    // inherited, would make it end in 4200. Without such a line the last read leaves the string
    // empty, and the check fails.
    EXPECT_EQ(line, "SigBlk:\t0000000000000000");
    EXPECT_GE(getpriority(PRIO_PROCESS, static_cast<id_t>(helpers[0])), 10);
}

TEST(PasswordHashing, LeavesNoProcessBehind) {
    {
        PasswordHashing hashing(ServerProgram());
        EXPECT_FALSE(hashing.Hash(kPassword).empty());
        EXPECT_EQ(test::HashingProcesses().size(), 1u);
    }
    EXPECT_THAT(test::HashingProcesses(), testing::IsEmpty());
}

TEST(PasswordHashing, HashesOnTheCallingThreadWhereNoHelperCanStart) {
    // The first program starts but ends without serving a hash, and the second cannot be started
    // at all.
    for (const std::string program : {"/bin/true", "/no/such/program", ""}) {
        PasswordHashing hashing(program);
        const std::string hash = hashing.Hash(kPassword);
        EXPECT_TRUE(hashing.IsPassword(kPassword, hash)) << program;
        EXPECT_FALSE(hashing.IsPassword("not it", hash)) << program;
    }
    EXPECT_THAT(test::HashingProcesses(), testing::IsEmpty());
}

}  // namespace
