#pragma once

#include "game/screens/match/PlayerItemView.h"

namespace game::rules {
class PlayerTeam;
}

namespace game::shop {
class ColorLerpWithCurve;
}

namespace game::screens {

class DeactiveObject;

/// One team's panel: its seats with their turn rings, its colour, its score and whether it has the queen.
class PlayerTeamView : public Component {
public:
    explicit PlayerTeamView(GameObject& object);

    /// Binds the panel at the start of a match.
    void Init(rules::PlayerTeam* team);
    /// Binds the panel to a team restored from a snapshot.
    void Init(rules::PlayerTeam* team, bool isResuming);
    void InitPlayerXPLevels();

    // A turn calls these in this order.
    void SetTurnStart(int seatIndex);
    void ShowTurnChangeAnimation(int seatIndex);
    void SetTimer(float shareLeft);
    void SetTurnEnd();
    void SetBorderAsDeactive();
    void SetTurnEndModified();

    void UpdateScore();
    /// Free style's points out of the target.
    void UpdatePoints(int score, int total);
    /// Counts the pocketed coins up or down to `points`.
    void UpdatePoints(int points);
    void SetActivePocketKingFirstFeedback(bool isActive);
    /// Shows a quick-chat line over a seat; an unknown line is dropped.
    void ShowMessage(int chatIndex, int seatIndex);

    /// In the order of the team's seats.
    std::vector<PlayerItemView> players;
    Image imageCoinType{Find("imageCoinType")};
    /// The queen icon.
    CanvasGroup cgKingHolder{Find("cgKingHolder")};

private:
    void OnEnable() override;
    void OnDisable() override;

    void Bind(rules::PlayerTeam* shownTeam, int score);
    void SetSprites();
    void ShowGoal();
    void ShowQueenState(bool withHints);
    bool IsPlayedOnThisDevice() const;
    void OnProfileShow(int seatIndex);
    Routine FadeBody(float from, float to);
    Routine CountTo(int target);

    /// The seat highlight that is lit in two against two, on whichever panel.
    static inline Ref<shop::TwoVsTwoTurnChangeAnimation> activeAnim;

    Ref<rules::PlayerTeam> team;
    Widget panel{gameObject};
    CanvasGroup glowImage{Find("glowImage")};
    CanvasGroup playerProfileCanvasGroup{Find("body")};
    Text textPoints{Find("textPoints")};
    Text textScorePoints{Find("textScorePoints")};
    Ref<shop::ColorLerpWithCurve> playerProfileGlow;
    Ref<DeactiveObject> gameObjectCoinMessage;
    RoutineHandle canvasGroupAlphaAnimation;
    int currentPlayer = 0;
    int shownPoints = 0;
    bool isPopupShown = false;
    bool isKingCoverDone = false;
};

}  // namespace game::screens
