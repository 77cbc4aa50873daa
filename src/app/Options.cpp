#include "app/Options.h"

#include <QStandardPaths>
#include <filesystem>
#include <regex>

#include <CLI/CLI.hpp>

#include "base/Product.h"

namespace app {

std::string Options::ProfileFolder() const {
    namespace fs = std::filesystem;
    const std::string userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
    const fs::path folder = (dataDir.empty() ? fs::path(userData) / "tovenmark" : fs::path(dataDir)) / profile;
    if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
    return fs::absolute(folder);
}

void AddOptions(CLI::App& commandLine, Options& options) {
    commandLine.add_option("--server", options.server, "Play on this server (HOST or URL) instead of the built-in one");
    commandLine.add_option("--profile", options.profile, "Keep a separate player under this name")
        ->check([](const std::string& name) {
            return std::regex_match(name, std::regex(R"([\w-]{1,40})")) ? "" : "use letters, digits, - and _";
        });
    commandLine.add_option("--data-dir", options.dataDir, "Keep the profiles in this folder");
    commandLine.add_flag("--developer", options.isDeveloper, "Show the debug panels and cheats");
    commandLine
        .add_option("--fail", options.failingStandIns,
                    "Make a stand-in fail: the store never starts, it declines payments, or no advertisement is found")
        ->check(CLI::IsMember({"store", "payments", "ads"}));
    commandLine
        .add_option_function<std::pair<int, int>>(
            "--size", [&options](std::pair<int, int> size) { std::tie(options.width, options.height) = size; },
            "The window's size, as WIDTHxHEIGHT")
        ->delimiter('x')
        ->check(CLI::Range(180, 4320));
}

Options ParseOptions(int argc, char** argv) {
    Options options;
    CLI::App commandLine("Tovenmark, a game of carrom");
    commandLine.set_version_flag("--version", std::string(base::ProductVersion()));
    AddOptions(commandLine, options);
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        std::exit(commandLine.exit(error));
    }
    return options;
}

}  // namespace app
