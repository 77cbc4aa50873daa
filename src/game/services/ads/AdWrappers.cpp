/*
 * Connects the advertisement network to `AdManager`: requests go out through Load and Show, and
 * results come back as notices, which OnNotice turns into a loaded flag and a completion. The
 * network object exists from OnEnable to OnDisable, so Load and Show do nothing outside that span.
 * The kind picks the unit id as well as the manager's flag and completion method.
 */
#include "game/services/ads/AdWrappers.h"

#include "game/core/Utility.h"
#include "game/services/ads/AdManager.h"

namespace game::services {
namespace {

using engine::Advertisement;

/// The network's application id and a unit id, joined by '_'.
struct Placements {
    std::string interstitial;
    std::string rewardedVideo;
};
BOOST_DESCRIBE_STRUCT(Placements, (), (interstitial, rewardedVideo))

}  // namespace

NetworkAd::NetworkAd(GameObject& object, Kind kind) : Component(object), kind(kind) {}

void NetworkAd::OnEnable() {
    const auto placements = core::Utility::LoadSettings<Placements>("advertisements");
    advertisement = Service<engine::Advertisements>().Create(
        kind, kind == Kind::Interstitial ? placements.interstitial : placements.rewardedVideo,
        Bind(this, &NetworkAd::OnNotice));
}

void NetworkAd::OnDisable() {
    advertisement.reset();
    SetLoaded(false);
}

void NetworkAd::Load() {
    if (advertisement) advertisement->Load();
}

void NetworkAd::Show() {
    if (!isLoaded || !advertisement) return;
    // Cleared before the showing, since one load serves one showing: a second call returns early
    // until a new Loaded notice comes.
    SetLoaded(false);
    advertisement->Show();
}

void NetworkAd::SetLoaded(bool loaded) {
    isLoaded = loaded;
    // The manager creates the wrappers in its constructor but sets Instance in Awake, so there may
    // be nobody to tell yet.
    if (!AdManager::Instance) return;
    if (kind == Kind::Interstitial) {
        AdManager::Instance->isInterstitialLoaded = loaded;
    } else {
        AdManager::Instance->isVideoLoaded = loaded;
    }
}

void NetworkAd::Complete(bool isSuccess) const {
    if (!AdManager::Instance) return;
    if (kind == Kind::Interstitial) {
        AdManager::Instance->ComplateInterstitialAd();
    } else {
        AdManager::Instance->ComplateRewardVideo(isSuccess);
    }
}

void NetworkAd::OnNotice(Advertisement::Notice notice) {
    switch (notice) {
        case Advertisement::Notice::Loaded:
            SetLoaded(true);
            didClose = false;
            break;
        case Advertisement::Notice::Failed:
            SetLoaded(false);
            // Ends a showing that the manager is waiting for; after a failed load with no callback
            // held, the manager runs none.
            Complete(false);
            break;
        case Advertisement::Notice::Closed:
            didClose = true;
            Load();
            Complete(true);
            break;
        case Advertisement::Notice::Destroyed:
            // Closed has already completed this showing as watched, so it must not be completed
            // again as left early.
            if (didClose) break;
            // Left before the end: the game goes on, without the reward.
            Load();
            Complete(false);
            break;
        case Advertisement::Notice::Impression:
        case Advertisement::Notice::Clicked: Log::Info("Advertisement notice {}", static_cast<int>(notice)); break;
    }
}

}  // namespace game::services
