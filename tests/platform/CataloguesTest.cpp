#include <filesystem>
#include <regex>
#include <set>

#include "base/Files.h"
#include "base/Json.h"
#include "platform/device/Catalogues.h"
#include "platform/device/FilePreferences.h"
#include "platform/device/PoFile.h"
#include "server_support/ScratchFolder.h"

namespace platform {
namespace {

using Texts = std::map<std::string, std::string>;

Texts TextsOf(std::string_view code) {
    Texts texts;
    for (const auto& [term, text] : ReadCatalogue(code)) {
        EXPECT_EQ(texts.emplace(term, text).first->second, text) << code << " defines \"" << term << "\" twice";
    }
    return texts;
}

std::set<std::string> PlaceholdersIn(const std::string& text) {
    static const std::regex kPlaceholder(R"(\{\w*\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), {}};
}

/// Expects each quoted group of each match, in the files under a folder of the project, to be a term.
void ExpectTerms(const std::string& folder, const std::vector<std::string>& openings, const std::regex& rest) {
    const Texts english = TextsOf("en");
    for (const auto& file : std::filesystem::recursive_directory_iterator(TOVENMARK_SOURCE_DIR "/" + folder)) {
        if (!file.is_regular_file()) continue;
        const std::string source = base::ReadFile(file.path()).value();
        for (const std::string& opening : openings) {
            for (size_t at = source.find(opening); at != std::string::npos; at = source.find(opening, at + 1)) {
                std::cmatch match;
                if (!std::regex_search(&source[at + opening.size()], match, rest,
                                       std::regex_constants::match_continuous))
                    continue;
                for (size_t group = 1; group < match.size(); ++group) {
                    const std::string term = base::TryFromJson<std::string>(match.str(group)).value_or("");
                    EXPECT_TRUE(term.empty() || english.contains(term))
                        << '"' << term << "\" in " << file.path().filename() << " is not in assets/text";
                }
            }
        }
    }
}

TEST(PoFile, JoinsContinuedLinesAndRejectsWhatItCannotRead) {
    const auto entries =
        ParsePo("msgid \"\"\nmsgstr \"header\"\n\n# note\nmsgid \"a\"\r\nmsgstr \"\"\n\"x\\n\"\n\"\\\"y\\\"\"");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].text, "x\n\"y\"");
    for (const char* broken : {"msgstr \"a\"", "msgid \"a", "\"a\"", "msgid \"a\"\nmsgid_plural \"b\""}) {
        EXPECT_THROW(ParsePo(broken), std::runtime_error) << broken;
    }
}

TEST(Catalogues, KeepsTheLanguageAcrossRunsAndIgnoresUnknownNames) {
    const test::ScratchFolder folder;
    FilePreferences preferences(folder.Path());
    Catalogues first(preferences);
    EXPECT_EQ(first.Translate("OK"), "OK");
    first.SetLanguage("Hindi");
    first.SetLanguage("French");

    Catalogues second(preferences);
    second.SetTextFilter([](std::string text) { return text + "!"; });
    EXPECT_EQ(second.CurrentLanguageCode(), "hi");
    EXPECT_EQ(second.Translate("OK"), "ठीक है!");
    EXPECT_EQ(second.Translate("No such term"), "No such term");
}

TEST(Catalogues, AllLanguagesHaveTheSameTermsAndPlaceholders) {
    Texts english = TextsOf("en");
    for (const auto& language : Catalogues::kLanguages) {
        Texts texts = TextsOf(language.code);
        for (const auto& [term, text] : texts) EXPECT_TRUE(english.contains(term)) << "en lacks \"" << term << '"';
        for (const auto& [term, text] : english) {
            EXPECT_NE(texts[term], "") << language.code << " lacks \"" << term << '"';
            EXPECT_EQ(PlaceholdersIn(texts[term]), PlaceholdersIn(text)) << language.code << " \"" << term << '"';
        }
    }
}

TEST(Catalogues, HoldEveryTermThatTheGameSpellsOut) {
    const std::string literal = R"re(\s*("(?:[^"\\]|\\.)*"))re";
    ExpectTerms("assets/ui", {"term:"}, std::regex(literal + R"((?!\s*\+))"));
    ExpectTerms("src", {"GetTranslation(", "ShowMessage("}, std::regex(literal + "[,)]"));
    ExpectTerms("src", {"ShowMessage("}, std::regex(R"re(\s*(?:"[^"]*"|[\w.>-]+),)re" + literal + "[,)]"));

    const Texts english = TextsOf("en");
    const auto chat =
        base::FromJson<std::map<std::string, std::vector<std::string>>>(base::ReadAsset("data/chat.json"));
    for (const std::string& line : chat.at("chats")) EXPECT_TRUE(english.contains(line)) << line;
}

}  // namespace
}  // namespace platform
