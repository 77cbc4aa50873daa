/*
 * Checks two views that lie over other screens, the loading overlay and the one-button message
 * box, by what can be seen and tapped while they are up. The message box tests share a fixture
 * that waits for the start to settle and opens the box through the popup manager.
 */
#include <gtest/gtest.h>

#include "game/core/views/CommonUIManager.h"
#include "game/core/views/PopupManager.h"
#include "game/core/views/ProcessView.h"
#include "player/Player.h"

namespace game::core {
namespace {

TEST(LoadingOverlay, TheWindowOpensOnItAndNothingBehindItTakesATap) {
    support::Player player;
    EXPECT_TRUE(player.Sees("LoadingPercentage"));
    EXPECT_FALSE(player.CanTap("buttonGuest"));
    player.TapWhenReady("buttonGuest");
    player.Until("LoadingPercentage");
    player.UntilGone("LoadingPercentage");
}

struct MessageBox : testing::Test {
    MessageBox() { player.Wait(3); }

    void Show(std::string_view message, Action onOK = {}) {
        PopupManager::Instance->popupSingleButton->ShowView("Title", message, onOK);
    }

    support::Player player;
};

TEST_F(MessageBox, OnlyOKClosesItAndItsActionRunsOnce) {
    int calls = 0;
    Show("First", [&] { ++calls; });
    player.Wait(1);
    player.Back();
    // Pressed on the button but released 90 to its right, which must not count as a tap.
    player.Drag(player.CenterOf("buttonOK"), player.CenterOf("buttonOK") + Vec2(90, 0));
    player.Wait(1);
    EXPECT_EQ(calls, 0);

    player.Tap("buttonOK");
    // This tap meets a box that is already closing, so the action must not run again.
    player.Tap("buttonOK");
    player.UntilGone("PopupSingleButton", 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(MessageBox, AMessageFromItsOwnActionIsSeen) {
    // The second message is shown by the box that is just closing, and that close must not take it
    // away.
    Show("First", [&] { Show("Second"); });
    player.TapWhenReady("buttonOK");
    player.Wait(2);
    EXPECT_EQ(player.TextOf("PopupSingleButton/textMessage"), "Second");
}

}  // namespace
}  // namespace game::core
