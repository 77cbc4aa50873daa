/*
 * Holds the stages of a chest's opening and runs its final layout. Enabling the screen starts the
 * intro with taps locked, and the animation controller it creates then moves from stage to stage.
 * On the last stage, clip events prepare the two offers and start AnimateCards, which reveals the
 * cards at a fixed pace and only then unlocks the taps and the offers. The chest type set before
 * the screen is shown decides whether another chest can be bought from here.
 */
#include "game/shop/reveal/MainChestAnimationController.h"

#include "game/core/SoundManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/text/LocalizationManager.h"
#include "game/core/views/CommonUIManager.h"
#include "game/core/views/PopupManager.h"
#include "game/core/views/ProcessView.h"
#include "game/economy/chests/ChestManager.h"
#include "game/services/ads/AdManager.h"
#include "game/services/ads/VideoSearch.h"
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
    // The controller hooks into this object's clips and buttons in its constructor, so it is made
    // in the body, after those members exist.
    finalCardReverAnimController = object.Add<ChestAnimationController>(view, *this);
    videoSearch = object.Add<services::VideoSearch>();
    buttonFreeGems.OnClick(this, &MainChestAnimationController::OnFreeGems);
    buttonOpenAnotherChest.OnClick(this, &MainChestAnimationController::OnOpenAnotherChest);
}

void MainChestAnimationController::OnEnable() {
    // Taps stay off until the intro's EnableInput event turns them on.
    SetTapButtonState(false);
    tapButton.SetActive(true);
    introAnimation.SetActive(true);
    introAnimation.Play("intro");
}

void MainChestAnimationController::OnDisable() {
    // If the screen is disabled in the middle of a reveal, a flag left set would make
    // StopAnimation refuse to close the next layout.
    isRevealingCardsIsOn = false;
}

void MainChestAnimationController::SetChestTypeSprite(core::ChestType chestType) {
    myChestType = chestType;
    SetChest(base::EnumName(chestType));
}

void MainChestAnimationController::SetChestTypeSprite(economy::ShopChestType chestType) {
    // Forgets the type of an earlier chest, which would otherwise be offered again under this one.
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
    // The cards must sit concealed in their slots before AnimateCards brings them in one by one.
    view.TransferParentsAndActivateCards();
    Restart(reveal, AnimateCards());
}

Routine MainChestAnimationController::AnimateCards() {
    SetTapButtonState(false);
    isRevealingCardsIsOn = true;
    // The pause also follows the last card. Six cards keep the reveal flag set for 6 × 0.16 = 0.96
    // seconds, and the taps return 0.5 seconds later, at about 1.46.
    for (size_t i = 0; i < cardRevealGlowAnimation.size(); ++i) {
        cardRevealGlowAnimation[i]->Play();
        co_await Seconds(kCardInterval);
    }
    isRevealingCardsIsOn = false;
    co_await Seconds(kSettleSeconds);
    SetTapButtonState(true);
    ChestAnimationController::OnChestAnimComplete();
    // The completion hook has run by now, and the offers open for input only at the end of its
    // frame.
    co_await EndOfFrame();
    SetButtons(true);
}

// Runs on the final clip's SetButtonsData event. The free gems offer needs an ad manager that
// allows it, and the other offer needs a known chest type, so a shop chest shows only the first.
// Both stay locked until AnimateCards has finished.
void MainChestAnimationController::SetActiveFreeGemsButton() {
    services::AdManager* ads = services::AdManager::Instance;
    buttonFreeGems.SetActive(ads && ads->IsShowFreeGemsButton());
    if (ads) Text(Find("rewardAmountText")).SetText(fmt::format("+{}", ads->adDataModal.numGems));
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
    // When gems cannot open the chest, the player gets a gem offer and the current layout stays
    // open.
    if (!chest.CanChestBeOpenedByGems()) return OfferGemsFor(chest, "open_another");
    finalCardReverAnimController->StopAnimation();
    chest.OnClaimWithGems(true);
}

void MainChestAnimationController::OnFreeGems() {
    core::SoundManager::PlayButtonSFX();
    videoSearch->ShowVideoAd(true, {.place = "earn_gems",
                                    .onComplete = Bind(this, &MainChestAnimationController::onVideoComplated),
                                    .onNotFound = [] { FireEvent("Ad_earn_gem_no_found"); }});
    FireEvent("Ad_earn_gem_click");
}

void MainChestAnimationController::onVideoComplated(bool isCompleted) {
    // The offer disappears after either outcome, but gems are granted only for a completed video.
    buttonFreeGems.SetActive(false);
    FireEvent("Ad_earn_gem_status", isCompleted ? "Success" : "Fail");
    if (!isCompleted) return;
    const int gems = services::AdManager::Instance->adDataModal.numGems;
    core::UserHandler::Instance->UpdateCoinsAndGemsData(0, gems, true);
    core::PopupManager::Instance->popupSingleButton->ShowView(
        core::LocalizationManager::GetTranslation("You Got !"),
        fmt::format("<size=35>{}</size>\n{}", gems, core::LocalizationManager::GetTranslation("Gems")));
}

void MainChestAnimationController::FireEvent(std::string_view eventName, std::string_view status) {
    std::vector<services::EventParameter> parameters{
        {"chest_no", core::DataManager::Instance->zaridePlayerData.chestOpen}};
    // The status is left out when empty, so a click event carries just the chest number.
    if (!status.empty()) parameters.emplace_back("status", status);
    services::FlurryManager::LogEvent(eventName, parameters);
}

}  // namespace game::shop
