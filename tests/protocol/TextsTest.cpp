/*
 * Checks which texts count as showable names, as plain text and as well-formed UTF-8, and how a
 * name that breaks the rules is turned into one that can be shown. Names are judged at two levels:
 * IsValidSocialName follows the strict rule for showable names in these cases, while
 * CanBeSocialName takes many names that the strict rule refuses. The lists lean on code points at
 * the edges of a range, so the neighbours of a refused range appear among the accepted names.
 */
#include <gmock/gmock.h>

#include "base/Texts.h"
#include "protocol/SocialOperations.h"

namespace {

using namespace base;
using protocol::CanBeSocialName;
using protocol::IsValidSocialName;

// The server tests show each refusal where it is made; these show what players' real names must still get through.
TEST(Texts, NamesOfEveryScriptShowAndOnlyThoseThatHideOrTurnDoNot) {
    // Joiners and direction marks are accepted between letters, as is a zero-width space. U+FDCF
    // and U+FDF0 lie just outside the noncharacters U+FDD0 to U+FDEF, whose two ends are among the
    // refused names below.
    for (const std::string_view name :
         {"GUEST_12345", "Zoë", "Zoe\u0308", "李小龙", "محمد", "שרה", "Ann-Marie", "😀😀😀", "a\u200Bb", "a\u200Db",
          "A\u200Fb", "\U0001F468\u200D\U0001F469", "\U00013000\U00013430\U00013000", "\U0010FFFD\U0010FFFD\U0010FFFD",
          "\u0915\u093F\u0928\u093E", "\uFDCF\uFDF0\uFFFD"}) {
        EXPECT_TRUE(IsShowableName(name)) << name;
        EXPECT_TRUE(IsValidSocialName(name)) << name;
    }
    // Some of these have nothing visible in them. In others one character spoils a name that does
    // have letters, such as U+2069 after an "a", a mark before "Ann", or a byte that is not UTF-8.
    for (const std::string_view name :
         {"", " ", "\u2800", "\u3164\uFFA0\u115F", "\u00AD\u034F\u180E", "\U000E0041", "\uFE0F\u2062", "a\u2069",
          "a\u202B", "a\u00A0\u0085", "\U0001BCA0\U0001BCA0\U0001BCA0", "\uFFF0\uFFF8\uFFF9\uFFFB",
          "\U00013430\U0001343F", "\u1680\u205F\u3000", "\U000E01EF\U0001D173", "Ann\xFF",
          // Marks with nothing to sit on: nonspacing, spacing and enclosing.
          "\u0301", "\u0301\u0301\u0301", "\u093FAnn", "\u20DDAnn", "\U0001E944Ann", "\U000E0100Ann", "\u200B\u0301Ann",
          " \u0301Ann",
          // Noncharacters, and separators that break the line that a name is shown on.
          "Ann\uFFFE", "Ann\uFFFF", "Ann\uFDD0", "Ann\uFDEF", "Ann\U0001FFFE", "Ann\U0010FFFF", "A\u2028B",
          "A\u2029B"}) {
        // PrintToString escapes bytes that would not be readable in the failure message.
        EXPECT_FALSE(IsShowableName(name)) << testing::PrintToString(name);
        EXPECT_FALSE(IsValidSocialName(name)) << testing::PrintToString(name);
    }
}

TEST(Texts, PlainTextIsWellFormedUtf8WithoutControlCharacters) {
    // The code points sit where the encoded length changes (U+07FF and U+0800, U+FFFF and U+10000)
    // and on both sides of the surrogates. U+2028 and U+202E are plain text here, though a name
    // may not hold them.
    for (const std::string_view text :
         {"", "Zoë \u00A0\u00FF\u0100", "\u07FF\u0800\uD7FF\uE000\uFFFF", "\U00010000\U0010FFFF", "\u2028\u202E"}) {
        EXPECT_TRUE(IsPlainText(text)) << text;
        EXPECT_TRUE(IsUtf8(text)) << text;
    }
    // Well-formed, but with a control character: a tab, U+007F, or one from U+0080 to U+009F. The
    // last puts U+0085 after a three-byte euro sign.
    for (const std::string_view text : {"\t", "a\x7F", "\u0080", "b\u009F", "\xE2\x82\xAC\xC2\x85"}) {
        EXPECT_FALSE(IsPlainText(text)) << text;
        EXPECT_TRUE(IsUtf8(text)) << text;
    }
    // Stray and cut-off bytes, overlong forms, surrogates, and what lies beyond U+10FFFF.
    for (const std::string_view text :
         {"\x85", "a\xC2", "\xE2\x82", "\xF0\x9F\x98", "\xFF", "\xFE", "\xC0\x80", "\xC1\xBF", "\xE0\x80\xAF",
          "\xE0\x9F\xBF", "\xF0\x8F\xBF\xBF", "\xED\xA0\x80", "\xED\xBF\xBF", "\xF4\x90\x80\x80", "\xF5\x80\x80\x80",
          "\xF8\x88\x80\x80\x80", "\xC2\x41", "\xE2\x28\xA1"}) {
        EXPECT_FALSE(IsUtf8(text)) << testing::PrintToString(text);
        EXPECT_FALSE(IsPlainText(text)) << testing::PrintToString(text);
    }
}

// Characters that hide or turn text are dropped, a broken byte becomes U+FFFD, and the fallback
// takes over when nothing showable is left. Marks at the start go too, since they have no letter
// to sit on, while the one after "Ann" stays.
TEST(Texts, AnotherPlayersNameShowsWithoutWhatHidesOrTurnsIt) {
    const struct {
        std::string_view name;
        std::string_view shown;
    } cases[] = {
        {"Ann\u202ELIVE", "AnnLIVE"},
        {"\u2067Ann\u2069\u202A\u202B\u202C\u202D\u2066\u2068", "Ann"},
        {"Zo\x7F\u0085\u009F\x01\të", "Zoë"},
        {"\u200B\u200B\u200B", "Player"},
        {"\u202E\u200B \u3164\u0085", "Player"},
        {"", "Player"},
        {"Ann\xFF", "Ann\uFFFD"},
        {"a\u200Db\u200Fc\u00A0d", "a\u200Db\u200Fc\u00A0d"},
        {"محمد", "محمد"},
        {"\u0301\u0301Ann\u0301", "Ann\u0301"},
        {"\u0301\u0301\u0301", "Player"},
        {"A\u2028B\u2029\uFFFE\uFDD0\U0010FFFF", "AB"},
    };
    for (const auto& [name, shown] : cases) {
        EXPECT_EQ(ShowableName(name, "Player"), shown) << testing::PrintToString(name);
        // What ShowableName returns must itself pass the strict check, whether it was cleaned or
        // replaced.
        EXPECT_TRUE(IsShowableName(ShowableName(name, "Player"))) << testing::PrintToString(name);
    }
    // U+2068 and U+2069 are the Unicode isolates that keep a right-to-left name from reordering
    // the text around it.
    EXPECT_EQ(IsolatedName("محمد"), "\u2068محمد\u2069");
}

TEST(Texts, SigningInAndFindingTakeNamesGivenBeforeButNoControlsBelowU0020) {
    // IsShowableName refuses names like the first and third, yet they are accepted here, as is one
    // with the control character U+0090.
    for (const std::string_view name : {"Ann\u202ELIVE", "Bi\u0090mal", "\u200B\u200B\u200B", " Ann "}) {
        EXPECT_TRUE(CanBeSocialName(name)) << name;
    }
    using namespace std::string_view_literals;
    // The sv suffix counts the bytes, so the NUL stays part of the last name. A view made from a
    // plain literal would end at "Ann". The two-letter "An" and U+007F are refused here as well.
    for (const std::string_view name : {"Ann\n"sv, "\x01Bimal"sv, "Bi\x7Fmal"sv, "An"sv, "Ann\0"sv}) {
        EXPECT_FALSE(CanBeSocialName(name)) << testing::PrintToString(name);
    }
}

}  // namespace
