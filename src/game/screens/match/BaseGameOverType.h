#pragma once

#include "game/screens/match/GameOverTeamItemView.h"

namespace game::shop {
class GameoverAnimation;
}

namespace game::services {
class VideoSearch;
}

namespace game::screens {

/// A result panel: both teams, the wallet, the prize and the way on.
class BaseGameOverType : public Component {
public:
    void ShowView(bool isWin, std::string_view winnerName);

    // The rematch's speech bubbles. Team 0 is the local player's.
    void ShowMessage(float seconds, std::string_view term, int teamIndex, int seatIndex) const;
    void ShowMessage(float seconds, std::string_view term, int playerId) const;

    /// When the panel opened.
    LocalInstant GetOnTime() const { return onTime; }
    /// Locks the panel's buttons while a rematch is arranged.
    void LeaveForRematch();
    /// Pays the extra coins when the video was watched to its end.
    void OnVideoCompleted(bool isCompleted);

    std::vector<GameOverTeamItemView> playerItem;
    /// Home. The back key works only while it does.
    Button buttonBack{Find("buttonHome")};
    Button buttonPlayAgain{Find("buttonPlayAgain")};

protected:
    BaseGameOverType(GameObject& object, shop::GameoverAnimation& animation, int playersPerTeam);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimationComplete();
    void SetCurrencyData();
    void CountWallet(int from, int to);
    Routine CoinLerp(int from, int to);

    void OnExtraReward();

    Ref<shop::GameoverAnimation> gameOverAnimation;
    Ref<services::VideoSearch> videoSearch;
    Widget topBarParent{Find("topBarParent")};
    Text textCoins{Find("textCoins")};
    Text textGems{Find("textGems")};
    Button buttonExtraReward{Find("buttonExtraReward")};
    Button chestButton{Find("chestButton")};
    int playersPerTeam;
    bool isPlayerWinner = false;
    bool isPrizeCounted = false;
    int extraReward = 0;
    LocalInstant onTime;
    RoutineHandle walletCount;
};

}  // namespace game::screens
