/*
 * Checks the text catalogues against one another and against the places that name their terms.
 * TextsOf loads one catalogue as a map, and the English map is the yardstick for the rest. The
 * three ExpectTerms helpers look through source text, the bodies of functions and constants, and
 * JSON assets, and report a literal that is not an English term. They find literals in the sources
 * with regular expressions, not with a parser, so the patterns decide what is covered. The
 * remaining tests run the PO parser on small inputs and Catalogues on a scratch folder.
 */
#include <filesystem>
#include <functional>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>

#include "base/Files.h"
#include "base/Json.h"
#include "platform/device/Catalogues.h"
#include "platform/device/FilePreferences.h"
#include "platform/device/PoFile.h"
#include "server_support/ScratchFolder.h"

namespace platform {
namespace {

using Texts = std::map<std::string, std::string>;

// emplace leaves an existing entry alone and returns it, so a term repeated with the same text
// passes, and one repeated with another text fails while the first text is kept.
Texts TextsOf(std::string_view code) {
    Texts texts;
    for (const auto& [term, text] : ReadCatalogue(code)) {
        EXPECT_EQ(texts.emplace(term, text).first->second, text) << code << " defines \"" << term << "\" twice";
    }
    return texts;
}

// Being a set, the result ignores order and repeats: "{0} of {1}" and "{1}: {0}, {0}" both give
// {0} and {1}, so a translation may reorder them.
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
            // The search resumes one character on, whether or not the rest matched, so an opening
            // inside the arguments of another is found too.
            for (size_t at = source.find(opening); at != std::string::npos; at = source.find(opening, at + 1)) {
                std::cmatch match;
                // match_continuous ties the match to the character right after the opening;
                // without it the search would run on to some later literal in the file.
                if (!std::regex_search(&source[at + opening.size()], match, rest,
                                       std::regex_constants::match_continuous))
                    continue;
                for (size_t group = 1; group < match.size(); ++group) {
                    // The group still has its quotes, so reading it as JSON strips them and
                    // resolves the escapes. A literal that JSON cannot read becomes the empty
                    // term, which passes.
                    const std::string term = base::TryFromJson<std::string>(match.str(group)).value_or("");
                    EXPECT_TRUE(term.empty() || english.contains(term))
                        << '"' << term << "\" in " << file.path().filename() << " is not in assets/text";
                }
            }
        }
    }
}

/// Each match of a file's definitions opens a block in braces or a statement up to its semicolon. Expects the literals
/// in it that `literal` matches to be terms.
void ExpectTermsWithin(const std::function<std::vector<std::regex>(const std::string&)>& definitions,
                       const std::regex& literal) {
    const Texts english = TextsOf("en");
    for (const auto& file : std::filesystem::recursive_directory_iterator(TOVENMARK_SOURCE_DIR "/src")) {
        if (!file.is_regular_file()) continue;
        const std::string source = base::ReadFile(file.path()).value();
        // The patterns are made anew for each file, because a caller may derive them from the
        // source itself.
        for (const std::regex& definition : definitions(source)) {
            for (std::sregex_iterator found(source.begin(), source.end(), definition), end; found != end; ++found) {
                const size_t first = static_cast<size_t>(found->position() + found->length());
                // The last character matched decides how the block ends. After "{" the depth runs
                // 1, 2, 1, 0 over "a { b } c }" and the scan stops at the outer brace. After "="
                // it starts at 0 and stops at the semicolon, or at the brace that closes an
                // initializer list.
                int depth = source[first - 1] == '{' ? 1 : 0;
                size_t at = first;
                for (; at < source.size() && (depth > 0 || source[at] != ';'); ++at) {
                    if (source[at] == '{') ++depth;
                    if (source[at] == '}' && --depth == 0) break;
                }
                const std::string block = source.substr(first, at - first);
                for (std::sregex_iterator each(block.begin(), block.end(), literal), none; each != none; ++each) {
                    const std::string term = base::TryFromJson<std::string>((*each)[1].str()).value_or("");
                    EXPECT_TRUE(term.empty() || english.contains(term))
                        << '"' << term << "\" in " << file.path().filename() << " is not in assets/text";
                }
            }
        }
    }
}

/// Expects the texts under these keys of a data file to be terms. A key may name the list or object that holds it,
/// as "strikerInfos/name".
void ExpectTermsInData(const std::string& asset, const std::set<std::string>& keys) {
    const Texts english = TextsOf("en");
    // A lambda cannot name itself, so it is handed itself as `self`. For {"strikerInfos":
    // [{"name": "X"}]} the list is visited with the key "strikerInfos", and "X" with the parent
    // "strikerInfos" and the key "name", which together match "strikerInfos/name".
    const auto walk = [&](const auto& self, const nlohmann::json& value, const std::string& parent,
                          const std::string& key) -> void {
        if (value.is_object()) {
            for (const auto& [name, item] : value.items()) self(self, item, key, name);
        } else if (value.is_array()) {
            // Items keep the parent and key of their list, so each string in a list under "chats"
            // counts as a text of "chats".
            for (const auto& item : value) self(self, item, parent, key);
        } else if (value.is_string() && (keys.contains(key) || keys.contains(parent + '/' + key))) {
            const std::string term = value.get<std::string>();
            EXPECT_TRUE(term.empty() || english.contains(term))
                << '"' << term << "\" in " << asset << " is not in assets/text";
        }
    };
    walk(walk, nlohmann::json::parse(base::ReadAsset(asset)), "", "");
}

TEST(PoFile, JoinsContinuedLinesAndRejectsWhatItCannotRead) {
    // The header, whose msgid is empty, yields no entry. The text of "a" starts empty and is
    // joined from the two lines after it, and neither the CRLF nor the missing last line end
    // matters.
    const auto entries =
        ParsePo("msgid \"\"\nmsgstr \"header\"\n\n# note\nmsgid \"a\"\r\nmsgstr \"\"\n\"x\\n\"\n\"\\\"y\\\"\"");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].text, "x\n\"y\"");
    // In turn: a text without a term, an unclosed quote, a string with no keyword before it, and a
    // plural form.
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
    // An unknown name must leave the choice at Hindi, not reset it, which the second Catalogues
    // shows by reading the same preferences.
    first.SetLanguage("French");

    Catalogues second(preferences);
    // The filter's mark shows where it applies: a translated text gains the "!", while an unknown
    // term comes back as it was given.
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
            // operator[] adds an empty text for a missing term, so a missing translation and an
            // empty one fail alike. This is why `texts` is not const.
            EXPECT_NE(texts[term], "") << language.code << " lacks \"" << term << '"';
            EXPECT_EQ(PlaceholdersIn(texts[term]), PlaceholdersIn(text)) << language.code << " \"" << term << '"';
        }
    }
}

TEST(Catalogues, HoldEveryTermThatTheGameSpellsOut) {
    const std::string literal = R"re(\s*("(?:[^"\\]|\\.)*"))re";
    // The lookahead skips a literal that is joined to something with "+", since it is only part of
    // a term.
    ExpectTerms("assets/ui", {"term:"}, std::regex(literal + R"((?!\s*\+))"));
    ExpectTerms("src", {"GetTranslation(", "ShowMessage("}, std::regex(literal + "[,)]"));
    // This covers the second argument, after a first one that is a literal or a plain name or
    // member access.
    ExpectTerms("src", {"ShowMessage("}, std::regex(R"re(\s*(?:"[^"]*"|[\w.>-]+),)re" + literal + "[,)]"));

    // What a function that names a term gives, and the constants that are handed on for translation.
    const std::string returned = R"re(return\s*("(?:[^"\\]|\\.)*")\s*;)re";
    ExpectTermsWithin(
        [](const std::string&) { return std::vector{std::regex(R"(\w+Term\([^()]*\)\s*(?:const\s*)?\{)")}; },
        std::regex(returned));
    // For GetTranslation(kTitle) this builds a pattern that finds `constexpr std::string_view
    // kTitle =` in the same file, and the literals up to the semicolon are checked. The literal
    // pattern loses its first three characters, the leading \s*.
    ExpectTermsWithin(
        [](const std::string& source) {
            static const std::regex kHandedOn(R"(GetTranslation\(([^;]*))");
            static const std::regex kConstant(R"(\bk[A-Z]\w*)");
            std::vector<std::regex> definitions;
            for (std::sregex_iterator call(source.begin(), source.end(), kHandedOn), end; call != end; ++call) {
                // The copy needs a name of its own, because the iterator below points into it for
                // the whole loop.
                const std::string arguments = (*call)[1];
                for (std::sregex_iterator name(arguments.begin(), arguments.end(), kConstant); name != end; ++name)
                    definitions.emplace_back(R"(\bconstexpr [^;=]*\b)" + name->str() + R"(\s*(?:=|\{))");
            }
            return definitions;
        },
        std::regex(literal.substr(3)));

    ExpectTermsInData("data/chat.json", {"chats"});
    ExpectTermsInData("data/configuration.json", {"strikerInfos/name", "puckInfos/name", "roomName"});
    ExpectTermsInData("data/chests.json", {"chestDescription"});
    ExpectTermsInData("data/tutorial.json", {"topMessage", "midMessage", "bottomMessage", "retryMessage"});
}

}  // namespace
}  // namespace platform
