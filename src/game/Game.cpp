/*
 * Ties each scene's name and index to the function that fills its root object, then opens the
 * menu. The menu scene also creates the managers that persist, while the gameplay scene builds the
 * board and then adds its input and interface.
 */
#include "game/Game.h"

#include "game/board/BoardScene.h"
#include "game/board/input/InputManager.h"
#include "game/challenge/luckyshot/ChallengeScene.h"
#include "game/challenge/tutorial/TutorialScene.h"
#include "game/core/Constants.h"
#include "game/core/DDOL.h"
#include "game/core/PersistentManagers.h"
#include "game/core/Utility.h"
#include "game/core/debug/DeveloperPanel.h"
#include "game/core/login/UserHandler.h"
#include "game/core/views/CommonUIManager.h"
#include "game/core/views/GameplayUIManager.h"
#include "game/core/views/UIManager.h"

namespace game {
namespace {

using core::Constants;

void BuildMenuScene(GameObject& root) {
    root.CreateChild("Managers").Add<core::DDOL>(core::AddPersistentManagers);
    root.Spawn<core::UIManager>();
    // The panel is left out entirely unless developer mode is on when the menu is built.
    if (core::Utility::IsDeveloperMode()) root.Spawn<core::DeveloperPanel>();
}

void BuildGameplayScene(GameObject& root) {
    board::BuildBoard(root);
    root.Spawn<board::InputManager>();
    root.Spawn<core::GameplayUIManager>();
}

}  // namespace

void Launch(KeptProgress keptProgress, bool isConnectionPlain) {
    // Both values are static and are set before the menu loads, so that whatever it spawns can
    // already read them.
    core::UserHandler::keptProgress = keptProgress;
    core::CommonUIManager::isConnectionPlain = isConnectionPlain;
    Scenes::Register({Constants::SCENE_UI, Constants::kMenuSceneIndex, BuildMenuScene});
    Scenes::Register({Constants::SCENE_GAME_PLAY, Constants::kGameplaySceneIndex, BuildGameplayScene});
    Scenes::Register({Constants::SCENE_CHALLENGE_MODE, Constants::kChallengeSceneIndex,
                      [](GameObject& root) { challenge::BuildChallengeScene(root); }});
    Scenes::Register({Constants::SCENE_TUTORIAL, Constants::kTutorialSceneIndex, challenge::BuildTutorialScene});
    // Loading goes by name, so it has to follow the registrations.
    Scenes::Load(Constants::SCENE_UI);
}

}  // namespace game
