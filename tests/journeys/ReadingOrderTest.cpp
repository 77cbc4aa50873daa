/*
 * Checks that two rows made of words and a countdown are laid out in the reading direction of the
 * chosen language. The game starts in the language given by the parameter, the test reaches the
 * chest timer by opening a chest and then the deal timer in the shop, and the drawn positions of
 * the two parts are compared.
 */
#include <gmock/gmock.h>

#include "game/core/Enums.h"
#include "game/economy/inventory/InventoryManager.h"
#include "player/MenuPlay.h"
#include "player/Player.h"

namespace game {
namespace {

struct Reading {
    std::string language;
    bool isFromRight;
};

// GoogleTest finds this by argument-dependent lookup and prints the language in place of raw
// bytes.
void PrintTo(const Reading& reading, std::ostream* out) {
    *out << reading.language;
}

support::PlayerOptions InLanguage(const std::string& language) {
    support::PlayerOptions options;
    options.language = language;
    return options;
}

// A row that reads as one sentence, words and then a countdown, begins where its language begins to read.
class ReadingOrder : public testing::TestWithParam<Reading> {
protected:
    ReadingOrder() : player(InLanguage(GetParam().language)) {}

    /// Whether the words stand right of the countdown.
    bool ReadsFromRight(std::string_view words, std::string_view countdown) const {
        return player.CenterOf(words).x > player.CenterOf(countdown).x;
    }

    support::Player player;
};

TEST_P(ReadingOrder, TheKeyTimerAndTheDealsCountdownFollowTheLanguage) {
    support::EnterAsReturningGuest(player);
    // The key lets the chest be opened.
    economy::InventoryManager::Instance->AddKey({core::KeyType::BRONZE, 0});
    player.TapWhenReady("buttonChest");
    player.TapWhenReady("buttonOpenWithKeys");
    while (!player.Sees("cardShowAnimation")) player.TapWhenReady("buttonTapChest");
    player.WaitUntil([this] { return player.CanTap("buttonOpenAnotherChest"); }, "the final layout");
    player.TapAt({540, 1800});
    player.UntilGone("RewardsClaimView");
    player.Until("chestTimer");
    // Lets the layout settle, since positions are compared next.
    player.Wait(0.5);
    EXPECT_EQ(ReadsFromRight("keyTimerWords", "timerText"), GetParam().isFromRight);

    player.TapWhenReady("tabShop");
    player.Until("dealTimerWords");
    EXPECT_EQ(ReadsFromRight("dealTimerWords", "textDealTimer"), GetParam().isFromRight);
}

INSTANTIATE_TEST_SUITE_P(Languages, ReadingOrder,
                         testing::Values(Reading{"English", false}, Reading{"Hindi", false}, Reading{"Arabic", true}),
                         [](const auto& info) { return info.param.language; });

}  // namespace
}  // namespace game
