/*
 * Starts a free-style match from the numbers a developer types in. OnPlay reads and checks the
 * coin count and the game mode, then modeIndex picks local, computer or online play. The two
 * offline kinds go through the shared helpers in OfflineMatch.h, while the online kind fills in
 * the GameManager itself and opens the search for an opponent.
 */
#include "game/screens/offline/FreeStyleModesView.h"

#include "base/Strings.h"
#include "game/board/CoinPosition.h"
#include "game/core/SoundManager.h"
#include "game/core/configuration/RoomManager.h"
#include "game/core/views/UIManager.h"
#include "game/rules/modes/OnlineGameMode.h"
#include "game/rules/variants/FreeStyleCarromGame.h"
#include "game/screens/menu/MainView.h"
#include "game/screens/offline/OfflineMatch.h"
#include "game/screens/offline/OfflineModesView.h"

namespace game::screens {
namespace {

using core::FreeStyleMode;

// The values are what is typed into modeIndex: 0, 1 or 2.
enum MatchKind { kLocal, kComputer, kOnline };

/// -1 unless the field holds a whole number.
int NumberIn(const InputField& field) {
    return base::ParseNumber<int>(field.GetText()).value_or(-1);
}

}  // namespace

FreeStyleModesView::FreeStyleModesView(GameObject& object) : BaseView(object) {
    Button(Find("buttonPlayTest")).OnClick(this, &FreeStyleModesView::OnPlay);
    Button(Find("buttonClose")).OnClick(this, [this] { HideView(); });
}

void FreeStyleModesView::OnPlay() {
    const int coins = NumberIn(coinCount);
    const auto mode = static_cast<FreeStyleMode>(NumberIn(gameMode));
    if (!board::IsValidCoinCount(coins) || (mode != FreeStyleMode::BLACK_AND_WHITE && mode != FreeStyleMode::DISCPOOL))
        return;
    // A field without a number gives -1 and ends in the default case, so nothing starts.
    switch (NumberIn(modeIndex)) {
        case kLocal: return OnFreeStylePractise(coins, mode);
        case kComputer: return OnFreeStyleAI(coins, mode);
        case kOnline: return OnFreeStyle1v1(coins, mode);
        default: return;
    }
}

void FreeStyleModesView::OnFreeStylePractise(int coins, FreeStyleMode mode) {
    core::SoundManager::PlayButtonSFX();
    PrepareOfflineMatch(*this).StartOfflineFreeStyleGame(coins, mode);
}

void FreeStyleModesView::OnFreeStyleAI(int coins, FreeStyleMode mode) {
    core::SoundManager::PlayButtonSFX();
    PrepareComputerMatch(*this, NumberIn(aiDifficulty)).StartOfflineAIFreeStyleGame(coins, mode);
}

void FreeStyleModesView::OnFreeStyle1v1(int coins, FreeStyleMode mode) {
    // Looked up before anything is changed, so an unknown room leaves the panel open and the game
    // as it was.
    auto room = core::RoomManager::Instance->FindRoom(NumberIn(roomId));
    if (!room) return;
    auto& game = *core::GameManager::Instance;
    game.gameType = core::GameType::OneVsOne;
    game.currentCarromGame = game.freeStyleCarromGame;
    // currentCarromGame must already point at the free-style game, or the count of another variant
    // would be reset.
    game.currentCarromGame->numberOfMatchesPlayed = 0;
    game.coinCount = coins;
    game.currentSelectedRoom = std::move(room);
    HideView();
    // The mode is selected before OnModeSelect runs, the order OfflineModesView keeps too.
    game.freeStyleCarromGame->SelectFreeStyleMode(mode);
    game.freeStyleCarromGame->OnModeSelect();
    game.currentGameMode = game.onlineGameMode;
    core::UIManager& menu = *core::UIManager::Instance;
    menu.panelMainView->HideView();
    menu.panelOfflineModesView->HideView();
    menu.ShowOpponentFindingPanel();
}

}  // namespace game::screens
