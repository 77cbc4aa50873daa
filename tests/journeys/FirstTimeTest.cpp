/*
 * Plays a new player's way from the guest button through the lesson, the first match and the first
 * chest, and checks the guiding hand on several screens. FirstTime holds the Player and the shared
 * moves: PlayTheLesson waits for each line of the lesson before it acts, and Shoot turns a
 * direction and a power into a drag of the finger. What the lesson reported is read back from the
 * telemetry file. TutorialState and OnboardingState record how far the player has come, and tests
 * about the chest set the first to 1 before the login to pass over the lesson.
 */
#include <fstream>
#include <regex>

#include <gmock/gmock.h>

#include "app/Application.h"
#include "engine/render/Camera.h"
#include "game/board/Carrom.h"
#include "game/board/Coin.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/StrikerButton.h"
#include "game/board/striker/Trajectory.h"
#include "game/challenge/tutorial/ChestOnboarding.h"
#include "game/challenge/tutorial/TutorialManager.h"
#include "game/challenge/tutorial/TutorialPlayer.h"
#include "game/core/data/DataManager.h"
#include "game/core/match/CameraManager.h"
#include "game/core/match/GameManager.h"
#include "game/core/views/CommonUIManager.h"
#include "game/core/views/PopUpAnimation.h"
#include "game/core/views/UIManager.h"
#include "game/economy/chests/ChestManager.h"
#include "game/economy/inventory/InventoryDataConverter.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/physics/Rigidbody.h"
#include "game/rules/modes/BaseGameMode.h"
#include "game/rules/variants/BaseCarromGame.h"
#include "game/shop/chests/ChestInfoPopUp.h"
#include "game/shop/chests/ChestUI.h"
#include "player/MatchPlay.h"
#include "player/MenuPlay.h"
#include "player/Player.h"
#include "player/Screens.h"

namespace game::challenge {
namespace {

using core::GameManager;
using testing::ElementsAre;

core::DataManager& Data() {
    return *core::DataManager::Instance;
}

// Tells whether the home screen's pages can be swiped, which the chest walkthrough locks while it
// runs.
bool CanScrollHomePages() {
    return std::get<bool>(core::UIManager::Instance->gameObject.Find("scrollSnap").Item().Get("interactable"));
}

// The main camera says where a point of the board is drawn, and FromCanvas turns that into the
// coordinates that Press and MoveTo take.
Vec2 PointOver(Vec2 worldPoint) {
    return support::Player::FromCanvas(core::CameraManager::Instance->mainCamera->WorldToScreenPoint(worldPoint));
}

// May be called only while the lesson's board is loaded, since the pointers on the way are
// followed unchecked.
const board::Striker& LessonStriker() {
    return *TutorialManager::Instance->tutorialPlayer->striker;
}

class FirstTime : public testing::Test {
protected:
    /// The lesson's analytics so far, each with its parameters.
    std::vector<std::string> LessonEvents() const {
        // Matches only events whose names begin with Tutorial and takes the parameters up to the
        // first closing brace, so they must not be nested.
        static const std::regex kEvent(R"re("kind":"event","name":"(Tutorial\w*)","parameters":\{([^}]*)\})re");
        std::ifstream file(player.App().profileFolder + "/telemetry.jsonl");
        std::vector<std::string> events;
        for (std::string line; std::getline(file, line);) {
            std::smatch match;
            // The name and the raw parameters are joined without a separator, so an event without
            // parameters is its bare name and the others read like
            // Tutorial_Mode_Click"login_type":"GUEST".
            if (std::regex_search(line, match, kEvent)) events.push_back(match[1].str() + match[2].str());
        }
        return events;
    }

    // The pause lets what the tap opened or closed settle before the next step looks at the
    // screen.
    void Tap(std::string_view name) {
        player.TapWhenReady(name);
        player.Wait(0.6);
    }

    // The text is read only while the message is shown, and it has to match in full.
    void AwaitLessonLine(std::string_view text) {
        player.WaitUntil([&] { return player.Sees("topMessage") && player.TextOf("topMessage") == text; },
                         fmt::format("the line \"{}\"", text));
    }

    /// Once the striker may be pressed. The pull is a share of the longest.
    void Shoot(Vec2 toward, float power) {
        // The finger pulls back from the target like a slingshot: it presses on the striker and
        // lets go on the far side of it. The target must not be the striker's own position, which
        // would give no direction.
        player.WaitUntil([] { return LessonStriker().strikerButton->isInteractable; }, "the striker to wake");
        const board::Striker& striker = LessonStriker();
        // x is the shortest pull and y the longest. With a range of 1 to 3, a power of 0.6 ends
        // the drag 1 + 0.6 * 2 = 2.2 units behind the striker.
        const Vec2 reach = striker.trajectory->distanceRangeFromStrikerForPower;
        const Vec2 start = striker.gameObject.Position();
        player.Press(PointOver(start));
        player.MoveTo(PointOver(start - Lerp(reach.x, reach.y, power) * Normalized(toward - start)));
        // Gives the game time to take in the full pull before the finger lifts.
        player.Wait(0.05);
        player.Release();
    }

    /// Whether the lesson striker's picture, ring and shadow are shown.
    static std::vector<bool> StrikerLook() {
        const board::Striker& striker = LessonStriker();
        return {striker.transformVisual->IsActiveInHierarchy(), striker.normalCircle->gameObject.IsActiveInHierarchy(),
                striker.shadowSprite->IsActiveInHierarchy()};
    }

    // The queen is taken to be the first of the coins, so the board must have been laid out
    // already.
    static Vec2 Queen() { return board::Carrom::Instance->allCoins.front()->gameObject.Position(); }

    /// Places, misses once and pockets twice, and ends on the last box. Held in the middle, the slider lets itself
    /// go.
    void PlayTheLesson(bool isHeldInTheMiddle = false) {
        player.TapWhenReady("buttonTutorialPopUp");
        AwaitLessonLine("Place your striker");
        player.WaitUntil([this] { return player.CanTap("sliderHandle"); }, "the slider");
        // While the demonstration slides, nothing of the real striker shows beside it.
        EXPECT_THAT(StrikerLook(), ElementsAre(false, false, false));
        const Vec2 handle = player.CenterOf("sliderHandle");
        // The press alone, before any movement, has to end the demonstration and bring the real
        // striker back.
        player.Press(handle);
        EXPECT_THAT(StrikerLook(), ElementsAre(true, true, true));
        // Goes well to the right first, so the striker has really been moved before it returns to
        // the middle.
        player.MoveTo(handle + Vec2(160, 0));
        if (isHeldInTheMiddle) {
            // Stops 4 units short of the middle and keeps the finger down. The lesson must move on
            // by itself and the striker must stand at 0, not at the small offset of the finger.
            player.MoveTo(handle + Vec2(4, 0));
            AwaitLessonLine("Aim and shoot");
            EXPECT_NEAR(LessonStriker().gameObject.Position().x, 0, 1e-3);
        } else {
            player.MoveTo(handle);
        }
        player.Release();

        AwaitLessonLine("Aim and shoot");
        // Straight up the board is the deliberate miss, which must bring the line that asks for
        // another try.
        Shoot(LessonStriker().gameObject.Position() + Vec2(0, 1), 0.7f);
        AwaitLessonLine("So close! Try again");
        Shoot(Queen(), 0.6f);

        // The striker stops dead as it hits the queen, which rolls on alone; the lesson waits for her.
        AwaitLessonLine("Pocket the queen");
        Shoot(Queen(), 0.6f);
        const board::Coin& queen = *board::Carrom::Instance->allCoins.front();
        // The queen's movement proves that the hit has happened; stopping the striker any earlier
        // would spoil the shot.
        player.WaitUntil([&] { return queen.myRigidbody->IsMoving(); }, "the hit");
        LessonStriker().myRigidbody->ResetToDefault();
        // Returns with the last box open and its button not tapped, so that the caller can check
        // its text first.
        player.WaitUntil([this] { return player.CanTap("buttonTutorialPopUp"); }, "the last box");
    }

    support::Player player;
};

TEST_F(FirstTime, TheHandOnPoolDiskLeadsThroughTheLessonIntoTheFirstMatchAndItsChest) {
    player.TapWhenReady("buttonGuest");
    player.WaitUntil([this] { return player.CanTap("discpoolButton"); }, "the pointer");
    EXPECT_TRUE(player.Sees("handObject"));
    Tap("discpoolButton");

    PlayTheLesson();
    EXPECT_EQ(player.TextOf("textDescription"), "You are ready for the first match!");
    // Reaching the last box does not finish the lesson; only its button does, as the next two
    // lines show.
    EXPECT_EQ(Data().TutorialState, 0);
    Tap("buttonTutorialPopUp");
    EXPECT_EQ(Data().TutorialState, 1);
    // The order matters: the one failure, from the deliberate miss, stands between steps 2 and 3.
    // Only the click on the mode carries a parameter.
    EXPECT_THAT(LessonEvents(),
                ElementsAre(R"(Tutorial_Mode_Click"login_type":"GUEST")", "Tutorial_Start", "Tutorial_Popup_Show",
                            "Tutorial_Step_1", "Tutorial_Step_2", "Tutorial_Step_Fail", "Tutorial_Step_3",
                            "Tutorial_Step_4", "Tutorial_Step_5"));

    player.WaitUntil([] { return support::CanAim(); }, "the first match", 60);
    EXPECT_EQ(GameManager::Instance->currentCarromGame->carromGame, core::CarromGame::DISC_POOL);
    support::PlayToTheEnd(player);
    player.WaitUntil([] { return Data().zaridePlayerData.totalGames == 1; }, "the match to count");
    // Everything below needs the chest that the match gave, so the test ends here without one.
    ASSERT_TRUE(economy::ChestManager::Instance->IsAnyChestAvailable());

    Tap("buttonHome");
    // The way home may ask for a confirmation, which is answered only if it appears.
    if (player.Sees("buttonBackToHome")) Tap("buttonBackToHome");
    player.WaitUntil([this] { return player.Sees("handObject"); }, "the hand on the chest", 30);
    // Taps where the hand points instead of naming the chest, so a hand in the wrong place fails
    // the test.
    player.TapAt(player.CenterOf("handObject"));
    player.WaitUntil([this] { return player.Sees("handAnimation"); }, "the hand on the keys");
    // The walkthrough leaves only the keys open: neither gems nor the close button may lead out of
    // it.
    EXPECT_FALSE(player.CanTap("buttonOpenWithGems"));
    EXPECT_FALSE(player.CanTap("buttonClose"));
    // Once the keys are spent, the chest is tapped until the cards show, however many taps that
    // takes.
    Tap("buttonOpenWithKeys");
    while (!player.Sees("cardShowAnimation")) player.TapWhenReady("buttonTapChest");
    player.WaitUntil([this] { return player.CanTap("buttonOpenAnotherChest"); }, "the final layout");
    player.TapAt({540, 1800});
    player.UntilGone("RewardsClaimView");
    EXPECT_EQ(Data().OnboardingState, 1);
    EXPECT_FALSE(player.Sees("OnboardingView"));

    // A new run must still know that the walkthrough is done; the second's wait gives it the
    // chance to appear wrongly.
    player.Restart();
    support::AwaitHome(player);
    player.Wait(1);
    EXPECT_FALSE(player.Sees("OnboardingView"));
}

TEST_F(FirstTime, ReplayedFromTheSettingsTheLessonReturnsToTheMenu) {
    support::EnterAsReturningGuest(player);
    Tap("buttonSettings");
    Tap("buttonTutorial");
    // Takes the variant in which the slider lets go by itself, so the two tests cover both ways to
    // place the striker.
    PlayTheLesson(true);
    EXPECT_EQ(player.TextOf("textDescription"), "You have successfully completed the tutorial!");
    Tap("buttonTutorialPopUp");
    // A replay reports the popup alone, none of the steps and no start.
    EXPECT_THAT(LessonEvents(), ElementsAre("Tutorial_Popup_Show"));
    player.WaitUntil([this] { return player.CanTap("buttonSettings"); }, "the home screen", 30);
    EXPECT_FALSE(player.Sees("Matchmaking1v1"));
    EXPECT_FALSE(player.Sees("discpoolModeParent"));
}

// As when a friend's challenge arrives midway: everything opens up again, and the walkthrough waits for next time.
TEST_F(FirstTime, AnAbortedChestWalkthroughUnlocksTheHomeScreenAndComesBack) {
    // Set before the login, so the home screen opens as for a player who has finished the lesson.
    Data().TutorialState = 1;
    player.TapWhenReady("buttonGuest");
    support::AwaitHome(player);
    for (const core::KeyType key : {core::KeyType::BRONZE, core::KeyType::SILVER})
        economy::InventoryManager::Instance->AddKey({key, 0});
    // The keys were added after the home screen had opened, so it is loaded again for the
    // walkthrough to find them.
    GameManager::Instance->LoadUIScene();
    player.WaitUntil([this] { return player.Sees("handObject"); }, "the hand on the chest");

    const economy::ChestManager& chests = *economy::ChestManager::Instance;
    const auto& onboarding = *ChestOnboarding::Instance;
    // With two chests ready the walkthrough picks the bronze one, and the silver one is locked for
    // as long as it lasts.
    EXPECT_EQ(onboarding.myChest.Get(), &chests.GetChest(core::ChestType::BRONZE));
    EXPECT_FALSE(chests.GetChest(core::ChestType::SILVER).chestUI->isInteractable);
    EXPECT_FALSE(CanScrollHomePages());
    player.TapAt(player.CenterOf("handObject"));
    player.WaitUntil([this] { return player.Sees("handAnimation"); }, "the hand on the keys");
    EXPECT_FALSE(player.CanTap("buttonClose"));

    // This is the interruption. Each lock checked above must be undone by it, while
    // OnboardingState stays 0 so that the walkthrough returns.
    core::UIManager::Instance->ResetAllPanels();
    EXPECT_FALSE(onboarding.isOnboardingOn);
    EXPECT_EQ(Data().OnboardingState, 0);
    EXPECT_TRUE(chests.GetChest(core::ChestType::SILVER).chestUI->isInteractable);
    EXPECT_TRUE(CanScrollHomePages());
    EXPECT_TRUE(core::CommonUIManager::Instance->chestInfoPopUp->popUpAnimation->canBeBack);
    EXPECT_TRUE(core::CommonUIManager::Instance->chestInfoPopUp->closeButton.IsInteractable());
    EXPECT_FALSE(player.Sees("OnboardingView"));

    GameManager::Instance->LoadUIScene();
    player.WaitUntil([this] { return player.Sees("handObject"); }, "the walkthrough again");

    // The next run's offer waits for the walkthrough rather than cover it.
    economy::InventoryDataConverter::Instance->SetInventoryData();
    player.Restart();
    player.WaitUntil([this] { return player.Sees("handObject"); }, "the walkthrough in the next run");
    // Two seconds for an offer to push itself in front, without which its absence would say
    // little.
    player.Wait(2);
    EXPECT_FALSE(player.Sees("DailyDealPopupView"));
    EXPECT_FALSE(player.Sees("PremiumChestInfoPopUp"));
}

// The guidance on a new player's home screen, which grows with the screen and whose texts differ in length.
class FirstTimeOnScreen : public testing::TestWithParam<support::Screen> {
protected:
    support::Player player{GetParam().Options()};
};

TEST_P(FirstTimeOnScreen, TheHandOnPoolDiskPointsAtItsPictureClearOfItsName) {
    player.TapWhenReady("buttonGuest");
    player.WaitUntil([this] { return player.CanTap("discpoolButton"); }, "the pointer");
    // Both places are measured once, since only the hand moves during the test.
    const engine::Rect picture = player.PlaceOf("buttonDiscPool/modePicture");
    const engine::Rect name = player.PlaceOf("buttonDiscPool/modeName");
    const Vec2 tip = player.CenterOf("handObject");
    // Overlap takes rectangles, so a square of one unit at the fingertip stands for the point.
    EXPECT_TRUE(support::Overlap({tip, Vec2(1)}, picture));
    // Through a whole tap of the finger, which lasts 1.14 s.
    for (int frame = 0; frame < 72; ++frame) {
        // At 60 steps a second the 72 frames last 1.2 s, just over one tap. The assertion stops at
        // the first bad frame instead of reporting each one.
        ASSERT_FALSE(support::Overlap(player.PlaceOf("handObject/handPicture"), name)) << "at frame " << frame;
        player.Step();
    }
}

TEST_P(FirstTimeOnScreen, TheFirstChestsCalloutLeavesTheModeButtonsAndTheChestsClear) {
    Data().TutorialState = 1;
    player.TapWhenReady("buttonGuest");
    support::AwaitHome(player);
    economy::InventoryManager::Instance->AddKey({core::KeyType::BRONZE, 0});
    GameManager::Instance->LoadUIScene();
    player.WaitUntil([this] { return player.Sees("handObject"); }, "the hand on the chest");
    const engine::Rect callout = player.PlaceOf("chestCallout");
    for (const std::string_view below : {"button2v2", "buttonOfflineModes", "chestRow"})
        EXPECT_FALSE(support::Overlap(callout, player.PlaceOf(below))) << below;
    // The ready chest's badge stands above the row, and the callout keeps a clear band from what is drawn there too.
    const engine::Rect badge = player.PlaceOf("chestRow/readyBadge");
    // The distance from the callout's lower edge to the badge's upper one, with y growing
    // downwards. A callout at 100 that is 50 high and a badge at 160 leave 10, which passes; an
    // overlap would give a negative number.
    EXPECT_GE(badge.origin.y - (callout.origin.y + callout.size.y), 9.5f);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, FirstTimeOnScreen, support::EveryScreen(), support::ScreenName);

}  // namespace
}  // namespace game::challenge
