/*
 * Keeps a team's seats and pocketed coins, and moves coins between the team and the board. Credits
 * arrive through AddCoin, which pays debts before it keeps anything; penalties go through
 * ReturnCoin, which hands a kept coin back to Carrom. The vectors players and slots run in
 * parallel, so whatever adds or replaces a seat must treat both alike.
 */
#include "game/rules/seats/PlayerTeam.h"

#include "game/board/Carrom.h"
#include "game/board/Coin.h"
#include "game/board/striker/PlayerSide.h"
#include "game/core/match/GameManager.h"
#include "game/core/player/PlayerProfile.h"
#include "game/core/views/GameplayUIManager.h"
#include "game/economy/catalogue/StrikerAndPucksManager.h"
#include "game/rules/modes/BaseGameMode.h"
#include "game/rules/seats/BasePlayer.h"
#include "game/rules/seats/PlayerCoins.h"
#include "game/rules/snapshot/TeamData.h"
#include "game/rules/variants/FreeStyleCarromGame.h"
#include "game/screens/match/CoinPocketFeedbackView.h"
#include "game/screens/match/GameplayView.h"
#include "game/screens/match/PlayerTeamView.h"

namespace game::rules {

using board::Carrom;
using core::CoinType;

// The default turn length holds until a seat equips a striker with its own.
PlayerTeam::PlayerTeam() : totalPlayerTime(economy::StrikerAndPucksManager::Instance->strikerData.defaultTime) {}

// Defined here because the header only declares PlayerProfile, and destroying the vector of
// profiles needs the complete type.
PlayerTeam::~PlayerTeam() = default;

void PlayerTeam::InitCoins(CoinType type) {
    coinType = type;
    const auto& colours = Carrom::Instance->playerCoins;
    const auto found = std::ranges::find_if(colours, [&](const auto& colour) { return colour->coinType == type; });
    // Stays null if the board has no group of that colour.
    myCoins = found == colours.end() ? nullptr : found->Get();
}

void PlayerTeam::Init(screens::PlayerTeamView* panel) {
    view = panel;
    if (view) view->Init(this);
}

void PlayerTeam::Init(screens::PlayerTeamView* panel, const TeamData& teamData) {
    view = panel;
    coinType = teamData.coinType;
    isOurCoinPocketedOnce = teamData.isOurCoinPocketedOnce;
    dueCounter = teamData.dueCounter;
    isKingCoverDoneByTeam = teamData.isKingCoverDoneByTeam;
    score = teamData.score;

    const std::vector<bool>& covering = teamData.isTeamCoveringQueen;
    // One covering seat is enough for the team: {false, true} sets the team's flag, while only the
    // second seat gets its own.
    isTeamCoveringQueen = std::find(covering.begin(), covering.end(), true) != covering.end();
    for (size_t i = 0; i < std::min(players.size(), covering.size()); ++i) {
        if (players[i]) players[i]->isCoveringQueen = covering[i];
    }
    // Ids that the board does not know are dropped. The rest are appended in stored order, so a
    // second call would list them twice.
    for (const int id : teamData.coinIds) {
        if (board::Coin* coin = Carrom::Instance->GetCoin(id)) coins.emplace_back(coin);
    }

    // Comes after the fields are restored, so that the panel is handed a team in its resumed
    // state.
    if (view) view->Init(this, false);
    InitXPLevels();
}

void PlayerTeam::InitXPLevels() {
    if (view) view->InitPlayerXPLevels();
}

void PlayerTeam::AddPlayer(BasePlayer& player) {
    const Slot slot{player.GetPlayerID(), player.index, player.side};
    // A player who comes back takes the old place, and with it the old row of the panel.
    const auto own = std::ranges::find(slots, player.index, &Slot::index);
    if (own != slots.end()) {
        *own = slot;
        // The position in slots is also the one in players. With turn indexes 0 and 2 at positions
        // 0 and 1, a returning index 2 replaces position 1.
        players[own - slots.begin()] = player;
    } else {
        slots.push_back(slot);
        players.emplace_back(player);
    }
}

void PlayerTeam::AddEmptySlot(Slot slot) {
    slots.push_back(std::move(slot));
    // The null entry keeps both vectors the same length.
    players.emplace_back();
}

int PlayerTeam::GetIndexOfPlayerInTeam(const BasePlayer* player) const {
    const auto found = std::ranges::find(players, player, &Ref<BasePlayer>::Get);
    // The null test matters because a search for null would otherwise find an empty seat.
    return player && found != players.end() ? int(found - players.begin()) : -1;
}

int PlayerTeam::GetIndexOfPlayer(int id) const {
    for (int i = 0; i < std::ssize(slots); ++i) {
        // A seated player's current id takes precedence; the remembered one serves only an empty
        // seat.
        if ((players[i] ? players[i]->GetPlayerID() : slots[i].playerId) == id) return i;
    }
    return 0;
}

void PlayerTeam::AddCoins(const std::vector<Ref<board::Coin>>& coinsToAdd, BasePlayer* shooter) {
    for (const auto& coin : coinsToAdd) AddCoin(*coin, shooter);
}

void PlayerTeam::AddCoin(board::Coin& coin, BasePlayer* shooter) {
    coin.Deactivate();
    // With a dueCounter of 1 and two coins, the first clears the debt and returns to the board,
    // and the second is kept. A coin that pays a debt neither sets isOurCoinPocketedOnce nor shows
    // feedback.
    if (dueCounter > 0) {
        --dueCounter;
        Carrom::Instance->AddCoin(coin, shooter);
        return;
    }
    isOurCoinPocketedOnce = true;
    coins.emplace_back(coin);
    if (const core::GameplayUIManager* screen = core::GameplayUIManager::Instance; screen && view)
        screen->gameplayView->coinPocketFeedbackView->Show(coin.type, coin.gameObject.Position(), view);
}

void PlayerTeam::Due(BasePlayer* shooter) {
    // With no coin of that colour kept, nothing changes, and no debt is recorded here.
    ReturnCoin(coinType, shooter);
}

void PlayerTeam::DuePointBased(BasePlayer* shooter) {
    const FreeStyleCarromGame& rules = *core::GameManager::Instance->freeStyleCarromGame;
    for (const CoinType type : {CoinType::A, CoinType::B, CoinType::KING}) {
        // The first type found ends the loop, so one call returns at most one coin. If none is
        // kept, the score stays as it is.
        if (!ReturnCoin(type, shooter)) continue;
        // A queen back on the board has to be covered again.
        if (type == CoinType::KING) isKingCoverDoneByTeam = false;
        score -= rules.GetPuckPoints(type);
        if (view) view->UpdatePoints(score, rules.totalPoints);
        return;
    }
}

bool PlayerTeam::ReturnCoin(CoinType type, BasePlayer* shooter) {
    const auto kept = std::ranges::find_if(coins, [&](const auto& coin) { return coin->type == type; });
    if (kept == coins.end()) return false;
    // Taken before the erase, which invalidates the iterator.
    board::Coin& coin = **kept;
    coins.erase(kept);
    Carrom::Instance->AddCoin(coin, shooter);
    return true;
}

std::string PlayerTeam::GetStringGame() {
    const core::GameManager& game = *core::GameManager::Instance;
    if (game.IsOnlineGame()) return "online";
    // A missing game mode counts as plain "offline".
    return game.currentGameMode && game.currentGameMode->gameMode == core::GameMode::OFFLINE_AI ? "offline_ai"
                                                                                                : "offline";
}

}  // namespace game::rules
