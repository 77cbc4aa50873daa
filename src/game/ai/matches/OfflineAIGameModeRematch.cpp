// Playing again.

#include "game/ai/matches/InventedOpponents.h"
#include "game/ai/matches/OfflineAIGameMode.h"
#include "game/core/configuration/RoomModel.h"
#include "game/core/data/DataManager.h"
#include "game/core/match/GameManager.h"
#include "game/core/views/GameplayUIManager.h"
#include "game/core/views/PopupManager.h"
#include "game/rules/variants/FreeStyleCarromGame.h"
#include "game/screens/match/BaseGameOverType.h"
#include "game/screens/match/GameOverView.h"

namespace game::ai {
namespace {

constexpr auto kPlayAgain = "Let's Play Again !";
constexpr auto kRefusal = "Can't Play Right Now!";
constexpr float kBubbleSeconds = 3;
constexpr std::chrono::seconds kPatience{30};
constexpr IntSpan kPercentage{1, 100};
constexpr IntSpan kOpponentThinks{2, 4};
constexpr IntSpan kTableThinks{2, 3};
constexpr Span kBetweenAnswers{1, 3};

core::GameManager& Game() {
    return *core::GameManager::Instance;
}

// Null when there is no gameplay screen or its result panel is unset, so callers test it before
// use.
screens::BaseGameOverType* ResultPanel() {
    const core::GameplayUIManager* screen = core::GameplayUIManager::Instance;
    return screen ? screen->gameOverView->gameOverType.Get() : nullptr;
}

void Say(int seat, std::string_view term) {
    // The seat is split into two indices: seat 3 becomes 1 and 1, seat 2 becomes 0 and 1.
    if (ResultPanel()) ResultPanel()->ShowMessage(kBubbleSeconds, term, seat % 2, seat / 2);
}

// True once the opponents have gone: the panel is missing or has been up for more than 30 seconds.
// A false result therefore also tells the caller that the panel exists.
bool HaveOpponentsLeft() {
    return !ResultPanel() || Time::LocalInstantNow() - ResultPanel()->GetOnTime() > kPatience;
}

/// An opponent plays one rematch at most.
bool IsOpponentWilling() {
    // The lowest draw is 1, so a chance of 0 refuses every time, while 30 accepts draws from 1 to
    // 30.
    const int chance = InventedOpponents::Get().GetRematchPossibility(Game().currentSelectedRoom->roomId);
    return !HaveOpponentsLeft() && Game().currentCarromGame->numberOfMatchesPlayed <= 0 && kPercentage.Draw() <= chance;
}

}  // namespace

void OfflineAIGameMode::PlayAgain() {
    // A request that is still waiting for answers swallows further presses. A second coroutine
    // would count and start the rematch twice.
    if (onlinePlayAgainCo.IsRunning()) return;
    BaseGameMode::PlayAgain();
    OnBackToHome();
    if (!IsFakeOnline()) return StartNextMatch();
    // A balance equal to the fee is enough. The test comes before the player's bubble, so nobody
    // is asked for a match that cannot be paid.
    if (core::DataManager::Instance->zaridePlayerData.coins < Game().currentSelectedRoom->GetEntryCoins()) {
        return core::ShowMessage("Not Enough Coins", "You don't have enough coins", [this] { HomeFromGameOverView(); });
    }
    Say(0, kPlayAgain);
    const bool isTwoVsTwo = Game().gameType == core::GameType::TwoVsTwo;
    onlinePlayAgainCo = StartCoroutine(isTwoVsTwo ? AskTableForRematch() : AskOpponentForRematch());
}

void OfflineAIGameMode::StartNextMatch() {
    core::GameManager& game = Game();
    if (carromGame->carromGame == core::CarromGame::FREE_STYLE) {
        game.StartOfflineAIFreeStyleGame(game.coinCount, game.freeStyleCarromGame->freeStyleMode);
    } else {
        game.StartOfflineAIGame(*carromGame);
    }
}

Routine OfflineAIGameMode::AskOpponentForRematch() {
    co_await Seconds(static_cast<float>(kOpponentThinks.Draw()));
    // Willingness is tested after the pause, so the time limit applies to the moment of the
    // answer: asked at 29 seconds with a pause of 2, the opponent has already left.
    if (!IsOpponentWilling()) co_return Say(1, kRefusal);
    // Once the opponent agrees, the way back is closed so that the player cannot leave before the
    // match starts.
    ResultPanel()->buttonBack.SetInteractable(false);
    Say(1, kPlayAgain);
    co_await Seconds(kBubbleSeconds);
    StartRematch();
}

Routine OfflineAIGameMode::AskTableForRematch() {
    co_await Seconds(static_cast<float>(kTableThinks.Draw()));
    std::vector<int> silent{1, 2, 3};
    if (HaveOpponentsLeft()) {
        for (const int seat : silent) Say(seat, kRefusal);
        co_return;
    }
    ResultPanel()->buttonBack.SetInteractable(false);
    while (!silent.empty()) {
        const int seat = DrawFrom(silent);
        // Removing the seat that was drawn gives each of the three one answer, in random order,
        // and ends the loop.
        std::erase(silent, seat);
        Say(seat, kPlayAgain);
        co_await Seconds(kBetweenAnswers.Draw());
    }
    StartRematch();
}

void OfflineAIGameMode::StartRematch() {
    // The count rises before the match is arranged, because it helps decide who plays white and
    // makes a single opponent refuse the next request.
    ++carromGame->numberOfMatchesPlayed;
    Game().StartArrangedAIGame();
}

}  // namespace game::ai
