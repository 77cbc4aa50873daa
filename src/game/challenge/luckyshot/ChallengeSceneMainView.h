#pragma once

#include "game/challenge/luckyshot/LuckyShotRecords.h"
#include "game/core/views/BaseView.h"

namespace game::board {
class InputButtonUI;
class StrikerPowerView;
}  // namespace game::board

namespace game::core {
class PopUpAnimation;
}

namespace game::shop {
class CommonWinLoseAnimation;
}

namespace game::challenge {

/// The challenge scene's own screen: the back button, the balance that counts up, and the result banner.
class ChallengeSceneMainView final : public core::BaseView {
public:
    static constexpr auto kLayout = "luckyshot/ChallengeSceneMainView";

    explicit ChallengeSceneMainView(GameObject& object);

    void SetBackButton(bool isShown) const { backButton.SetActive(isShown); }
    /// The line that tells how to shoot, shown only while the striker waits for the pull.
    void SetShootHint(bool isShown) const { shootHint.SetActive(isShown); }
    /// The balance before the reward, which is already in the record. It stands in the title's place, and the title
    /// comes back once it has gone.
    void ShowTopBar(const BaseLuckyShotReward& reward);
    void ShowTopBar(int coinsReward, int gemsReward);
    void HideTopBar();
    void StartCountCoroutine(float seconds);
    void OnBack();

    Ref<board::StrikerPowerView> strikerPowerView;
    Ref<shop::CommonWinLoseAnimation> challengeSceneMessageView;
    Ref<board::InputButtonUI> inputButtonUI;
    /// It and the top bar lie above the popups, in a layout of their own.
    Ref<GameObject> topBar;
    Button backButton;
    Ref<core::PopUpAnimation> topBarAnim;
    Text textGems;
    Ref<GameObject> gemsImage;
    Ref<GameObject> coinsImage;
    Text textCoins;

private:
    void Update() override;

    Widget shootHint{Find("shootHint")};
    Widget title{Find("title")};
    Routine RewardCountCoroutine(float seconds);
    Routine BringBackTitle();

    RoutineHandle count;
    RoutineHandle titleReturn;
};

}  // namespace game::challenge
