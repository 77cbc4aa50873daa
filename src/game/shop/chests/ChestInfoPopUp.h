#pragma once

#include "game/core/Enums.h"
#include "game/core/views/BaseView.h"
#include "game/core/views/PopUpAnimation.h"

namespace game::economy {
class Chest;
}

namespace game::shop {

/// What a key chest can hold, and the two ways to open it.
class ChestInfoPopUp : public core::BaseView {
public:
    static constexpr auto kLayout = "shop/ChestInfoPopUp";

    explicit ChestInfoPopUp(GameObject& object);

    void ShowChestInfoPopUp(economy::Chest& chest);
    static std::string GetChestTypeName(core::ChestType chestType);

    // The hand that points at the keys button.
    void ShowHandAnimation() const { handAnimation.SetActive(true); }
    void HideHandAnimation() const { handAnimation.SetActive(false); }

    Button closeButton{Find("buttonClose")};
    Button openNowKeysButton{Find("buttonOpenWithKeys")};
    Button openNowGemsButton{Find("buttonOpenWithGems")};
    Ref<core::PopUpAnimation> popUpAnimation = gameObject.Add<core::PopUpAnimation>();
    /// Raised after the keys button has opened the chest. Every `ShowChestInfoPopUp` drops the listeners.
    Event<> onOpenedWithKeys;

private:
    void SetChestType();
    void SetRequiredKeysNumber();
    void SetChestPossibleRewards();
    void SetOpenButtons();
    void OnOpenNowKeysButton();
    void OnOpenNowGemsButton();
    void OnClose();

    Widget handAnimation{Find("handAnimation")};
    Button openWithGemsAnimationButton{Find("buttonGemsHint")};
    ClipPlayer openWithGemsAnimation{Find("gemsHint")};
    Ref<economy::Chest> myChestToOpen;
};

}  // namespace game::shop
