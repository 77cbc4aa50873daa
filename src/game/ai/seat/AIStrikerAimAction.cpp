/*
 * Turns the planner's candidates into one shot with an angle and a power, and carries the
 * computer's aim from activation to release. Activate starts the search; its completion chooses a
 * shot and gives the behaviour Shoot as its callback. SetRandomShot can also be called directly,
 * for a shot made without the behaviour.
 */
#include "game/ai/seat/AIStrikerAimAction.h"

#include "game/ai/Settings.h"
#include "game/ai/behaviour/AIBehaviour.h"
#include "game/ai/planner/AimBot.h"
#include "game/ai/planner/PlannerSettings.h"
#include "game/ai/seat/AIChat.h"
#include "game/ai/seat/AIPlayer.h"
#include "game/board/Carrom.h"
#include "game/board/Coin.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/Trajectory.h"

namespace game::ai {
namespace {

constexpr float kDiagonalToSide = 1.41f;
constexpr Span kJustHitPower{0.9f, 1};
// What a right-angled cut, a cushion and a second coin take out of a shot.
constexpr float kCutLoss = 0.2f;
constexpr float kBankLoss = 0.15f;
constexpr float kReboundLoss = 0.1f;
constexpr float kFollowLoss = 0.05f;

float PowerToPot(const AIShot& shot, float length) {
    const PlannerSettings& settings = PlannerSettings::Get();
    const float fullPowerLength =
        settings.totalPowerTravelDistance * board::Carrom::DIAGONAL / (settings.travelConstant * kDiagonalToSide);
    // Half of the full-power length with a 45 degree cut gives 0.5 + 0.2 * 0.5 = 0.6, before the
    // shot type's own loss is added.
    return InverseLerp(0, fullPowerLength, length) + kCutLoss * InverseLerp(0, 90, shot.CutAngle());
}

float PowerFor(const AIShot& shot) {
    switch (shot.type) {
        case AIShotType::DIRECT_POCKET: return PowerToPot(shot, shot.PathLength());
        case AIShotType::THIRD_POCKET: return PowerToPot(shot, shot.PathLength()) + kBankLoss;
        case AIShotType::REBOUNCE_POCKET: return PowerToPot(shot, shot.PathLength()) + kReboundLoss;
        case AIShotType::FOLLOW_POCKET: {
            const Vec2 coin = shot.CoinPosition();
            return PowerToPot(shot, Distance(shot.HolePosition(), coin) + Distance(shot.strikerPos, coin)) +
                   kFollowLoss;
        }
        case AIShotType::JUST_HIT_MY_COIN:
        case AIShotType::JUST_HIT_MY_COIN_WITH_REBOUNCE: return kJustHitPower.Draw();
        // CalculatePower raises this zero to the trajectory's minimum, so a type not listed above
        // gets the weakest shot allowed.
        default: return 0;
    }
}

}  // namespace

void AIStrikerAimAction::Activate() {
    if (isActive) return;
    // The computer places its striker itself, so this aim takes the whole of the board aim's place.
    BaseAction::Activate();  // NOLINT(bugprone-parent-virtual-call)
    SeatStriker().trajectory->Show(true);
    if (IsPlannedHere()) Computer().aimBot->StartCalculation(Bind(this, &AIStrikerAimAction::CallAIProfileToMakeShot));
}

void AIStrikerAimAction::Deactivate() {
    if (!isActive) return;
    BaseAction::Deactivate();  // NOLINT(bugprone-parent-virtual-call)
    SeatStriker().trajectory->Hide();
    // This also stops a waiting quick shot, not just the search and the slide.
    Computer().StopThinking();
}

void AIStrikerAimAction::CallAIProfileToMakeShot() {
    Computer().aiChat->OnAITurnExecutionStart();
    if (SetRandomShot()) Computer().aiBehaviour->ExecuteBehaviour(Bind(this, &AIStrikerAimAction::Shoot));
}

bool AIStrikerAimAction::SetRandomShot() {
    AimBot& planner = *Computer().aimBot;
    const std::vector<AIShot>& shots = planner.aiShots;
    if (shots.empty()) return false;
    // A coin that it has just missed would most likely be missed in the same way again.
    const auto other = std::ranges::find_if(
        shots, [&](const AIShot& shot) { return shot.coin.Get() != planner.lastPlayedCoin.Get(); });
    // The random draw is used only when all candidates are on the last coin. With A last played,
    // the list A, A, B gives index 2, while A, A gives a random one of the two.
    chosenIndex = other != shots.end() ? other - shots.begin() : Random::Range(0, static_cast<int>(shots.size()));
    SetAIShot(shots[chosenIndex]);
    // Recorded on choosing, not on hitting, so a second choice in the same turn moves to another
    // coin if there is one.
    planner.lastPlayedCoin = aiShot.coin;
    return true;
}

AIShot AIStrikerAimAction::Prepared(AIShot shot) const {
    shot.angle = SeatStriker().trajectory->GetAngle(shot.strikerDir);
    shot.power = CalculatePower(shot);
    return shot;
}

float AIStrikerAimAction::CalculatePower(const AIShot& shot) const {
    // Losses can push the sum past full power: 0.95 + 0.15 = 1.1 becomes 1.
    return std::clamp(PowerFor(shot), SeatStriker().trajectory->minPowerOffset, 1.0f);
}

AIPlayer& AIStrikerAimAction::Computer() const {
    return static_cast<AIPlayer&>(Seat());
}

}  // namespace game::ai
