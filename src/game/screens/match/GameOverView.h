#pragma once

#include <array>

#include "game/core/Enums.h"
#include "game/core/views/BaseView.h"

namespace game::rules {
class PlayerTeam;
}

namespace game::shop {
class GameWinningFx;
}

namespace game::screens {

class BaseGameOverType;

/// The result screen. Opening it books an online match.
class GameOverView : public core::BaseView {
public:
    static constexpr auto kLayout = "screens/GameOverView";

    explicit GameOverView(GameObject& object);

    /// The chest key won in this match.
    void SetKeyType(core::KeyType type) { keyType = type; }
    core::KeyType KeyType() const { return keyType; }

    /// Takes the two teams from the match; call it right before `ShowView`.
    void SetTeamData();
    using BaseView::ShowView;
    /// Does nothing when the screen is already open.
    void ShowView(const rules::PlayerTeam* winnerTeam);

    void OnHome();
    void OnPlayAgain();

    /// The panel in use, once the screen has opened.
    Ref<BaseGameOverType> gameOverType;

private:
    void Update() override;
    void BookResult(bool isWin);

    /// The local player's team, then the opponents.
    std::array<Ref<const rules::PlayerTeam>, 2> teams;
    Ref<const rules::PlayerTeam> winners;
    Ref<shop::GameWinningFx> winningFx;
    core::KeyType keyType = core::KeyType::BRONZE;
};

}  // namespace game::screens
