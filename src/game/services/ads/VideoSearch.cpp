/*
 * A request made with isFirstTimeCheck can take two passes: the first shows a loaded video or
 * starts a search, and the search calls the same method again with false. That second pass shows
 * the video or reports that none was found, so it cannot start another search.
 */
#include "game/services/ads/VideoSearch.h"

#include "game/core/text/LocalizationManager.h"
#include "game/core/views/CommonUIManager.h"
#include "game/core/views/PopupManager.h"
#include "game/core/views/ProcessView.h"
#include "game/services/ads/AdManager.h"

namespace game::services {
namespace {

constexpr double adFindingTime = 5;

}  // namespace

void VideoSearch::ShowVideoAd(bool isFirstTimeCheck, Request request) {
    AdManager& ads = *AdManager::Instance;
    if (ads.IsVideoLoaded()) {
        AdManager::LogEvent_TotalAds("pull", true, request.place);
        return ads.ShowRewardVideo(std::move(request.onComplete));
    }
    if (isFirstTimeCheck) {
        Restart(search, WaitAndLoadAd(std::move(request)));
        ads.LoadRewardAd();
        return;
    }
    AdManager::LogEvent_TotalAds("pull", false, request.place);
    // onNotFound runs at once and onNoVideo belongs to the message; onComplete is not called on
    // this path.
    Call(request.onNotFound);
    core::ShowMessage("No Ads Found!", "Please Try Again Later.", std::move(request.onNoVideo));
}

Routine VideoSearch::WaitAndLoadAd(Request request) {
    isSearching = true;
    if (core::CommonUIManager::Instance) {
        core::CommonUIManager::Instance->processView->ShowView(
            core::LocalizationManager::GetTranslation("Finding Ad..."));
    }
    // The start time is captured once, so a search begun at 20 gives up at 25, or earlier if a
    // video loads.
    co_await Until([started = Time::Scaled()] {
        return AdManager::Instance->IsVideoLoaded() || Time::Scaled() - started >= adFindingTime;
    });
    HideOverlay();
    ShowVideoAd(false, std::move(request));
}

void VideoSearch::OnDisable() {
    // The search ends with the screen that started it, and must not leave its overlay behind.
    if (isSearching) HideOverlay();
}

void VideoSearch::HideOverlay() {
    isSearching = false;
    if (core::CommonUIManager::Instance) core::CommonUIManager::Instance->processView->HideView();
}

}  // namespace game::services
