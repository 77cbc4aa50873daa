/*
 * Checks how text and layout depend on the current language. A table pins the conversion of Hindi
 * letters to the legacy font encoding. The fixture puts an echoing Localization into the world, so
 * what LocalizationManager returns shows just the rewriting done on the way. Tests switch language
 * and font through the fields of that fake, and the last one reads the order of children after the
 * world has stepped.
 */
#include "game/core/text/LocTextSetter.h"
#include "game/core/text/LocalizationManager.h"
#include "game/core/text/UnicodeToKrutidev.h"
#include "support/TestWorld.h"

namespace game::core {
namespace {

/// Every term is its own translation, in whichever language the test names.
struct EchoLocalization : Localization {
    // A filter must have been set before this is called, because calling an empty std::function
    // throws std::bad_function_call.
    std::string Translate(std::string_view term) const override { return filter(std::string(term)); }
    std::string CurrentLanguage() const override { return language; }
    std::string CurrentLanguageCode() const override { return {}; }
    void SetLanguage(std::string_view name) override { language = name; }
    bool IsHindiFontLegacyEncoded() const override { return isLegacy; }
    void SetTextFilter(std::function<std::string(std::string)> newFilter) override { filter = newFilter; }

    std::string language = "English";
    bool isLegacy = false;
    std::function<std::string(std::string)> filter;
};

struct TextTest : testing::Test {
    TextTest() { game.world.Provide<Localization>(localization); }

    // Member order matters: localization is built before the world and destroyed after it, so the
    // world can refer to it for its whole life.
    EchoLocalization localization;
    support::TestWorld game;
};

TEST(UnicodeToKrutidev, ReordersSignsAndMapsLetters) {
    // The short i sign moves in front of its consonant, so कि becomes f then d, and it passes a
    // whole cluster in स्थिति. In धर्म the र् moves behind the म as Z. A text that begins with र्
    // keeps j~ throughout, even in its second word. A sign with no consonant before it stays as it
    // is, and quotes alternate between ^ and *.
    const std::pair<const char*, const char*> cases[] = {{"भारत", "Hkkjr"},
                                                         {"कि", "fd"},
                                                         {"स्थिति", "fLFkfr"},
                                                         {"धर्म", "/keZ"},
                                                         {"कुर्सी", "dqlhZ"},
                                                         {"र्क धर्म", "j~d /kj~e"},
                                                         {"कर्", "dj~"},
                                                         {"िक", "िd"},
                                                         {"्कि", "~fd"},
                                                         {"'क' 'क", "^d* ^d"},
                                                         {"रु-", "x}"},
                                                         {"@$क$@", "<color='yellow'>d</color>"},
                                                         {"", ""}};
    for (const auto& [unicode, legacy] : cases)
        EXPECT_EQ(UnicodeToKrutidev::UnicodeToKrutiDev(unicode), legacy) << unicode;
}

TEST_F(TextTest, OnlyHindiIsRewrittenAndOnlyALegacyFontChangesItsLetters) {
    game.Root().Spawn<LocalizationManager>();
    // The marker pair, a Hindi syllable and a parameter share one string, so each expectation
    // shows which of the three steps ran. The parameter is filled in for both languages.
    const auto translate = [] { return LocalizationManager::GetTranslation("@$कि$@ {N}", "{N}", "7"); };

    localization.language = "Hindi";
    EXPECT_EQ(translate(), "<color='yellow'>कि</color> 7");
    localization.isLegacy = true;
    EXPECT_EQ(translate(), "<color='yellow'>fd</color> 7");
    // The font is still flagged as legacy here, yet Arabic text keeps both its markers and its
    // letters.
    localization.language = "Arabic";
    EXPECT_EQ(translate(), "@$कि$@ 7");
}

TEST_F(TextTest, ChildrenAreReorderedInTheChosenLanguagesOnly) {
    // Each call spawns a new row and adds the children before stepping, so the setter finds all
    // four when it runs.
    const auto orderWith = [&](const char* language, LocTextSetter::Settings settings) {
        localization.language = language;
        GameObject& row = game.Root().Spawn<LocTextSetter>(settings).gameObject;
        for (const char* name : {"a", "b", "c", "d"}) row.CreateChild(name);
        game.Step(2);
        std::string order;
        for (int i = 0; i < row.ChildCount(); ++i) order += row.Child(i).Name();
        return order;
    };
    EXPECT_EQ(orderWith("English", {}), "abcd");
    EXPECT_EQ(orderWith("Arabic", {}), "dcba");
    // A swap exchanges a and c, the children at 0 and 2, and leaves the others in place, unlike
    // the full reversal for Arabic.
    EXPECT_EQ(orderWith("Hindi", {.isChangeOrderHindi = true, .isSwap = true, .indexOfSecondChild = 2}), "cbad");
}

}  // namespace
}  // namespace game::core
