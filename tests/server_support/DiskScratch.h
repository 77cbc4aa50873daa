#pragma once

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <pthread.h>

namespace test {

/// The system's folder for temporary files that are kept on a disk: TMPDIR where it is set, and otherwise /var/tmp,
/// since /tmp may be held in memory, where a durable save costs nothing.
inline std::filesystem::path DiskTemporaryFolder() {
    const char* chosen = std::getenv("TMPDIR");
    return chosen != nullptr && *chosen != '\0' ? std::filesystem::path(chosen) : std::filesystem::path("/var/tmp");
}

/// Lets SIGTERM and SIGINT end the program only once `folder` is gone. Must come before the first thread, which
/// inherits the mask; the signals are taken on a thread of their own, and the program then ends as the signal would
/// have ended it. A server that runs in the folder is left running until then, since its end would end the program's
/// other threads too, in the middle of the removal: it writes to files that are gone, and makes none.
inline void RemoveWhenStopped(std::string folder) {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::thread([folder = std::move(folder), signals] {
        int received = SIGTERM;
        sigwait(&signals, &received);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        std::signal(received, SIG_DFL);
        pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
        raise(received);
    }).detach();
}

}  // namespace test
