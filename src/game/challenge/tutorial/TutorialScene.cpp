/*
 * Assembles the practice scene from the board upwards: pockets, input, overlay, seat, steps and
 * finally the manager. The manager comes last because its constructor takes the seat, the view and
 * the finished list of steps. The steps get their texts and tuning from the "tutorial" settings,
 * and their demonstrations as functions that find the manager only when played.
 */
#include "game/challenge/tutorial/TutorialScene.h"

#include "game/board/BoardScene.h"
#include "game/board/Carrom.h"
#include "game/board/input/InputManager.h"
#include "game/board/striker/PlayerSide.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/Trajectory.h"
#include "game/challenge/tutorial/TutorialCarromHole.h"
#include "game/challenge/tutorial/TutorialClips.h"
#include "game/challenge/tutorial/TutorialPlayer.h"
#include "game/challenge/tutorial/TutorialSteps.h"
#include "game/challenge/tutorial/TutorialViews.h"
#include "game/core/Utility.h"

namespace game::challenge {
namespace {

void SetMessages(BaseTutorialStep& step, const TutorialMessages& messages) {
    step.topMessage = messages.topMessage;
    step.midMessage = messages.midMessage;
    step.bottomMessage = messages.bottomMessage;
}

// Looks up `TutorialManager::Instance` at play time and not here. The steps are built before the
// manager is added, so a reference taken now would have nothing to point to.
BoardAnimation::Clip clip(Routine (*play)(TutorialManager&)) {
    return [play] { return play(*TutorialManager::Instance); };
}

// The order of the returned list is the order of play: placing the striker, then aim and power,
// then pocketing a coin. `TutorialManager` walks it by index.
std::vector<Ref<BaseTutorialStep>> AddSteps(GameObject& parent, Widget glow) {
    const TutorialSettings& settings = TutorialSettings::Get();

    auto& placement = parent.Add<DragPositionStep>();
    SetMessages(placement, settings.placement);
    placement.gameplayStrikerClip = clip(clips::StrikerSlide);
    placement.placeStrikerAnimation = clip(clips::PlaceStriker);
    placement.tapPositionAnimWaitTime = settings.placement.tapPositionAnimWaitTime;
    placement.glowAnimation = glow;
    placement.finalPlaceValue = settings.placement.finalPlaceValue;
    placement.finalPlaceValueOffset = settings.placement.finalPlaceValueOffset;

    auto& aimPower = parent.Add<DragAimPowerStep>();
    SetMessages(aimPower, settings.aimPower);
    aimPower.holeIndexToPocket = settings.aimPower.holeIndexToPocket;
    aimPower.animationToShow = clip(clips::StrikerAimPower);
    aimPower.coinPositionToKeep = settings.aimPower.coinPositionToKeep;
    aimPower.retryMessage = settings.aimPower.retryMessage;
    aimPower.animationWaitTime = settings.aimPower.animationWaitTime;

    auto& pocket = parent.Add<CoinPocketTutorialStep>();
    SetMessages(pocket, settings.pocket);
    pocket.coinPositionToKeep = settings.pocket.coinPositionToKeep;
    pocket.retryMessage = settings.pocket.retryMessage;
    return {placement, aimPower, pocket};
}

}  // namespace

const TutorialSettings& TutorialSettings::Get() {
    // Loaded on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls do not load again.
    static const auto settings = core::Utility::LoadSettings<TutorialSettings>("tutorial");
    return settings;
}

void BuildTutorialScene(GameObject& root) {
    const WiringScope wiring;
    // Passing `AddHole` for `TutorialCarromHole` makes the board's pockets report to the lesson
    // and not to match rules.
    board::Carrom& carrom = board::BuildBoard(root, {.addHole = board::AddHole<TutorialCarromHole>});
    // Nothing can leave the practice board for good.
    carrom.gameObject.Find("ring").SetActive(false);
    root.Spawn<board::InputManager>();
    TutorialView& view = *root.Spawn<TutorialUIManager>().tutorialView;

    TutorialPlayer& seat = root.CreateChild("tutorialPlayer").Add<TutorialPlayer>();
    // The side and the striker must both be set before the manager starts, because
    // `TutorialManager::Start` follows them unchecked.
    seat.side = carrom.GetPlayerSide(board::PlayerSideType::FRONT);
    seat.striker = board::Striker::Create(root);

    auto steps = AddSteps(root.CreateChild("steps"), view.gameObject.Find("sliderGlow"));
    root.CreateChild("tutorial").Add<TutorialManager>(seat, view, std::move(steps));
}

}  // namespace game::challenge
