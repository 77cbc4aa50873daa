/*
 * Plays shots through the same touches a person would make: the slider places the striker, a pull
 * back from it aims, and letting go shoots. PlayToTheEnd repeats this for each turn that
 * WaitForOwnTurn reports. The functions read the running match through the game's shared
 * instances, so apart from CanAim they need a game mode to be there already.
 */
#include "player/MatchPlay.h"

#include "engine/render/Camera.h"
#include "game/board/actions/ActionHandler.h"
#include "game/board/actions/StrikerAimAction.h"
#include "game/board/striker/PlayerSide.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/Trajectory.h"
#include "game/core/match/CameraManager.h"
#include "game/core/match/GameManager.h"
#include "game/rules/modes/BaseGameMode.h"
#include "game/rules/seats/BasePlayer.h"

namespace support {
namespace {

using namespace game;

constexpr int kMostShots = 300;
constexpr double kDragSeconds = 0.05;

const rules::BaseGameMode& Match() {
    return *core::GameManager::Instance->currentGameMode;
}

}  // namespace

Vec2 PointOver(Vec2 worldPoint) {
    return Player::FromCanvas(core::CameraManager::Instance->mainCamera->WorldToScreenPoint(worldPoint));
}

bool CanAim() {
    if (!core::GameManager::Instance->currentGameMode || !Match().IsMatchRunning()) return false;
    const rules::BasePlayer* seat = Match().currentPlayer;
    if (!seat || !Match().IsMyTurn() || !seat->actionHandler->strikerAimAction->isActive) return false;
    // While the view is still turning, the camera's up differs from the seat's; opposite
    // directions are 2 apart. Touch points worked out then would be off by the time they are used.
    return Distance(core::CameraManager::Instance->gameObject.Up(), seat->side->gameObject.Up()) < 1e-4f;
}

bool WaitForOwnTurn(Player& player, double limitSeconds) {
    player.WaitUntil([] { return !Match().IsMatchRunning() || CanAim(); }, "a turn", limitSeconds);
    return Match().IsMatchRunning();
}

void PullBack(Player& player, const PlannedShot& shot) {
    const Vec2 place = Lerp(player.CenterOf("leftEnd"), player.CenterOf("rightEnd"), shot.ratio);
    player.Drag(player.CenterOf("sliderHandle"), place, kDragSeconds);

    const board::Striker& striker = *Match().currentPlayer->striker;
    // The slider may have left the striker where it can't be played from, so its position is read
    // only once it is valid.
    player.WaitUntil([&] { return striker.IsMyPositionValid(); }, "a free place for the striker");
    const Vec2 reach = striker.trajectory->distanceRangeFromStrikerForPower;
    const Vec2 start = striker.gameObject.Position();
    player.Press(PointOver(start));
    // Power picks a distance within the reach, and the finger goes that far against the shot's
    // direction. With a reach of 1 to 3, a power of 0.5 pulls back by 2. The finger stays down
    // afterwards.
    player.MoveTo(PointOver(start - Lerp(reach.x, reach.y, shot.power) * shot.direction));
    player.Wait(kDragSeconds);
}

void PlayShot(Player& player, const PlannedShot& shot) {
    PullBack(player, shot);
    player.Release();
    if (CanAim()) throw std::runtime_error("the drag did not shoot");
}

void PlayToTheEnd(Player& player) {
    for (int shot = 0; WaitForOwnTurn(player); ++shot) {
        // Stops a match that makes no progress: after 300 shots the next turn throws.
        if (shot == kMostShots) throw std::runtime_error("the match does not end");
        PlayShot(player, PlanDecentShot());
    }
}

}  // namespace support
