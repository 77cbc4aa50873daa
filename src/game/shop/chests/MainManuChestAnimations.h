#pragma once

#include "game/Game.h"

namespace game::shop {

class ChestUI;

/// The key bar and the motions of a chest on the home screen.
class MainManuChestAnimations : public Component {
public:
    MainManuChestAnimations(GameObject& object, ChestUI& chestUI);

    /// A key flies into the chest, and then the bar fills.
    void KeyAnimation();
    bool IsKeyAnimationPlaying() const;
    /// Counts up from empty, or jumps to the end when hidden.
    void FillBar(int keys, int required);
    void ShowKeys(int keys, int required, float fill) const;
    void SetChestAvailableAnimation(bool isAvailable);

private:
    Routine FillBarAnimation(int keys, int required, float share);

    Ref<ChestUI> chestUI;
    Image keyFill{Find("keyFill")};
    Image keyFillGlow{Find("keyFillGlow")};
    Text fillText{Find("fillText")};
    Widget openButton{Find("openButton")};
    Widget fillGroup{Find("fillGroup")};
    ClipPlayer chestAvailableAnimation{gameObject};
};

}  // namespace game::shop
