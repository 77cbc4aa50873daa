#include "game/core/views/GameplayUIManager.h"

namespace game::core {

GameplayUIManager::GameplayUIManager(GameObject& object) : Component(object) {}

void GameplayUIManager::Awake() {
    Instance = this;
    // TODO(screens): SoundManager's PlayGameplayMusic, and InitChatData of the chat popup.
}

}  // namespace game::core
