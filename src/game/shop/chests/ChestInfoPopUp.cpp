/*
 * Fills and shows the popup for one chest, then handles the ways to open it. `ShowChestInfoPopUp`
 * stores the chest before anything else, because the setters and the open handlers read it from
 * `myChestToOpen`. The setters write the texts, pictures and possible rewards, and
 * `SetOpenButtons` decides which buttons respond. Opening with keys claims the chest and raises
 * `onOpenedWithKeys`; opening with gems claims it directly, or hands over to `OfferGemsFor` when
 * gems can't open it.
 */
#include "game/shop/chests/ChestInfoPopUp.h"

#include "game/core/AssetManager.h"
#include "game/core/SoundManager.h"
#include "game/core/text/LocalizationManager.h"
#include "game/economy/chests/ChestManager.h"
#include "game/shop/chests/ChestOffer.h"
#include "game/shop/chests/ItemAvailableAnimation.h"

namespace game::shop {
namespace {

using core::LocalizationManager;
using core::RewardType;

constexpr float kChestFloatSeconds = 2.4f;
constexpr Vec2 kChestFloat{0, 14};

// A maximum of 0 hides the whole row instead of showing "x 0".
void ShowPossibleReward(const Text& row, int most) {
    row.SetActive(most != 0);
    row.SetText(fmt::format("x {}", most));
}

}  // namespace

ChestInfoPopUp::ChestInfoPopUp(GameObject& object) : BaseView(object) {
    closeButton.OnClick(this, &ChestInfoPopUp::OnClose);
    openNowKeysButton.OnClick(this, &ChestInfoPopUp::OnOpenNowKeysButton);
    openNowGemsButton.OnClick(this, &ChestInfoPopUp::OnOpenNowGemsButton);
    openWithGemsAnimationButton.OnClick(this, [this] { openWithGemsAnimation.Play(); });
    handAnimation->Add<ItemAvailableAnimation>(ItemAvailableAnimation::Tapping());
    // Only the end offset is given, so the start offset stays zero. A cycle takes 2.4 seconds and
    // the next one follows without a pause.
    Find("chestImage")
        .Add<ItemAvailableAnimation>(ItemAvailableAnimation::Settings{
            .position = {.end = kChestFloat}, .speed = kChestFloatSeconds, .loopWaitTime = 0});
}

void ChestInfoPopUp::ShowChestInfoPopUp(economy::Chest& chest) {
    myChestToOpen = chest;
    SetChestType();
    SetRequiredKeysNumber();
    SetChestPossibleRewards();
    SetOpenButtons();
    popUpAnimation->ShowView();
}

// An enumerator named GOLD gives "GOLD CHEST". `SetChestType` uses the result as a translation
// key, not as the final text.
std::string ChestInfoPopUp::GetChestTypeName(core::ChestType chestType) {
    return fmt::format("{} CHEST", base::EnumName(chestType));
}

void ChestInfoPopUp::SetChestType() {
    const economy::Chest& chest = *myChestToOpen;
    const core::AssetManager& assets = *core::AssetManager::Instance;
    Text(Find("textTitle")).SetText(LocalizationManager::GetTranslation(GetChestTypeName(chest.chestType)));
    Text(Find("chestDescription")).SetText(LocalizationManager::GetTranslation(chest.chestDescription));
    Image(Find("chestImage")).SetSprite(assets.At(assets.chestSprites, static_cast<int>(chest.chestType)));
    Widget(gameObject).Set("key", assets.At(assets.keySprites, static_cast<int>(chest.keyTypeRequired)));
    Text(Find("youKeysNumberText")).SetNumber(chest.CurrentNumberOfKeys());
}

void ChestInfoPopUp::SetRequiredKeysNumber() {
    Text(Find("requiredKeysNumberText")).SetNumber(economy::ChestManager::Instance->numberOfKeyRequiredToOpen);
    Text(Find("requiredGemsNumberText")).SetNumber(myChestToOpen->GemPrice());
}

void ChestInfoPopUp::SetChestPossibleRewards() {
    const economy::ChestRewardGenerationData& recipe = myChestToOpen->chestRewardGenerationData;
    ShowPossibleReward(Find("possibleCoins"), recipe.GetMaxAmount(RewardType::COINS));
    ShowPossibleReward(Find("possibleGems"), recipe.GetMaxAmount(RewardType::GEMS));
    // Both kinds of card share one row, so their maxima are added: 10 and 6 show as "x 16".
    ShowPossibleReward(Find("possibleCards"),
                       recipe.GetMaxAmount(RewardType::STRIKER_CARDS) + recipe.GetMaxAmount(RewardType::PUCK_CARDS));
}

void ChestInfoPopUp::SetOpenButtons() {
    // A listener for this showing has to be added after `ShowChestInfoPopUp` returns, since one
    // added earlier is lost here.
    onOpenedWithKeys.Clear();
    CanvasGroup(*openWithGemsAnimation).SetAlpha(0);
    const bool hasKeys = myChestToOpen->IsChestClaimable();
    openNowKeysButton.SetInteractable(hasKeys);
    openWithGemsAnimationButton.SetActive(!hasKeys && myChestToOpen->CanChestBeOpenedByGems());
    // Stays enabled even when gems can't open the chest, because its handler then makes the gem
    // offer.
    openNowGemsButton.SetInteractable(true);
}

void ChestInfoPopUp::OnOpenNowKeysButton() {
    HideView();
    myChestToOpen->OnClaim();
    // Comes last, so that listeners run after the claim.
    onOpenedWithKeys.Raise();
}

void ChestInfoPopUp::OnOpenNowGemsButton() {
    // This path leaves the popup open behind the offer, and the chest is not claimed.
    if (!myChestToOpen->CanChestBeOpenedByGems()) return OfferGemsFor(*myChestToOpen, "open_first");
    HideView();
    myChestToOpen->OnClaimWithGems(false);
}

void ChestInfoPopUp::OnClose() {
    popUpAnimation->HideView();
    core::SoundManager::PlayButtonSFX();
}

}  // namespace game::shop
