#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// One placement's advertisement, which is loaded and shown over and over. Its notices come in a later frame, and
/// stop when it is destroyed.
class Advertisement {
public:
    enum class Kind { Interstitial, RewardedVideo };
    /// `Destroyed` ends every showing. `Closed` comes before it, unless a video was left early.
    enum class Notice { Loaded, Failed, Impression, Clicked, Closed, Destroyed };
    using Listener = std::function<void(Notice)>;

    virtual ~Advertisement() = default;

    virtual void Load() = 0;
    virtual void Show() = 0;
};

/// The advertisement network.
class Advertisements {
public:
    virtual ~Advertisements() = default;

    virtual std::unique_ptr<Advertisement> Create(Advertisement::Kind kind, std::string placementId,
                                                  Advertisement::Listener listener) = 0;
};

}  // namespace engine
