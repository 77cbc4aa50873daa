/*
 * Opens the tutorial from the settings as a returning guest and, at the placing step, compares two
 * demonstrations of one movement: the striker on the board and the handle on the slider. Both
 * positions are turned into a share of their own track, so that places on the board and on the
 * screen can be compared as time passes.
 */
#include <gmock/gmock.h>

#include "game/board/striker/PlayerSide.h"
#include "game/challenge/tutorial/TutorialManager.h"
#include "game/challenge/tutorial/TutorialPlayer.h"
#include "player/MenuPlay.h"
#include "player/Player.h"

namespace game::challenge {
namespace {

class Lesson : public testing::Test {
protected:
    void SetUp() override {
        support::EnterAsReturningGuest(player);
        player.TapWhenReady("buttonSettings");
        player.Wait(0.6);
        player.TapWhenReady("buttonTutorial");
        player.TapWhenReady("buttonTutorialPopUp", 60);
        player.WaitUntil([this] { return player.Sees("topMessage") && player.CanTap("sliderHandle"); },
                         "the placing step");
    }

    /// Where the board's demonstration striker stands along the baseline, 0 at its left end.
    static float BoardShare() {
        const TutorialManager& lesson = *TutorialManager::Instance;
        return lesson.tutorialPlayer->side->GetNormalizePos(lesson.tutorialAnimationStriker.gameObject->Position());
    }

    /// Where the slider's demonstration handle stands along the slider's track, 0 at its left end.
    float SliderShare() const {
        const float left = player.CenterOf("sliderTravel/leftEnd").x;
        const float right = player.CenterOf("sliderTravel/rightEnd").x;
        // With the ends at 100 and 500 and the handle at 300, the share is (300 - 100) / (500 -
        // 100) = 0.5.
        return (player.CenterOf("handleImage").x - left) / (right - left);
    }

    support::Player player;
};

TEST_F(Lesson, TheSliderAndTheBoardShowOnePlacingMovementAndTheGlowGoesWithTheHandle) {
    // These start at the opposite ends, so that the shares read below can move both.
    float least = 1;
    float most = 0;
    // Twenty-four looks, 0.23 s apart, cover about 5.5 s of the movement.
    for (int moment = 0; moment < 24; ++moment) {
        SCOPED_TRACE(fmt::format("at {:.2f} s", moment * 0.23));
        const float share = BoardShare();
        EXPECT_NEAR(SliderShare(), share, 0.01);
        EXPECT_NEAR(player.CenterOf("sliderGlow").x, player.CenterOf("handleImage").x, 1);
        least = std::min(least, share);
        most = std::max(most, share);
        player.Wait(0.23);
    }
    // It shows the way to both ends.
    EXPECT_LT(least, 0.2);
    EXPECT_GT(most, 0.8);
}

}  // namespace
}  // namespace game::challenge
