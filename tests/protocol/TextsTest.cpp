#include <gmock/gmock.h>

#include "protocol/SocialOperations.h"
#include "protocol/Texts.h"

namespace {

using namespace protocol;

// The server tests show each refusal where it is made; these show what players' real names must still get through.
TEST(Texts, NamesOfEveryScriptShowAndOnlyThoseThatHideOrTurnDoNot) {
    for (const std::string_view name : {"GUEST_12345", "Zoë", "李小龙", "محمد", "שרה", "Ann-Marie", "😀😀😀", "a\u200Bb",
                                        "a\u200Db", "\u0301\u0301\u0301", "A\u200Fb"}) {
        EXPECT_TRUE(IsShowableName(name)) << name;
        EXPECT_TRUE(IsValidSocialName(name)) << name;
    }
    for (const std::string_view name : {"", " ", "\u2800", "\u3164\uFFA0\u115F", "\u00AD\u034F\u180E", "\U000E0041",
                                        "\uFE0F\u2062", "a\u2069", "a\u202B", "a\u00A0\u0085"}) {
        EXPECT_FALSE(IsShowableName(name)) << name;
    }
}

TEST(Texts, ControlCharactersAreFoundAsUtf8AndAsLoneBytes) {
    EXPECT_FALSE(HasControlCharacter("Zoë \u00A0\u00FF\u0100 \xC2"));
    EXPECT_FALSE(HasControlCharacter("\x85\x9F\xC0\x85 not UTF-8, so not the characters"));
    for (const std::string_view text : {"\t", "a\x7F", "\u0080", "b\u009F", "\xE2\x82\xAC\xC2\x85"}) {
        EXPECT_TRUE(HasControlCharacter(text)) << text;
    }
}

}  // namespace
