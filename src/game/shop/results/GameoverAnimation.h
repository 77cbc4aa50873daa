#pragma once

#include "game/Game.h"

namespace engine {
class ParticleSystem;
}

namespace game::shop {

class ChestKeyBar;

/// Animates a result panel. Its clips call back to light the winners, pay out the pot and run the chest key bar.
class GameoverAnimation : public Component {
public:
    // The panel sets these and then calls the four operations below, in this order.
    bool isPlayerWinner = false;
    bool isLocalGame = false;
    int winnerCoins = 0;

    /// Only a won online match has a key to show.
    void OnSetChestData(bool isOnlineWin);
    void OnSetAdButton();
    void SetDefaults();
    void StartAnimating();

    void AfterWatchingAdSuccessful() { PlaceButtons(false); }

protected:
    enum class PotSound { AtStart, WithCoins };

    GameoverAnimation(GameObject& object, PotSound potSound);

private:
    /// One team's effects, with an entry for each of its seats.
    struct Side {
        explicit Side(GameObject& block);

        Widget winText;
        std::vector<Widget> profileGlow;
        std::vector<Ref<ParticleSystem>> winEffect;
        std::vector<Ref<ParticleSystem>> coins;
    };

    void OnEnable() override;
    void OnDisable() override;

    const Side& Winners() const { return sides.at(isPlayerWinner ? 0 : 1); }
    void PlayWinnerParticles();
    void PlayCoinAnimation();
    void StopCoinAnimation();
    void PlayChestAnimation();
    void OnMainAnimationOver();
    void UpdateChest();
    void PlaceButtons(bool showsAdButton);
    Routine CountPrizeDown();

    /// The local player's team, then the opponents.
    std::vector<Side> sides;
    ClipPlayer mainAnim{gameObject};
    Text totalWinningAmountText{Find("totalWinningAmountText")};
    Widget adButton{Find("buttonExtraReward")};
    Widget rematchButton{Find("buttonPlayAgain")};
    Ref<ChestKeyBar> chestBox;
    PotSound potSound;
    bool isChest = false;
    bool isAdAvailable = false;
};

}  // namespace game::shop
