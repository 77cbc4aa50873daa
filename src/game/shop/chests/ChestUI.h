/*
 * Declares the slot that joins a chest to its animations and lets other code hook two moments: the
 * opening of the info popup and the end of the bar's fill.
 */
#pragma once

#include "game/Game.h"
#include "game/core/Enums.h"

namespace game::economy {
class Chest;
}

namespace game::shop {

class MainManuChestAnimations;

/// A key chest on the home screen.
class ChestUI : public Component {
public:
    static constexpr auto kLayout = "shop/ChestUI";

    ChestUI(GameObject& object, core::ChestType chestType);

    void UpdateFillBar();
    void CheckIfChestIsAvailable();
    void OpenChestInfo();

    // Each action runs once.
    void RegisterOnOpenInfoAction(Action action) { actionToCallOnOpenInfo = std::move(action); }
    // Replaces an earlier action that has not run yet.
    void RegisterOnChestAnimationCompleteAction(Action action) { actionToCallAnimComplete = std::move(action); }
    void DeregisterAllActions() { actionToCallOnOpenInfo = actionToCallAnimComplete = {}; }

    // While false, `OpenChestInfo` returns at once, and an action registered for it stays pending.
    bool isInteractable = true;

private:
    void Awake() override;
    void Start() override;
    void UpdateChestUI();

    core::ChestType chestType;
    Ref<economy::Chest> myChest;
    Ref<MainManuChestAnimations> mainMenuChestAnimations;
    Action actionToCallAnimComplete;
    Action actionToCallOnOpenInfo;
};

}  // namespace game::shop
