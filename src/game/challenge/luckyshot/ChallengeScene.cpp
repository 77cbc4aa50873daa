/*
 * Assembles the scene from the bottom up: the board, then the striker and its seat, then the
 * screens, and last the manager with its mode. The order matters, since the seat needs the board's
 * front side and the manager needs both seat and striker. The mode gets its rings and border at
 * the end, and has to have the rings before it is started.
 */
#include "game/challenge/luckyshot/ChallengeScene.h"

#include "game/board/BoardScene.h"
#include "game/board/BoardSettings.h"
#include "game/board/Carrom.h"
#include "game/board/Layers.h"
#include "game/board/striker/PlayerSide.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/Trajectory.h"
#include "game/challenge/luckyshot/ChallengeSceneManager.h"
#include "game/challenge/luckyshot/ChallengeScenePlayer.h"
#include "game/challenge/luckyshot/ChallengeUIManager.h"
#include "game/challenge/luckyshot/TargetZone.h"
#include "game/screens/match/GamePlayBackground.h"

namespace game::challenge {
namespace {

constexpr Color kPlatinum = Color::Hex(0xD9E8F5);
constexpr float kBorderWidth = 0.16f;

/// A platinum rim around the playing surface, for paid shots. Its corners round off outside the pockets.
GameObject& BuildBorder(GameObject& parent) {
    GameObject& border = parent.CreateChild("carromBorder", false);
    // The width is added once for each side, so a surface of 10 units would get a rim of 10.32.
    const float length = board::Carrom::SIDE_LENGTH + 2 * kBorderWidth;
    border.CreateChild("rim").Add<SpriteRenderer>("effects/rim", Vec2(length), board::SortingOrder::kMarking + 9,
                                                  kPlatinum);
    return border;
}

}  // namespace

void BuildChallengeScene(GameObject& root, const ChallengeSceneOptions& options) {
    if (options.isDrawn) root.Spawn<screens::GamePlayBackground>();
    board::Carrom& carrom = board::BuildBoard(root, {.addHole = {}, .isDrawn = options.isDrawn});
    // Nothing leaves the board here, so nothing is put back either.
    carrom.gameObject.Find("ring").SetActive(false);

    board::Striker& striker = board::Striker::Create(root);
    auto& player = root.CreateChild("ChallengeScenePlayer").Add<ChallengeScenePlayer>();
    player.Seat(carrom, *carrom.GetPlayerSide(board::PlayerSideType::FRONT), striker);

    if (options.isDrawn) root.Spawn<ChallengeUIManager>();
    auto& manager = root.CreateChild("ChallengeSceneManager").Add<ChallengeSceneManager>(player, striker);
    // The manager's constructor has already added the mode, so it can be dereferenced here. The
    // border stays hidden until `ActivateCarromBoarder`.
    LuckyShotChallengeMode& mode = *manager.luckyShotChallengeMode;
    mode.targetZone = root.CreateChild("TargetZone", false).Add<TargetZone>();
    mode.carromBorder = BuildBorder(carrom.gameObject);
}

}  // namespace game::challenge
