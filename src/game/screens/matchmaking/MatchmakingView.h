#pragma once

#include "game/core/views/BaseView.h"
#include "game/screens/matchmaking/PlayerMatchMakingInfo.h"

namespace game::screens {

class MatchmakingStakeAnimation;

/// What every screen before an online match does, for two seats or four. Its layout is a MatchmakingScreen.
class MatchmakingView : public core::BaseView {
public:
    explicit MatchmakingView(GameObject& object);

    /// While it cannot be pressed, the back key does nothing either.
    Button buttonBack{Find("buttonCancelSearch")};

    /// Leaves the search as the back button does, while it may be left.
    void LeaveSearch() {
        if (gameObject.IsActive() && buttonBack.IsInteractable()) OnBack();
    }

protected:
    // Seats in turn order. One against one has only the first two.
    static constexpr int kMySeat = 0;
    static constexpr int kFirstOpponentSeat = 1;
    static constexpr int kTeammateSeat = 2;
    static constexpr int kSecondOpponentSeat = 3;

    /// Shows the screen in place of the top bar, with the selected room, the player and a reel in every other seat.
    void Open();
    /// Counts the stakes into the pot and the fee out of the wallet. The balance itself is not touched.
    void PlayStakes();
    /// Stops the reels, shows everybody and closes the way back.
    void ShowOpponents();

    virtual void OnMatchFound() = 0;
    virtual void OnBack() = 0;

    void OnEnable() override;
    void OnDisable() override;

    std::vector<PlayerMatchMakingInfo> playerMatchMakingInfos;
    Ref<MatchmakingStakeAnimation> matchmakingAnimation;

private:
    void Update() override;
    void ShowRoom();
    void StartScrollingAnimation();
    Routine CoinLerp(int from, int to);

    Text textCoins{Find("textWalletCoins")};
    Text textGems{Find("textWalletGems")};
};

}  // namespace game::screens
