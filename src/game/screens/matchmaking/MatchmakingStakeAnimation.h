#pragma once

#include "engine/render/ParticleSystem.h"
#include "game/Game.h"

namespace game::screens {

/// Plays a matchmaking screen's clips, and counts the stakes of its two or four seats into the pot. It only animates.
class MatchmakingStakeAnimation : public Component {
public:
    explicit MatchmakingStakeAnimation(GameObject& object);

    void StartMatchmakingAnimation() { matchmakingAnimation.Play("intro"); }
    void OnOpponentFound();

    /// The pot, of which each seat brings an equal share.
    std::int64_t totalBetCoins = 400;

private:
    void OnDisable() override;
    void PlayCoinAnimation();
    void PlayCoinsParticles(bool status);
    Routine CountDown();
    void ShowStakes(double shareInPot);

    ClipPlayer matchmakingAnimation{gameObject};
    std::vector<Text> numberOfPlayerCoins = gameObject.FindAll<Text>("textPlayerBetAmount");
    Text numberOfTotalBetCoins{Find("textPot")};
    std::vector<Ref<ParticleSystem>> playerCoins;
};

}  // namespace game::screens
