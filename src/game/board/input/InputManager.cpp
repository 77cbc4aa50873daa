/*
 * Keeps one child object per pointing device and has at most one of them active; touch is selected
 * at the start but left off.
 */
#include "game/board/input/InputManager.h"

namespace game::board {

InputManager::InputManager(GameObject& object) : Component(object) {
    inputs.emplace_back(object.CreateChild("mouse", false).Add<PCInput>());
    inputs.emplace_back(object.CreateChild("touch", false).Add<MobileInput>());
}

void InputManager::Awake() {
    Instance = this;
    // Has to come before SetActive, which works on the selected device and has none until now.
    SetInput(InputType::MOBILE);
    SetActive(false);
}

void InputManager::SetInput(InputType type) {
    for (BaseInput* device : inputs) {
        device->gameObject.SetActive(false);
        if (device->type == type) input = device;
    }
    SetActive(true);
}

void InputManager::SetActive(bool active) {
    input->gameObject.SetActive(active);
}

}  // namespace game::board
