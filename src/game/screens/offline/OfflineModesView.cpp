/*
 * Offers the matches that need no network and starts them. Each starter lets PrepareOfflineMatch
 * or PrepareComputerMatch close the picker and set the shared state, then sets the coin count and
 * launches the match. The easy, medium and hard buttons pass their own difficulty, whereas the
 * three named variants derive it from RankBotOpponentValue. A picker shown while isOfflineGame is
 * already set behaves differently on closing: it clears the flag and reports the missing
 * connection.
 */
#include "game/screens/offline/OfflineModesView.h"

#include "game/core/SoundManager.h"
#include "game/core/Utility.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/rules/variants/DiscPoolCarromGame.h"
#include "game/rules/variants/FreeStyleCarromGame.h"
#include "game/screens/offline/FreeStyleModesView.h"
#include "game/screens/offline/OfflineMatch.h"

namespace game::screens {
namespace {

using core::GameManager;
using core::SoundManager;

constexpr int kFreeStyleCoins = 12;
constexpr std::array kDifficultyButtons{"buttonEasy", "buttonMedium", "buttonHard"};

// Integer division groups the values in threes: 0 to 2 give difficulty 0, 3 to 5 give 1, and 6 to
// 8 give 2, the highest that PrepareComputerMatch expects.
int DifficultyOfRank() {
    constexpr int kStrengthsPerDifficulty = 3;
    return core::DataManager::Instance->RankBotOpponentValue / kStrengthsPerDifficulty;
}

}  // namespace

OfflineModesView::OfflineModesView(GameObject& object) : BaseView(object) {
    Button(Find("buttonClose")).OnClick(this, &OfflineModesView::OnClose);
    Button(Find("buttonLocalMode")).OnClick(this, &OfflineModesView::OnLocalModeClick);
    Button(Find("buttonPlayBlackAndWhite")).OnClick(this, &OfflineModesView::OnPlayBlackAndWhite);
    Button(Find("buttonPlayPoolDisk")).OnClick(this, &OfflineModesView::OnPlayPoolDisk);
    Button(Find("buttonPlayFreeStyle")).OnClick(this, &OfflineModesView::OnPlayFreeStyle);
    // The position in the list is the difficulty, so the order of the names matters.
    for (int mode = 0; mode < std::ssize(kDifficultyButtons); ++mode) {
        Button(Find(kDifficultyButtons[mode])).OnClick(this, [this, mode] { OnPlayWithComputer(mode); });
    }
    if (core::Utility::IsDeveloperMode()) {
        // Spawned in developer mode only; otherwise there is neither a panel nor a handler for its
        // button.
        testPanel = object.Spawn<FreeStyleModesView>();
        const Button button(Find("buttonTestPanel"));
        button.SetActive(true);
        button.OnClick(this, [this] { testPanel->ShowView(); });
    }
}

void OfflineModesView::ShowView() {
    // Read at each showing, since OnClose and the match starters change the flag.
    popUpAnimation->canBeBack = !GameManager::Instance->isOfflineGame;
    popUpAnimation->ShowView();
}

void OfflineModesView::OnClose() {
    SoundManager::PlayButtonSFX();
    popUpAnimation->HideView();
    // Clears the flag while reading it, so the notice appears only if it was set and does not
    // repeat at the next closing.
    if (std::exchange(GameManager::Instance->isOfflineGame, false))
        core::UserHandler::Instance->ShowNoInternetConnectionPopup();
}

void OfflineModesView::OnLocalModeClick() {
    SoundManager::PlayButtonSFX();
    GameManager& game = PrepareOfflineMatch(*this);
    game.SetDefaultCoinCount();
    game.StartOfflineGame();
}

void OfflineModesView::OnPlayWithComputer(int difficultyMode) {
    SoundManager::PlayButtonSFX();
    GameManager& game = PrepareComputerMatch(*this, difficultyMode);
    game.SetDefaultCoinCount();
    game.StartOfflineAIGame();
}

void OfflineModesView::OnPlayBlackAndWhite() {
    GameManager& game = PrepareComputerMatch(*this, DifficultyOfRank());
    game.SetDefaultCoinCount();
    game.StartOfflineAIGame();
}

void OfflineModesView::OnPlayPoolDisk() {
    GameManager& game = PrepareComputerMatch(*this, DifficultyOfRank());
    game.SetDefaultCoinCount();
    game.StartOfflineAIGame(*game.discPoolCarromGame);
}

void OfflineModesView::OnPlayFreeStyle() {
    GameManager& game = PrepareComputerMatch(*this, DifficultyOfRank());
    // Free style sets its own count in place of the default, before the match starts.
    game.coinCount = kFreeStyleCoins;
    game.freeStyleCarromGame->SelectFreeStyleMode(core::FreeStyleMode::BLACK_AND_WHITE);
    game.freeStyleCarromGame->OnModeSelect();
    game.StartOfflineAIGame(*game.freeStyleCarromGame);
}

}  // namespace game::screens
