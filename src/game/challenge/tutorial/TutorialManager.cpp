/*
 * Runs the practice lesson as a chain of callbacks. `Start` seats the player, the striker's
 * arrival opens the welcome box, and the box's button starts the first step. Each step reports to
 * `OnTutorialStepComplete`, which either repeats it or calls `ExecuteNextTutorialStep`; after the
 * last one a closing box leads back to the menu. The demonstrations stand apart from this chain:
 * `BoardAnimation` runs one clip at a time, over pictures that are made once in the manager's
 * constructor and then only posed, shown and hidden.
 */
#include "game/challenge/tutorial/TutorialManager.h"

#include "game/board/Layers.h"
#include "game/board/actions/ActionHandler.h"
#include "game/board/input/StrikerPowerView.h"
#include "game/board/striker/AimLineImages.h"
#include "game/board/striker/PlayerSide.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/StrikerSettings.h"
#include "game/challenge/tutorial/TutorialPlayer.h"
#include "game/challenge/tutorial/TutorialViews.h"
#include "game/core/data/DataManager.h"
#include "game/core/match/CameraManager.h"
#include "game/core/match/GameManager.h"
#include "game/core/text/LocalizationManager.h"
#include "game/services/telemetry/FlurryManager.h"

namespace game::challenge {
namespace {

using core::LocalizationManager;

constexpr float kWelcomeDelay = 1;
constexpr float kStepsDelay = 1;
constexpr int kAimLength = 5;
constexpr float kHandSize = 1.5f;
constexpr Vec2 kFingerTip{0.3f, 0.92f};
constexpr float kArrowSize = 0.7f;

// Both references are followed unchecked, so the `TutorialUIManager` must exist before anything
// here runs.
TutorialView& View() {
    return *TutorialUIManager::Instance->tutorialView;
}

GameObject& OnDemonstrationLayer(GameObject& object) {
    object.layer = board::Layers::kDemonstration;
    return object;
}

}  // namespace

// ---- Steps

void BaseTutorialStep::OnExecuteTutorialStep() {
    View().tutorialMessageView->ShowView(topMessage, midMessage, bottomMessage);
}

void BaseTutorialStep::OnTutorialStepComplete(bool result) {
    // Hiding comes first because the step that runs next shows the same view with its own lines;
    // done afterwards, it would hide those.
    View().tutorialMessageView->HideView();
    if (result) {
        TutorialManager::Instance->ExecuteNextTutorialStep();
    } else {
        OnReExecuteTutorialStep();
    }
}

void BaseTutorialStep::OnReExecuteTutorialStep() {
    OnExecuteTutorialStep();
}

// ---- Demonstrations

void BoardAnimation::Play(std::string_view name) {
    if (!name.empty()) clip = name;
    // The running clip stops before the lookup, so an unknown name also silences the board. That
    // name is kept in `clip`, and a later nameless call then plays nothing either.
    playing.Stop();
    const auto found = clips.find(clip);
    // Calling the stored function makes a new routine, so a clip starts from its beginning and not
    // from where it was stopped.
    if (found != clips.end()) playing = StartCoroutine(found->second());
}

// ---- The lesson

TutorialManager::TutorialManager(GameObject& object, TutorialPlayer& seat, TutorialView& view,
                                 std::vector<Ref<BaseTutorialStep>> steps)
    : Component(object), tutorialPlayer(seat), tutorialSteps(std::move(steps)), tutorialView(view) {
    animationParent = OnDemonstrationLayer(object.CreateChild("demonstration"));
    gameplayAnimation = animationParent->Add<BoardAnimation>();
    AddDemonstrationPictures(view);
}

// Sorting orders stack the pictures: the ring lies lowest, the phantom striker one above it, and
// the arrow and the hands on top.
void TutorialManager::AddDemonstrationPictures(const TutorialView& view) {
    using board::AimLineImages;
    using board::SortingOrder::kDemonstration;
    GameObject& striker = OnDemonstrationLayer(animationParent->CreateChild("striker"));
    tutorialAnimationStriker.gameObject = striker;
    tutorialAnimationStriker.normalCircle = AimLineImages::AddPicture(
        striker, "aim/ring", Vec2(1.5f * board::StrikerSettings::Get().strikerCircleNormalSize), kDemonstration - 2);
    tutorialAnimationStriker.spriteRenderer =
        AimLineImages::AddPicture(striker, "pieces/striker-0", Vec2(2 * board::Striker::RADIUS), kDemonstration - 1);
    tutorialAnimationStriker.aimLine = OnDemonstrationLayer(striker.CreateChild("aimLine")).Add<AimLineImages>();
    tutorialAnimationStriker.aimLine->SetAimLength(1.6f);
    arrowSprite = AimLineImages::AddPicture(*animationParent, "effects/arrow-head", Vec2(kArrowSize), kDemonstration);
    handSprite = AimLineImages::AddPicture(*animationParent, "icons/hand", Vec2(kHandSize), kDemonstration, kFingerTip);
    fingerSprite =
        AimLineImages::AddPicture(*animationParent, "icons/hand", Vec2(kHandSize), kDemonstration, kFingerTip);
    for (const Image& image : {view.handImage, view.fingerImage, view.handleImage}) image.SetActive(false);
    // Must stay last: it follows the references to the phantom, its aim line and all three
    // pointers, which are set above.
    ResetSprites();
}

// The board is awake by now. The seat joins it, and the demonstrations start where the striker will stand.
void TutorialManager::Start() {
    TutorialPlayer& seat = *tutorialPlayer;
    seat.Init(*seat.side, 0, *seat.striker);
    // The clips work in local positions, so placing and turning the parent is enough to fit them
    // to this seat's side.
    animationParent->SetPosition(seat.side->GetPosition());
    animationParent->SetRotation(seat.side->GetRotation());
    core::CameraManager::Instance->TurnOnAnimCamera();
    StartCoroutine(Begin());
}

void TutorialManager::LogWhileNew(const std::string& event) {
    if (core::DataManager::Instance->TutorialState == 0) services::FlurryManager::LogEvent(event);
}

Routine TutorialManager::Begin() {
    LogWhileNew("Tutorial_Start");
    // Locked before the pause, so that the slider cannot be used while the welcome is still to
    // come.
    View().strikerPowerView->sliderPower->isInteractable = false;
    co_await Seconds(kWelcomeDelay);
    StartTutorial();
}

void TutorialManager::StartTutorial() {
    board::Striker& striker = *tutorialPlayer->striker;
    striker.SetDefaultValues(kAimLength);
    tutorialPlayer->actionHandler->Init(*tutorialPlayer);
    // The welcome is handed over as a callback, so the box waits for the striker to be shown.
    striker.ShowStrikerFromPos(Bind(this, &TutorialManager::ShowWelcome));
}

void TutorialManager::ShowWelcome() {
    View().tutorialPopUp->ShowPopup(
        LocalizationManager::GetTranslation(welcomeTitle), LocalizationManager::GetTranslation(welcomeDescription),
        LocalizationManager::GetTranslation(welcomeButton), Bind(this, &TutorialManager::StartTutorialSteps), false);
    services::FlurryManager::LogEvent("Tutorial_Popup_Show");
}

void TutorialManager::StartTutorialSteps() {
    LogWhileNew("Tutorial_Step_1");
    Invoke(kStepsDelay, [this] {
        board::ActionHandler& actions = *tutorialPlayer->actionHandler;
        actions.Init(*tutorialPlayer);
        // Activating the aim action also locks the striker's button. It has to come before the
        // step, or it would undo an unlock made there.
        actions.ActivateAction(actions.strikerAimAction);
        currentTutorialStepIndex = 0;
        tutorialSteps.front()->OnExecuteTutorialStep();
    });
}

// The index is raised first and then compared. With the scene's three steps, the passes give 1, 2
// and 3; the first two start a step, and 3 opens the closing box.
void TutorialManager::ExecuteNextTutorialStep() {
    ++currentTutorialStepIndex;
    if (currentTutorialStepIndex < std::ssize(tutorialSteps)) {
        tutorialSteps[currentTutorialStepIndex]->OnExecuteTutorialStep();
    } else {
        ShowCompletion();
    }
    // The number sent is one above the new index, so three steps send 2, 3 and 4.
    // `StartTutorialSteps` sends 1 and `EndTutorial` sends 5, so a change in the count of steps
    // shifts these against the fixed 5.
    LogWhileNew(fmt::format("Tutorial_Step_{}", currentTutorialStepIndex + 1));
}

void TutorialManager::ShowCompletion() {
    const char* description =
        core::DataManager::Instance->IsFirstTime() ? finishDescription : finishDescriptionOnAlreadyPlayedTutorial;
    View().tutorialPopUp->ShowPopup(
        LocalizationManager::GetTranslation(finishTitle), LocalizationManager::GetTranslation(description),
        LocalizationManager::GetTranslation(finishButton), Bind(this, &TutorialManager::EndTutorial), true);
}

void TutorialManager::EndTutorial() {
    // Logged before `TutorialState` becomes 1, since `LogWhileNew` drops events from then on.
    LogWhileNew("Tutorial_Step_5");
    core::GameManager::Instance->LoadUIScene();
    core::DataManager::Instance->TutorialState = 1;
}

// Stop the clip before calling this. A running `PlaceStriker` sets the striker's alpha on each
// tick, and `StrikerAimPower` switches the aim line on again, so either would bring pictures back.
void TutorialManager::ResetSprites() {
    for (const SpriteRenderer* picture : {fingerSprite.Get(), handSprite.Get(), arrowSprite.Get()})
        picture->gameObject.SetActive(false);
    HideDemonstrationAimLine();
    DemonstrationStriker& striker = tutorialAnimationStriker;
    // The phantom is made transparent and not inactive, because `ShowStriker` brings it back
    // through its colours alone.
    striker.spriteRenderer->color.a = 0;
    striker.normalCircle->color = striker.spriteRenderer->color;
}

void TutorialManager::HideDemonstrationAimLine() {
    tutorialAnimationStriker.aimLine->gameObject.SetActive(false);
}

}  // namespace game::challenge
