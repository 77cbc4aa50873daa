/*
 * Offers coins for watching a video. A press on the watch button starts a VideoSearch, which
 * answers through one of two callbacks: onComplete closes the popup and pays if the video was
 * finished, and onNoVideo just closes it.
 */
#include "game/shop/free/WatchAdRewardView.h"

#include "game/core/SoundManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/text/LocalizationManager.h"
#include "game/core/views/PopupManager.h"
#include "game/services/ads/VideoSearch.h"
#include "game/services/telemetry/FlurryManager.h"

namespace game::shop {

using core::LocalizationManager;

WatchAdRewardView::WatchAdRewardView(GameObject& object) : BaseView(object) {
    videoSearch = object.Add<services::VideoSearch>();
    Button(Find("buttonWatchAd")).OnClick(this, &WatchAdRewardView::OnWatchAd);
    Button(Find("buttonClose")).OnClick(this, [this] {
        core::SoundManager::PlayButtonSFX();
        OnClose();
    });
}

// The event is logged each time the popup is enabled, with the player's level and number of games.
void WatchAdRewardView::OnEnable() {
    const core::ZaridePlayerData& record = core::DataManager::Instance->zaridePlayerData;
    services::FlurryManager::LogEvent("Not_Enough_Coins",
                                      {{"xp_level", record.xpLevel}, {"game_no", record.totalGames}});
}

void WatchAdRewardView::OnWatchAd() {
    core::SoundManager::PlayButtonSFX();
    videoSearch->ShowVideoAd(true, {.place = "not_enough_coins",
                                    .onComplete = [this](bool isCompleted) { onVideoComplated(isCompleted); },
                                    .onNoVideo = [this] { OnClose(); }});
}

void WatchAdRewardView::onVideoComplated(bool isCompleted) {
    // The popup closes whether or not the video was completed, and before the message about the
    // reward appears.
    OnClose();
    if (!isCompleted) return;
    core::PopupManager::Instance->popupSingleButton->ShowView(
        LocalizationManager::GetTranslation("You Got !"),
        fmt::format("<size=35>{}</size>\n{}", kRewardCoins, LocalizationManager::GetTranslation("Coins")));
    // The message and the payment use the same constant, so the amount shown is the amount added.
    core::UserHandler::Instance->UpdateCoinsAndGemsData(kRewardCoins, 0, true);
}

void WatchAdRewardView::OnClose() {
    popUpAnimation->HideView();
}

}  // namespace game::shop
