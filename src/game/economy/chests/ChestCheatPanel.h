#pragma once

#include "game/Game.h"
#include "game/core/Enums.h"

namespace game::economy {

/// Free keys, for developers.
class ChestCheatPanel : public Component {
public:
    static constexpr auto kLayout = "economy/ChestCheatPanel";

    explicit ChestCheatPanel(GameObject& object);

private:
    void OnAddKey(core::KeyType keyType);
    /// Takes effect at the next login.
    void ResetInventoryData();
    void Close() { gameObject.SetActive(false); }

    std::vector<InputField> inputFields = gameObject.FindAll<InputField>("inputRoom");
};

}  // namespace game::economy
