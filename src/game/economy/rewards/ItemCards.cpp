/*
 * Runs the show that striker and puck cards share: the bar fills, a glow plays, and the subclass's
 * callback then either starts the upgrade clip or gives the taps back. What the card finally shows
 * always comes from UpdateShopItem, so the animation can be cut short at any point by stopping the
 * routines and calling it.
 */
#include "game/economy/rewards/ItemCards.h"

#include "game/core/AssetManager.h"
#include "game/core/SoundManager.h"
#include "game/core/text/LocalizationManager.h"
#include "game/economy/inventory/InventoryDataConverter.h"
#include "game/shop/results/Celebration.h"
#include "game/shop/reveal/RewardsClaimView.h"

namespace game::economy {
namespace {

constexpr float kFillSeconds = 0.55f;
// Around the picture's window, which is 216 high: with a sparkle's half size of up to 42, none reaches the name,
// whose top is some 110 below the window's middle.
constexpr Vec2 kEpicSparkleArea{150, 60};

}  // namespace

// The card keeps its old look until the clip reaches UpgradeTrigger. The taps that
// PlayUpgradeAnimation took away return only with UpgradeFinish, so the clip must send both
// events.
ItemCards::ItemCards(GameObject& object, std::string_view adPlace) : BaseReward(object, adPlace) {
    upgradeAnimation.OnEvent("UpgradeTrigger", this, [this] {
        core::SoundManager::PlayPlatinumShotPopUpShowSFX();
        UpdateShopItem();
    });
    upgradeAnimation.OnEvent("UpgradeFinish", this, [] { SetTapButtonState(true); });
}

void ItemCards::Init(const BaseRewardData& data) {
    BaseReward::Init(data);
    // Cast by reference, so data that is not a CardsRewardData throws std::bad_cast. The copy lets
    // ItemId work after the caller's data is gone.
    cardsRewardData = dynamic_cast<const CardsRewardData&>(data);
    amountText.SetText(fmt::format("{}x", quantityOfReward));
}

void ItemCards::ShowItem(const BaseItemInfo& info, const std::vector<Sprite>& sprites) {
    face.Set("rarity", static_cast<int>(info.rarityType));
    itemName.SetText(core::LocalizationManager::GetTranslation(info.name));
    itemImage.SetSprite(core::AssetManager::At(sprites, info.itemId));
    if (info.rarityType == RarityType::EPIC) {
        ParticleSettings sparkles = shop::Celebration::Sparkles(kEpicSparkleArea);
        sparkles.playOnEnable = true;
        Find("epicParticleSystem").Add<ParticleSystem>(sparkles);
    }
    UpdateShopItem();
}

// Stopping a fill also drops its callback, so an upgrade clip that has not begun will not play.
void ItemCards::OnUpdateInfo() {
    StopAllCoroutines();
    UpdateShopItem();
}

// The type is compared as well as the id, so that a striker and a puck set with the same id are
// not taken for each other.
bool ItemCards::CheckForDuplicateReward(const CardsRewardData& other) {
    if (other.rewardType != rewardType || other.cardRewardId != ItemId()) return false;
    UpdateShopItem();
    return true;
}

void ItemCards::OnAdRewardClaimed() {
    Screen().OnAdRewardClaimed(cardsRewardData);
    InventoryDataConverter::Instance->SetInventoryData();
}

// A running fill is replaced, not queued. On a hidden card the final state is shown at once and
// onComplete is not called.
void ItemCards::FillBar(int from, int to, int required, Action onComplete) {
    StopAllCoroutines();
    // A video can end after the player has tapped on, and a hidden card runs no routine.
    if (!gameObject.IsActiveInHierarchy()) return UpdateShopItem();
    StartCoroutine(FillBarAnimation(from, to, required, std::move(onComplete)));
}

// The callback is taken by value so that it lives in the routine across the wait. Going from 4 to
// 10 cards of 20, the bar moves from 0.2 to 0.5 while the number beside it is cut to whole cards.
Routine ItemCards::FillBarAnimation(int from, int to, int required, Action onComplete) {
    co_await Tween(kFillSeconds, [&](float t) {
        const float cards = Lerp(float(from), float(to), ease::Out().Evaluate(t));
        progress.Show(static_cast<int>(cards), required, cards / float(required));
    });
    upgradeAnimation.Play("fillGlow");
    Call(onComplete);
}

void ItemCards::PlayUpgradeAnimation(std::string_view captionTerm) {
    SetTapButtonState(false);
    upgradeAnimation.Set("caption", captionTerm);
    upgradeAnimation.Play("upgrade");
}

}  // namespace game::economy
