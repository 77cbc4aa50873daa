#pragma once

#include "game/Game.h"

namespace game::services {

/// The way from a reward button to its video: shows one that is loaded, or else looks for five seconds under
/// "Finding Ad...". Switching the object off ends the search and takes the overlay away.
class VideoSearch : public Component {
public:
    struct Request {
        /// Names the button in the analytics.
        std::string place;
        /// With whether the video was watched to its end.
        std::function<void(bool)> onComplete;
        /// As "No Ads Found!" shows.
        Action onNotFound;
        /// The OK of "No Ads Found!".
        Action onNoVideo;
    };

    using Component::Component;

    void ShowVideoAd(bool isFirstTimeCheck, Request request);

private:
    void OnDisable() override;
    Routine WaitAndLoadAd(Request request);
    void HideOverlay();

    RoutineHandle search;
    bool isSearching = false;
};

}  // namespace game::services
