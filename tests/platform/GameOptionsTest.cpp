/*
 * Passes words through AddOptions and the CLI11 parser, then checks the resulting Options or the
 * wording of the error.
 */
#include <CLI/CLI.hpp>
#include <gmock/gmock.h>

#include "app/Options.h"

namespace app {
namespace {

using testing::HasSubstr;

/// The words after the program's name, parsed as the game parses them.
Options Parsed(std::vector<std::string> words) {
    CLI::App commandLine;
    Options options;
    AddOptions(commandLine, options);
    // CLI11 takes the words from the back of the vector, so they must be reversed; otherwise
    // "720x1280" would come before "--size".
    std::ranges::reverse(words);
    commandLine.parse(words);
    return options;
}

TEST(GameOptions, TakesASizeAsWidthByHeight) {
    const Options options = Parsed({"--size", "720x1280"});
    EXPECT_EQ(options.width, 720);
    EXPECT_EQ(options.height, 1280);
}

TEST(GameOptions, RefusesAnEmptyServerAndASizeThatIsNotWidthByHeightInWordsThatSayWhatToGive) {
    const std::pair<std::vector<std::string>, std::string> refusals[] = {
        // Without them, the game would quietly play on the server inside it.
        {{"--server", ""}, "A server may not be empty; without --server the game plays on the one built into it"},
        {{"--server", " \t"}, "A server may not be empty"},
        {{"--size", "540"}, "540 is no size: give WIDTHxHEIGHT, such as 540x960, each from 180 to 4320"},
        {{"--size", "540", "960"}, "540 is no size"},
        {{"--size", "100x960"}, "100x960 is no size"},
        {{"--size", "540x9600"}, "540x9600 is no size"},
        {{"--size", "540x960x2"}, "540x960x2 is no size"},
    };
    // Each complaint need only be part of the message, so most rows give just its start. The
    // limits of 180 and 4320 hold for each side: 100x960 fails on its width and 540x9600 on its
    // height.
    for (const auto& [words, complaint] : refusals) {
        try {
            Parsed(words);
            ADD_FAILURE() << words.back() << " was taken";
        } catch (const CLI::ParseError& error) {
            EXPECT_THAT(error.what(), HasSubstr(complaint));
        }
    }
}

}  // namespace
}  // namespace app
