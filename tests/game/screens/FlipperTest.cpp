/*
 * Watches a menu button that turns between two offers. The fixture builds the button with both
 * offers as children, and each test sets the state of the deal and the connection first and then
 * shows the button, which is when its choice is checked.
 */
#include "game/core/data/DataManager.h"
#include "game/core/match/GameManager.h"
#include "game/screens/menu/Flipper.h"
#include "support/TestWorld.h"

namespace game::screens {
namespace {

struct Flipping : testing::Test {
    Flipping() {
        GameObject& managers = game.Root().CreateChild("Managers");
        data = managers.Spawn<core::DataManager>();
        connection = managers.Spawn<core::GameManager>();
        // Hidden before the `Flipper` is added, so that it is first shown after a test has set its
        // conditions.
        button.SetActive(false);
        button.Add<Flipper>(dailyDeal, limitedOffer);
    }

    /// Whether the button turned during the seconds that it was watched.
    bool Flips(int seconds) {
        bool hasTurned = false;
        // Runs the full time even after a turn was seen, so every call moves the world on by the
        // same seconds.
        for (int tenth = 0; tenth < 10 * seconds; ++tenth) {
            game.Wait(0.1);
            hasTurned |= button.LocalScale().x < 0.99f;
        }
        return hasTurned;
    }

    // Members are built in this order, and the button and its offers need the world's root.
    support::TestWorld game;
    Ref<core::DataManager> data;
    Ref<core::GameManager> connection;
    GameObject& button = game.Root().CreateChild("flipperButton");
    GameObject& dailyDeal = button.CreateChild("dailyDeal");
    GameObject& limitedOffer = button.CreateChild("limitedOffer");
};

// No limited offer runs in these, since nothing has started one.
TEST_F(Flipping, TheDailyDealAloneKeepsItsPlaceWhateverTheButtonIsShownAgain) {
    data->serverDailyDeal.isOn = true;
    for (int showing = 0; showing < 3; ++showing) {
        button.SetActive(true);
        EXPECT_TRUE(dailyDeal.IsActive());
        EXPECT_FALSE(limitedOffer.IsActive());
        EXPECT_TRUE(Flips(5));
        EXPECT_TRUE(dailyDeal.IsActive());
        button.SetActive(false);
        // Hiding may fall in the middle of a turn; the button must not stay squeezed.
        EXPECT_EQ(button.LocalScale(), Vec2(1));
    }
}

TEST_F(Flipping, OfflineTheButtonStandsStillAndWithNothingOnOfferItHides) {
    data->serverDailyDeal.isOn = false;
    connection->isConnectedToInternet = false;
    button.SetActive(true);
    EXPECT_TRUE(dailyDeal.IsActive());
    EXPECT_FALSE(Flips(6));

    button.SetActive(false);
    connection->isConnectedToInternet = true;
    button.SetActive(true);
    // Checked without a step in between: the button hides itself while it is being shown.
    EXPECT_FALSE(button.IsActive());
}

}  // namespace
}  // namespace game::screens
