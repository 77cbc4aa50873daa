#pragma once

#include "game/Game.h"

namespace game::screens {
class PlayerTeamView;
}

namespace game::rules {
class PlayerTeam;
}

/// What the controllers and the variants show. Without the match screen each of these does nothing, so that a match
/// survives its scene being left and can be played without a window.
namespace game::rules::MatchScreen {

/// For the match's game type; call it before asking for the panels.
void ActivateLayout();
/// The local player's team has panel 0.
screens::PlayerTeamView* TeamPanel(int index);
void Show();
void ShowPointsPanel();
void ShowOwnPuck(const Sprite& puck);
void ShowTarget(int points);

void ShowTurnTime(const PlayerTeam& team, float shareLeft, float turnSeconds);
void SetWaitingForPlayer(bool isWaiting);
void ReleaseSlider();
void ShowHint(std::string_view term);
void ShowFoul(std::string_view term);
void UpdateScore();

void CloseAllPanels();
void ShowWinner(const PlayerTeam& winner, bool isMeWin);
/// Hides the match screen and fills the result screen; false when there are none.
bool PrepareResult();
void ShowResult(const PlayerTeam& winner);

}  // namespace game::rules::MatchScreen
