#pragma once

#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace app {

struct Options {
    /// A host or URL; empty for the server that runs inside the game.
    std::string server;
    std::string profile = "default";
    /// Empty for the user's data folder.
    std::string dataDir;
    bool isDeveloper = false;
    /// Stand-ins that fail from the start, for trying the game's answers: "store", "payments" or "ads".
    std::vector<std::string> failingStandIns;
    int width = 540;
    int height = 960;

    /// Creates the folder if need be.
    std::string ProfileFolder() const;
};

void AddOptions(CLI::App& commandLine, Options& options);

/// Prints the help or the mistake and exits when the command line asks for nothing else.
Options ParseOptions(int argc, char** argv);

}  // namespace app
