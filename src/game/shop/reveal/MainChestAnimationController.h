#pragma once

#include "game/Game.h"
#include "game/core/Enums.h"
#include "game/economy/chests/ShopChestType.h"

namespace game::shop {

class CardRevealGlowAnimation;
class ChestAnimationController;
class RewardsClaimView;
}  // namespace game::shop

namespace game::services {
class VideoSearch;
}

namespace game::shop {

/// The stages of a chest's opening, the pace of its final layout and the two offers under it.
class MainChestAnimationController : public Component {
public:
    MainChestAnimationController(GameObject& object, RewardsClaimView& view);

    void SetChestTypeSprite(core::ChestType chestType);
    void SetChestTypeSprite(economy::ShopChestType chestType);
    void SetTapButtonState(bool isOn) const;
    void HideStages() const;
    void SetActiveFreeGemsButton();
    void PlayCardAnimation();
    bool IsRevealingCards() const { return isRevealingCardsIsOn; }

    ClipPlayer introAnimation{Find("introAnimation")};
    ClipPlayer clickAnimation{Find("clickAnimation")};
    ClipPlayer cardShowAnimation{Find("cardShowAnimation")};
    /// The first takes the taps on the chest, the second those on the final layout.
    Button tapButton{Find("buttonTapChest")};
    Button tapButtonT{Find("buttonTapCards")};
    /// In card order.
    std::vector<Ref<CardRevealGlowAnimation>> cardRevealGlowAnimation;

private:
    void OnEnable() override;
    void OnDisable() override;

    void SetChest(std::string_view typeName);
    Routine AnimateCards();
    void SetButtons(bool isInteractable) const;
    void OnOpenAnotherChest();

    void OnFreeGems();
    void onVideoComplated(bool isCompleted);
    static void FireEvent(std::string_view eventName, std::string_view status = {});

    RewardsClaimView& view;
    Button buttonFreeGems{Find("buttonFreeGems")};
    Button buttonOpenAnotherChest{Find("buttonOpenAnotherChest")};
    Ref<ChestAnimationController> finalCardReverAnimController;
    /// Ends with this screen, and takes its overlay with it.
    Ref<services::VideoSearch> videoSearch;
    RoutineHandle reveal;
    /// Empty for a shop chest.
    std::optional<core::ChestType> myChestType;
    bool isRevealingCardsIsOn = false;
};

}  // namespace game::shop
