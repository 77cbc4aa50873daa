/*
 * Opens the result panel that fits the match, books an online result and leads on to home or a
 * rematch. `SetTeamData` has to come first, because `ShowView` compares the winner with the first
 * team and takes the winner's name from one of the two. `ShowView` then gets the panel from
 * `winningFx`, fills it and wakes the screen last. The two buttons stop the win sound before they
 * hand over to the current game mode.
 */
#include "game/screens/match/GameOverView.h"

#include "game/core/SoundManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/match/GameManager.h"
#include "game/core/views/PopUpAnimation.h"
#include "game/rules/modes/BaseGameMode.h"
#include "game/rules/seats/PlayerTeam.h"
#include "game/rules/variants/BaseCarromGame.h"
#include "game/screens/match/GameOver1v1.h"
#include "game/screens/match/GameOver2v2.h"
#include "game/screens/match/GamePlayBackground.h"
#include "game/screens/match/MatchReports.h"
#include "game/shop/results/GameWinningFx.h"

namespace game::screens {

using core::GameManager;

GameOverView::GameOverView(GameObject& object) : BaseView(object) {
    object.Add<GamePlayBackground>();
    BaseGameOverType& gameOver1V1 = Find("gameOver1V1").Add<GameOver1v1>();
    BaseGameOverType& gameOver2V2 = Find("gameOver2V2").Add<GameOver2v2>();
    winningFx = object.Add<shop::GameWinningFx>(gameOver1V1, gameOver2V2);
    for (BaseGameOverType* panel : {&gameOver1V1, &gameOver2V2}) {
        panel->buttonBack.OnClick(this, &GameOverView::OnHome);
        panel->buttonPlayAgain.OnClick(this, &GameOverView::OnPlayAgain);
        // The event comes from the panel's animation, after `ShowView` has returned, so the winner
        // is kept in a member rather than passed along.
        ClipPlayer(panel->gameObject).OnEvent("DropCrown", this, [this] { winningFx->ShowView(winners); });
    }
}

void GameOverView::SetTeamData() {
    const auto& controller = *GameManager::Instance->currentGameMode;
    teams = {controller.myTeam, controller.GetOpponentTeam(controller.myTeam)};
}

void GameOverView::ShowView(const rules::PlayerTeam* winnerTeam) {
    const auto& game = *GameManager::Instance;
    // The first test also keeps a match from being booked twice: a second call while the screen is
    // open never reaches `BookResult`.
    if (gameObject.IsActive() || !game.currentGameMode) return;
    winners = winnerTeam;
    // Compares identity, not content, so the caller must pass the team object that the game mode
    // holds. Any other value, null included, counts as a loss and takes the names from the second
    // team.
    const bool isWin = winnerTeam == teams[0];
    const auto& winnerNames = teams[isWin ? 0 : 1]->playerUserNames;

    gameOverType = winningFx->Init(game.gameType);
    gameOverType->buttonPlayAgain.SetInteractable(true);
    winningFx->SetData(teams);
    // A team can be without names, and `front` on an empty list is undefined, so an empty string
    // stands in.
    gameOverType->ShowView(isWin, winnerNames.empty() ? std::string() : winnerNames.front());
    if (game.IsOnlineGame()) {
        winningFx->SetXPLevels(teams);
        BookResult(isWin);
    }
    // Only now does the panel wake, so that its wallet reads the balance after the booking.
    ShowView();
    // Comes after the screen is up, so that a notice held back until now appears over the result.
    core::UserHandler::Instance->ShowHeldNotice();
}

void GameOverView::BookResult(bool isWin) {
    const auto& game = *GameManager::Instance;
    core::UserHandler::Instance->AddGameDataToVavaduZozudud(isWin);
    MatchReports::LogGameFinished(isWin);
    if (isWin && game.IsPureOnlineGame() && game.gameType == core::GameType::OneVsOne)
        MatchReports::LogSystemCoins(*teams[1]);
}

void GameOverView::Update() {
    // `gameOverType` is empty until the screen has first opened, so it is tested before its button
    // is read. An open popup keeps the back key from leaving the screen underneath it.
    if (Input().backWentDown && gameOverType && gameOverType->buttonBack.IsInteractable() &&
        !core::PopUpAnimation::isPanelOn)
        OnHome();
}

void GameOverView::OnHome() {
    core::SoundManager::StopWinSFX();
    // Without a current variant there is no panel to choose, but the game mode still goes home.
    if (const rules::BaseCarromGame* variant = core::GameManager::Instance->currentCarromGame) {
        core::UserHandler::Instance->CheckAndSetPanelToEnable(variant->carromGame);
    }
    GameManager::Instance->currentGameMode->HomeFromGameOverView();
}

void GameOverView::OnPlayAgain() {
    core::SoundManager::StopWinSFX();
    gameOverType->LeaveForRematch();
    GameManager::Instance->currentGameMode->PlayAgain();
}

}  // namespace game::screens
