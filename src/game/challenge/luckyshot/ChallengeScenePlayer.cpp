/*
 * Lets one seat aim and shoot without a match around it. The aim action turns a press and release,
 * or a direct `OnShoot`, into a shot if the striker's place is valid and the pull is strong
 * enough. The seat ties the striker to its side and the board, and `SetStriker` derives the
 * striker's power limit and aim length from the equipped striker and its level. Without assets or
 * a catalogue entry it falls back to defaults.
 */
#include "game/challenge/luckyshot/ChallengeScenePlayer.h"

#include "game/board/Carrom.h"
#include "game/board/input/StrikerPowerView.h"
#include "game/board/striker/PlayerSide.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/StrikerButton.h"
#include "game/board/striker/Trajectory.h"
#include "game/challenge/luckyshot/ChallengeSceneMainView.h"
#include "game/challenge/luckyshot/ChallengeUIManager.h"
#include "game/core/AssetManager.h"
#include "game/core/SoundManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/match/CameraManager.h"
#include "game/economy/catalogue/StrikerAndPucksManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/physics/Collider.h"

namespace game::challenge {
namespace {

constexpr float kPowerWithoutAssets = 1500;
constexpr float kAimLengthWithoutAssets = 4;
// The distance between a stat's lowest value, 1, and the value that gives the full range, 10.
constexpr float kStatSpan = 9;

}  // namespace

// ---- Aim

void ChallengeStrikerAimAction::Activate() {
    if (isActive) return;
    // The challenge has no placement slider, so this aim takes the whole of the board aim's place.
    BaseAction::Activate();  // NOLINT(bugprone-parent-virtual-call)
    SeatStriker().strikerButton->isInteractable = true;
    // The line is reset but doesn't follow the pointer yet.
    SeatStriker().trajectory->Show(true);
}

void ChallengeStrikerAimAction::Deactivate() {
    if (!isActive) return;
    SeatStriker().strikerButton->isInteractable = false;
    // Forgetting the press makes a release that comes after this do nothing, since
    // `InputManager_onPointerUp` acts only on a remembered press.
    isPointerDown = false;
    BaseAction::Deactivate();  // NOLINT(bugprone-parent-virtual-call)
    SeatStriker().trajectory->Hide();
}

void ChallengeStrikerAimAction::InputManager_onPointerDown() {
    StrikerAimAction::InputManager_onPointerDown();
    // The circle restarts its pulse from the press.
    pointerDownActions.Raise();
}

// Without a match there is no timer to stop and no slider to put back.
void ChallengeStrikerAimAction::InputManager_onPointerUp() {
    // Takes the press and clears it in one step, so a release without a press, or a second
    // release, is ignored.
    if (!std::exchange(isPointerDown, false)) return;
    const board::Trajectory& line = *SeatStriker().trajectory;
    // Disabling hides the line but keeps its power, which is read below.
    SeatStriker().trajectory->DisableTrajactory();
    if (!SeatStriker().IsMyPositionValid()) return;
    // With a smallest share of 0.1, a pull of 0.1 fires, while one of 0.05 counts as a cancelled
    // aim and raises `pointerUpActions` instead.
    if (line.GetPowerAmount() >= line.minPowerOffset) return Fire(line.GetPowerAmount());
    pointerUpActions.Raise();
}

// Takes its power from the caller rather than from the line, and needs no press, but holds to the
// same limits as a release.
void ChallengeStrikerAimAction::OnShoot(float power) {
    SeatStriker().trajectory->DisableTrajactory();
    if (SeatStriker().IsMyPositionValid() && power >= SeatStriker().trajectory->minPowerOffset) Fire(power);
}

// ---- Seat

ChallengeScenePlayer::ChallengeScenePlayer(GameObject& object) : BasePlayer(object, core::PlayerType::OFFLINE) {
    // The mode casts this seat's power action to `ChallengeStrikerPowerAction`, so that type has
    // to be the one added here.
    AddActions<ChallengeStrikerAimAction, ChallengeStrikerPowerAction>();
}

void ChallengeScenePlayer::Seat(board::Carrom& carrom, board::PlayerSide& newSide, board::Striker& ownStriker) {
    side = newSide;
    striker = ownStriker;
    striker->owner = this;
    striker->side = newSide;
    // Each call appends the collider again, so a striker is to be seated once per board.
    carrom.collidableComponents.push_back(striker->myCollider);
}

void ChallengeScenePlayer::TurnStart(bool isFirstTurn) {
    BasePlayer::TurnStart(isFirstTurn);
    core::SoundManager::PlayPlayerTurnSFX();
}

void ChallengeScenePlayer::TurnOver() {
    BasePlayer::TurnOver();
}

void ChallengeScenePlayer::HitStriker(float power) {
    striker->HitStriker(power);
}

void ChallengeScenePlayer::AnimateCamera() {
    if (core::CameraManager::Instance && side) core::CameraManager::Instance->AnimateCamera(side->GetRotation());
}

void ChallengeScenePlayer::RegisterStrikerActions() {
    BasePlayer::RegisterStrikerActions();
}

// Null when the scene was built without screens.
board::StrikerPowerView* ChallengeScenePlayer::PlacementSlider() const {
    const ChallengeUIManager* screens = ChallengeUIManager::Instance;
    return screens ? screens->panelChallengeSceneMainView->strikerPowerView.Get() : nullptr;
}

void ChallengeScenePlayer::SetStriker() {
    if (!core::AssetManager::Instance) return SetDefaultParameters();
    const int equipped = core::DataManager::Instance->strikerIndex;
    const auto& catalogue = economy::StrikerAndPucksManager::Instance->strikerData;
    // The pointer is kept, because `SetCurrentStrikerStats` reads the first and last stats through
    // it. That is why the null check has to come before the stats are set.
    strikerInfo = catalogue.FindStriker(equipped);
    // A striker that this catalogue lacks plays with the catalogue's default values.
    if (!strikerInfo) return striker->SetDefaultValues();
    striker->mySpriteRenderer->sprite = core::AssetManager::At(core::AssetManager::Instance->strikerSprites, equipped);
    const auto owned = economy::InventoryManager::Instance->FindStriker(equipped);
    // An equipped striker that the inventory doesn't list plays at level 1.
    SetCurrentStrikerStats(owned ? owned->currentLevel : 1);
    SetParameters();
}

void ChallengeScenePlayer::SetDefaultParameters() {
    striker->upperPowerLimit = kPowerWithoutAssets;
    striker->trajectory->InitTrajectory(kAimLengthWithoutAssets);
}

void ChallengeScenePlayer::SetCurrentStrikerStats(int level) {
    currentStrikerStats = strikerInfo->initialStats;
    // Level 1 keeps the initial stats, and each further level is one raise, so level 4 takes
    // three.
    for (int step = 1; step < level; ++step) currentStrikerStats.RaiseTowards(strikerInfo->finalStats);
}

void ChallengeScenePlayer::SetParameters() {
    const auto& catalogue = economy::StrikerAndPucksManager::Instance->strikerData;
    const auto share = [&](size_t stat) {
        // Maps a stat of 1 to 0 and of 10 to 1; a stat of 4 gives a third of the range. Values
        // outside are clamped to its ends.
        return Clamp01((float(currentStrikerStats.stateValues.at(stat).value) - 1) / kStatSpan);
    };
    // Stat 0 sets the power and stat 1 the aim length.
    striker->upperPowerLimit = Lerp(catalogue.powerRange.x, catalogue.powerRange.y, share(0));
    striker->trajectory->InitTrajectory(Lerp(catalogue.aimLengthRange.x, catalogue.aimLengthRange.y, share(1)));
}

}  // namespace game::challenge
