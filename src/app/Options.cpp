/*
 * Turns the command line into an Options value, and finds the folder that a profile lives in.
 * ParseOptions has AddOptions register every option against one Options object, which the parser
 * then fills in. A check returns an empty text for a good value and the complaint for a bad one,
 * which ends the program.
 */
#include "app/Options.h"

#include <QStandardPaths>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <regex>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "base/Product.h"

namespace app {

std::string Options::ProfileFolder() const {
    namespace fs = std::filesystem;
    const std::string userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
    // A given folder replaces both parts of the default: --data-dir /tmp/a with the profile
    // "default" gives /tmp/a/default.
    const fs::path folder = (dataDir.empty() ? fs::path(userData) / "tovenmark" : fs::path(dataDir)) / profile;
    // True only when the folder was made just now, so a new one is closed to other users and an
    // existing one keeps its permissions.
    if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
    return fs::absolute(folder);
}

namespace {

constexpr int kLeastSide = 180;
constexpr int kMostSide = 4320;

/// A width and a height, as WIDTHxHEIGHT, each within the sides that a window may have.
std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    std::smatch parts;
    // Five digits at most keep std::stoi within range. 540x960 passes, while 540x100 matches here
    // but fails below, as 100 is under 180.
    if (!std::regex_match(text, parts, std::regex(R"((\d{1,5})x(\d{1,5}))"))) return std::nullopt;
    const std::pair size{std::stoi(parts[1]), std::stoi(parts[2])};
    const auto fits = [](int side) { return side >= kLeastSide && side <= kMostSide; };
    if (!fits(size.first) || !fits(size.second)) return std::nullopt;
    return size;
}

}  // namespace

void AddOptions(CLI::App& commandLine, Options& options) {
    // An empty one would quietly mean the built-in server, as from --server "$UNSET".
    commandLine.add_option("--server", options.server, "Play on this server (HOST or URL) instead of the built-in one")
        ->check([](const std::string& server) {
            const bool isBlank = std::ranges::all_of(server, [](unsigned char c) { return std::isspace(c) != 0; });
            return isBlank ? "A server may not be empty; without --server the game plays on the one built into it" : "";
        });
    commandLine.add_option("--profile", options.profile, "Keep a separate player under this name")
        ->check([](const std::string& name) {
            // The whole name must match, so no slash or dot gets in and the profile stays a single
            // folder inside the data folder.
            return std::regex_match(name, std::regex(R"([\w-]{1,40})")) ? "" : "use letters, digits, - and _";
        });
    commandLine.add_option("--data-dir", options.dataDir, "Keep the profiles in this folder");
    commandLine.add_flag("--developer", options.isDeveloper, "Show the debug panels and cheats");
    commandLine
        .add_option("--fail", options.failingStandIns,
                    "Make a stand-in fail: the store never starts, it declines payments, or no advertisement is found")
        ->check(CLI::IsMember({"store", "payments", "ads"}));
    // The check runs before this function, so ParseSize has a value to dereference here.
    commandLine
        .add_option_function<std::string>(
            "--size",
            [&options](const std::string& size) { std::tie(options.width, options.height) = *ParseSize(size); },
            "The window's size, as WIDTHxHEIGHT")
        ->check([](const std::string& size) {
            return ParseSize(size)
                       ? ""
                       : fmt::format("{} is no size: give WIDTHxHEIGHT, such as 540x960, each from {} to {}", size,
                                     kLeastSide, kMostSide);
        });
}

Options ParseOptions(int argc, char** argv) {
    Options options;
    CLI::App commandLine("Tovenmark, a game of carrom");
    commandLine.set_version_flag("--version", std::string(base::ProductVersion()));
    AddOptions(commandLine, options);
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version arrive as a ParseError too: exit prints them and returns 0, or prints
        // the mistake and returns another code.
        std::exit(commandLine.exit(error));
    }
    return options;
}

}  // namespace app
