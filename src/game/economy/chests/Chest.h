#pragma once

#include "game/Game.h"
#include "game/economy/chests/ChestRewardGenerationData.h"

namespace game::shop {
class ChestUI;
}

namespace game::economy {

/// One of the four chests that keys open.
class Chest : public Component {
public:
    Chest(GameObject& object, core::ChestType chestType, core::KeyType keyTypeRequired, std::string chestDescription);

    /// Makes every chest count its keys again.
    static void RaiseOnChestUpdate() { onChestUpdate.Raise(); }
    void UpdateStats();

    int CurrentNumberOfKeys() const { return currentNumberOfKeys; }
    bool IsChestClaimable() const;
    bool CanChestBeOpenedByGems() const;
    int GemPrice() const { return chestRewardGenerationData.numberOfGemsToUnlockChest; }

    // Each does nothing unless the player can pay.
    void OnClaim();
    void OnClaimWithGems(bool isOpenAnother);

    const core::ChestType chestType;
    const core::KeyType keyTypeRequired;
    /// A term.
    const std::string chestDescription;
    ChestRewardGenerationData chestRewardGenerationData;
    /// Absent outside the menu.
    Ref<shop::ChestUI> chestUI;
    /// A key has come that the home screen has yet to show.
    bool isChestUpdated = false;

private:
    static inline Event<> onChestUpdate;

    void OnEnable() override { onChestUpdate.Add(this, &Chest::UpdateStats); }
    void OnDisable() override { onChestUpdate.RemoveAll(this); }

    void CountOpening(const std::string& openType, bool isOpenAnother) const;
    void Open(int roomId) const;

    int currentNumberOfKeys = 0;
};

}  // namespace game::economy
