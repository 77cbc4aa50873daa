#pragma once

namespace game::rules {

/// The shots of one match.
struct GameStats {
    void OnShotPlayed() { ++numberOfShotsPlayed; }
    void OnShotSuccessfull() { ++numberOfSuccessfullShots; }
    /// In percent; 100 before the first shot.
    float GetMatchAccuracy() const {
        return numberOfShotsPlayed == 0 ? 100 : numberOfSuccessfullShots / numberOfShotsPlayed * 100;
    }

    float numberOfShotsPlayed = 0;
    float numberOfSuccessfullShots = 0;
};

}  // namespace game::rules
