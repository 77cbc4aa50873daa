#include "game/shop/reveal/MainChestAnimationController.h"

#include "game/core/SoundManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/text/LocalizationManager.h"
#include "game/core/views/CommonUIManager.h"
#include "game/core/views/PopupManager.h"
#include "game/core/views/ProcessView.h"
#include "game/economy/chests/ChestManager.h"
#include "game/services/telemetry/FlurryManager.h"
#include "game/shop/chests/ChestOffer.h"
#include "game/shop/reveal/CardRevealGlowAnimation.h"
#include "game/shop/reveal/ChestAnimationController.h"
#include "game/shop/reveal/RewardsClaimView.h"

namespace game::shop {
namespace {

using core::LocalizationManager;
using economy::ChestManager;

constexpr float kCardInterval = 0.16f;
constexpr float kSettleSeconds = 0.5f;

}  // namespace

MainChestAnimationController::MainChestAnimationController(GameObject& object, RewardsClaimView& view)
    : Component(object), view(view) {
    finalCardReverAnimController = object.Add<ChestAnimationController>(view, *this);
    buttonFreeGems.OnClick(this, &MainChestAnimationController::OnFreeGems);
    buttonOpenAnotherChest.OnClick(this, &MainChestAnimationController::OnOpenAnotherChest);
}

void MainChestAnimationController::OnEnable() {
    SetTapButtonState(false);
    tapButton.SetActive(true);
    introAnimation.SetActive(true);
    introAnimation.Play("intro");
}

void MainChestAnimationController::OnDisable() {
    isRevealingCardsIsOn = false;
}

void MainChestAnimationController::SetChestTypeSprite(core::ChestType chestType) {
    myChestType = chestType;
    SetChest(base::EnumName(chestType));
}

void MainChestAnimationController::SetChestTypeSprite(economy::ShopChestType chestType) {
    myChestType.reset();
    SetChest(base::EnumName(chestType));
}

void MainChestAnimationController::SetChest(std::string_view typeName) {
    const Widget screen(gameObject);
    screen.Set("chest", LowerCaseName(typeName));
    screen.Set("title", LocalizationManager::GetTranslation(fmt::format("{} CHEST", typeName)));
}

void MainChestAnimationController::SetTapButtonState(bool isOn) const {
    tapButton.SetInteractable(isOn);
    tapButtonT.SetInteractable(isOn);
}

void MainChestAnimationController::HideStages() const {
    for (const Widget& item : std::initializer_list<Widget>{introAnimation, clickAnimation, cardShowAnimation,
                                                            tapButton, buttonFreeGems, buttonOpenAnotherChest}) {
        item.SetActive(false);
    }
}

void MainChestAnimationController::PlayCardAnimation() {
    view.TransferParentsAndActivateCards();
    Restart(reveal, AnimateCards());
}

Routine MainChestAnimationController::AnimateCards() {
    SetTapButtonState(false);
    isRevealingCardsIsOn = true;
    for (size_t i = 0; i < cardRevealGlowAnimation.size(); ++i) {
        cardRevealGlowAnimation[i]->Play();
        co_await Seconds(kCardInterval);
    }
    isRevealingCardsIsOn = false;
    co_await Seconds(kSettleSeconds);
    SetTapButtonState(true);
    ChestAnimationController::OnChestAnimComplete();
    co_await EndOfFrame();
    SetButtons(true);
}

void MainChestAnimationController::SetActiveFreeGemsButton() {
    // TODO(services): show buttonFreeGems when AdManager's IsShowFreeGemsButton, with "+" numGems as its amount.
    buttonOpenAnotherChest.SetActive(myChestType.has_value());
    if (myChestType) Text(Find("costAmountText")).SetNumber(ChestManager::Instance->GetChest(*myChestType).GemPrice());
    SetButtons(false);
}

void MainChestAnimationController::SetButtons(bool isInteractable) const {
    buttonFreeGems.SetInteractable(isInteractable);
    buttonOpenAnotherChest.SetInteractable(isInteractable);
}

void MainChestAnimationController::OnOpenAnotherChest() {
    if (!myChestType) return;
    economy::Chest& chest = ChestManager::Instance->GetChest(*myChestType);
    if (!chest.CanChestBeOpenedByGems()) return OfferGemsFor(chest, "open_another");
    finalCardReverAnimController->StopAnimation();
    chest.OnClaimWithGems(true);
}

void MainChestAnimationController::OnFreeGems() {
    core::SoundManager::PlayButtonSFX();
    // TODO(services): ShowVideoAd(true), with AdManager's video, through a VideoSearch on this screen, so that closing
    // the screen ends the search and takes "Finding Ad..." away with it.
    FireEvent("Ad_earn_gem_click");
}

void MainChestAnimationController::FireEvent(std::string_view eventName, std::string_view status) {
    std::vector<services::EventParameter> parameters{
        {"chest_no", core::DataManager::Instance->zaridePlayerData.chestOpen}};
    if (!status.empty()) parameters.emplace_back("status", status);
    services::FlurryManager::LogEvent(eventName, parameters);
}

}  // namespace game::shop
