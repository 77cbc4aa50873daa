#pragma once

#include <array>

#include "game/Game.h"
#include "game/core/Enums.h"

namespace engine {
class ParticleSystem;
}

namespace game::shop {

class AnimateScaleWithCurve;
class CoinLerpAnimation;
class ParticleCoinEffect;
class ParticleMoveAnimation;

/// A winner screen with the local player on the left: the declaration, fireworks, the prize flying to the winner's box
/// and the key won. Set it up, switch it on and call `StartAnimation`; its clips do the rest.
class GameWinningScreenFX : public Component {
public:
    static constexpr auto kLayout = "shop/GameWinningScreenFX";

    explicit GameWinningScreenFX(GameObject& object);

    void FirstPlayerWin() { isOpponentWin = false; }
    void SecondPlayerWin() { isOpponentWin = true; }
    void SetKeyType(core::KeyType type);
    void StartAnimation() { gameOverPanelAnimation.Play("GameOverAnimation"); }
    void StopWinningScreen() { StopAllCoroutines(); }

    int winCoinsAmount = 0;
    /// A match without a prize.
    bool isLocalMode = false;

private:
    struct Side {
        Side(GameObject& block, GameObject& coinBox, GameObject& coinLayer, GameObject& ringLayer);

        Widget winnerBadge;
        Ref<CoinLerpAnimation> coinBox;
        Ref<ParticleSystem> playerParticle;
        Ref<ParticleSystem> coins;
        Ref<ParticleMoveAnimation> coinFlight;
        Ref<ParticleCoinEffect> particleCoinEffect;
    };

    void OnEnable() override { Find("coinObject").SetActive(!isLocalMode); }

    const Side& Winner() const { return sides[isOpponentWin ? 1 : 0]; }
    void StartWinningDeclaration();
    void SetWinner();
    void ShawAmountBoxes() { gameOverPanelAnimation.Play("ShawWinningAmountAnimation"); }
    void CoinStartAnimation();
    void PayWinningAmountAnimation();
    void StartKeyAnimation();
    void PlayKeyEffect();
    void CoinOverAnimation();
    void AnimationFinish();
    Routine FlyCoins();
    Routine DoCoinLerp(int prize);

    ClipPlayer gameOverPanelAnimation{gameObject};
    std::array<Side, 2> sides;
    std::vector<Ref<ParticleSystem>> firecrackers;
    Ref<ParticleSystem> coinParticle;
    Ref<ParticleSystem> goldKeyEffect;
    Ref<ParticleSystem> epicKeyEffect;
    Ref<AnimateScaleWithCurve> coinsBox;
    Ref<AnimateScaleWithCurve> rematchButton;
    Text coinsText{Find("coinsText")};
    core::KeyType myKeyType = core::KeyType::BRONZE;
    bool isOpponentWin = false;
};

}  // namespace game::shop
