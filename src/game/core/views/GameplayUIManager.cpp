#include "game/core/views/GameplayUIManager.h"

#include "game/board/striker/AimDemonstration.h"

namespace game::core {

GameplayUIManager::GameplayUIManager(GameObject& object) : Component(object) {}

void GameplayUIManager::Awake() {
    Instance = this;
    // TODO(screens): SoundManager's PlayGameplayMusic, and InitChatData of the chat popup.
}

void GameplayUIManager::OnResetSprite() {
    trajAnim->Stop();
}

}  // namespace game::core
