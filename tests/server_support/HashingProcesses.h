#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/types.h>
#include <unistd.h>

#include "server/social/PasswordHashing.h"

namespace test {

/// This process's children that hash passwords, as the server program started for a server of this process.
inline std::vector<pid_t> HashingProcesses() {
    std::vector<pid_t> found;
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
            found.push_back(std::stoi(name));
        }
    }
    return found;
}

}  // namespace test
