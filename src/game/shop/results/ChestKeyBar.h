#pragma once

#include "game/Game.h"
#include "game/core/Enums.h"

namespace engine {
class ParticleSystem;
}

namespace game::economy {
class Chest;
}

namespace game::shop {

class ColorLerpWithCurve;
class UIPerfectFill;

/// The key won in a match and the bar that fills towards its chest, which turns into a button once the chest can open.
class ChestKeyBar : public Component {
public:
    explicit ChestKeyBar(GameObject& object);

    void SetChestAndKey(core::KeyType keyType);
    void Play() { Restart(animation, Animate()); }
    /// Runs the bar again with the keys that are left after a chest was opened.
    void UpdateChest();

private:
    void ReadKeys();
    void ShowKeys(float progress);
    void OnChestAnimationOver(bool canOpen);
    void OnChestTap();
    economy::Chest& ChestOfKey() const;
    Routine Animate();

    Image keyImage{Find("keyImage")};
    Image fillBarKeyImage{Find("fillBarKeyImage")};
    Image chestImage{Find("chestImage")};
    Text keyText{Find("keyText")};
    Widget fillBarParent{Find("fillBarParent")};
    Button openButton{Find("buttonOpenChest")};
    Ref<UIPerfectFill> chestFill;
    Ref<ParticleSystem> fillParticle;
    Ref<ColorLerpWithCurve> fillGlow;
    RoutineHandle animation;
    core::KeyType gotKeyType = core::KeyType::BRONZE;
    int currentKey = 0;
    int totalKey = 1;
};

}  // namespace game::shop
