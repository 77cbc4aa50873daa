#pragma once

#include "game/Game.h"

namespace game::services {

/// The developer panel's advertisement buttons, which drive the advertisement manager by hand.
class TestAds : public Component {
public:
    explicit TestAds(GameObject& object);

    /// A finished match, as the match controller reports it.
    static void OnFB(bool isWin);
    static void OnClickInterstitial();
    static void OnClickVideo();
    /// Opens the advertisement network's own test scene, where a build has one.
    static void NextScene();
};

}  // namespace game::services
