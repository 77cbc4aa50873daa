/*
 * Plays local matches through the real screens and checks their end, the rematch, leaving during a
 * shot and the messages of the rules. The fixture enters as a guest and opens the offline modes; a
 * test then starts a match and either has it played out or sinks chosen pieces with Pot. Game
 * state is read straight from the singletons, so a test first waits for the match or the menu to
 * be there.
 */
#include "game/board/Carrom.h"
#include "game/core/match/CameraManager.h"
#include "game/core/match/GameManager.h"
#include "game/core/views/UIManager.h"
#include "game/rules/modes/BaseGameMode.h"
#include "game/rules/seats/BasePlayer.h"
#include "game/rules/seats/PlayerTeam.h"
#include "game/rules/variants/FreeStyleCarromGame.h"
#include "game/screens/offline/OfflineModesView.h"
#include "player/MatchPlay.h"
#include "support/MatchTable.h"

namespace {

using namespace game;
using core::GameManager;

/// Local free style starts only from the developers' test panel.
support::PlayerOptions DeveloperOptions() {
    support::PlayerOptions options;
    options.game.isDeveloper = true;
    return options;
}

class LocalMatch : public testing::Test {
protected:
    LocalMatch() {
        player.TapWhenReady("buttonGuest");
        // The loading screen has to be seen first: before it appears, UntilGone would be satisfied
        // at once.
        player.Until("LoadingPercentage");
        player.UntilGone("LoadingPercentage");
        core::UIManager::Instance->panelOfflineModesView->ShowView();
    }

    void StartCarrom() {
        player.TapWhenReady("buttonLocalMode");
        WaitForMatch();
    }

    void StartFreeStyle() {
        player.TapWhenReady("buttonTestPanel");
        player.TapWhenReady("buttonPlayTest");
        WaitForMatch();
    }

    void WaitForMatch() {
        player.WaitUntil([] { return GameManager::Instance->gameState == core::GameState::GAMEPLAY; }, "the match");
    }

    void Pot(std::string_view pieces) {
        support::WaitForOwnTurn(player);
        // No shot is played: the pieces are sunk directly, so the turn has to be ended by hand for
        // the rules to judge it.
        support::SinkPieces(pieces);
        Match().currentPlayer->TurnOver();
        player.Wait(0.5);
    }

    void ExpectBannerThenResult() {
        EXPECT_EQ(player.TextOf("textWinOrLosseText"), Match().winnerTeam->playerUserNames.front() + " Wins");
        // 4.9 s without the result and then at most 0.2 s for it put its arrival at about 5 s
        // after the banner.
        player.Wait(4.9);
        EXPECT_FALSE(player.Sees("GameOverView"));
        player.Until("GameOverView", 0.2);
    }

    void ExpectRematchThenHome(int pieces) {
        player.TapWhenReady("buttonPlayAgain");
        WaitForMatch();
        EXPECT_EQ(board::Carrom::Instance->coins.size(), pieces);
        support::WaitForOwnTurn(player);
        EXPECT_EQ(Match().currentPlayerIndex, 0);
        support::PlayShot(player, support::PlanDecentShot());

        // The rematch needs no full game: one shot shows that the board works, and then the win is
        // forced.
        GameManager::Instance->ForceWin();
        player.TapWhenReady("buttonHome");
        WaitForMenu();
    }

    void WaitForMenu() {
        player.WaitUntil([] { return core::UIManager::Instance != nullptr; }, "the menu");
        player.UntilGone("LoadingPercentage");
    }

    static rules::BaseGameMode& Match() { return *GameManager::Instance->currentGameMode; }

    support::Player player{DeveloperOptions()};
};

TEST_F(LocalMatch, CarromIsPlayedToItsEndAndAgain) {
    StartCarrom();
    support::PlayToTheEnd(player);
    EXPECT_GE(std::max(Match().teams[0]->coins.size(), Match().teams[1]->coins.size()), 9);
    ExpectBannerThenResult();
    // Nine white pieces, nine black ones and the queen make 19.
    ExpectRematchThenHome(19);
}

TEST_F(LocalMatch, FreeStyleIsPlayedToItsTargetAndAgain) {
    StartFreeStyle();
    EXPECT_EQ(player.TextOf("queenPoints/puckPoints"), "50");
    support::PlayToTheEnd(player);
    EXPECT_GE(Match().winnerTeam->score, 160);
    ExpectBannerThenResult();
    ExpectRematchThenHome(19);
}

TEST_F(LocalMatch, TheBoardTurnsToWhoeverShootsAndTheRulesSpeakToBoth) {
    StartCarrom();
    Pot("Q");
    EXPECT_EQ(player.TextOf("textMassage"), "Pot your coin first !");
    support::WaitForOwnTurn(player);
    // The board has turned for the second player: the camera's up axis points down, so its y is
    // -1.
    EXPECT_NEAR(core::CameraManager::Instance->gameObject.Up().y, -1, 0.01);

    Pot("b");
    Pot("Q");
    // The queen still has to be covered, and this turn fails to do it.
    Pot("-");
    EXPECT_EQ(player.TextOf("textMassage"), "Failed to cover !");

    player.WaitUntil([&] { return player.Reads("Out of Time !"); }, "the end of the turn", 60);
    EXPECT_EQ(Match().currentPlayerIndex, 1);
}

TEST_F(LocalMatch, AMatchLeftDuringAShotLeavesTheNextAlone) {
    StartCarrom();
    support::WaitForOwnTurn(player);
    support::PlayShot(player, support::PlanDecentShot());
    // The shot may still be running here. Nothing of it may reach the next match, which must start
    // with player 0 and all 19 pieces.
    player.Back();
    player.TapWhenReady("GamePauseView/buttonLeave");
    player.TapWhenReady("buttonQuit");
    WaitForMenu();

    core::UIManager::Instance->panelOfflineModesView->ShowView();
    StartCarrom();
    support::WaitForOwnTurn(player);
    EXPECT_EQ(Match().currentPlayerIndex, 0);
    EXPECT_EQ(board::Carrom::Instance->coins.size(), 19);
}

TEST_F(LocalMatch, FreeStyleAnnouncesTheLastPuckBeforeTheQueen) {
    StartFreeStyle();
    Pot("wwwwwbbbb");
    Pot("-");
    // With the first call this sinks nine w and eight b, so one b and the queen are left. Pot("b")
    // below then takes the last puck before the queen.
    Pot("wwwwbbbb");
    EXPECT_EQ(player.TextOf("textMassage"), "First pocket the queen !");
    Pot("b");
    EXPECT_TRUE(player.Reads("Potting the last puck before the queen is a foul"));
}

}  // namespace
