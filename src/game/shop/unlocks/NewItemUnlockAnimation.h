#pragma once

#include "game/Game.h"

namespace game::economy {
struct PuckInfo;
struct StrikerInfo;
}  // namespace game::economy

namespace game::shop {

class PuckShopItem;
class StrikerShopItem;

/// Presents an item that was unlocked outside a chest, then files it under the equipment tab. It dismisses itself.
class NewItemUnlockAnimation : public Component {
public:
    static constexpr auto kLayout = "shop/NewItemUnlockAnimation";

    NewItemUnlockAnimation(GameObject& object, GameObject& equipmentButton);

    void PlayAnimation(const economy::StrikerInfo& striker);
    void PlayAnimation(const economy::PuckInfo& puck);
    void PlayAnimation(const Sprite& sprite, std::string_view name);

private:
    /// Shows `subject` alone.
    void Play(GameObject& subject, std::string_view clip);

    Ref<GameObject> originalButton;
    Widget animationButton{Find("animationButton")};
    Widget showcase{Find("showcase")};
    Ref<StrikerShopItem> newStriker;
    Ref<PuckShopItem> newPuck;
};

}  // namespace game::shop
