/*
 * Answers what a tier costs, pays and puts on the board for the match being set up, and draws the
 * key for a win. The match queries read GameManager::Instance at each call, so their answers
 * change with its game type and variant.
 */
#include "game/core/configuration/RoomModel.h"

#include "game/core/match/GameManager.h"
#include "game/rules/variants/BaseCarromGame.h"

namespace game::core {
namespace {

constexpr int kFullSetOfPucks = 9;
constexpr int kHighestDraw = 100;

}  // namespace

int RoomModel::GetEntryCoins() const {
    return GetEntryCoins(GameManager::Instance->gameType);
}

int RoomModel::GetWinCoins() const {
    return GameManager::Instance->gameType == GameType::TwoVsTwo ? winCoins2v2 : winCoins;
}

int RoomModel::GetPucks() const {
    const GameManager& match = *GameManager::Instance;
    if (match.gameType == GameType::TwoVsTwo) return pucks2v2;
    const rules::BaseCarromGame* variant = match.currentCarromGame;
    if (match.gameType != GameType::OneVsOne || !variant) return kFullSetOfPucks;
    return variant->carromGame == CarromGame::FREE_STYLE ? freeStylePucks : pucks;
}

economy::Key RoomModel::GetKey() const {
    // The upper bound of the range is exclusive, so the 1 is added to make 100 a possible draw.
    return {KeyTypeOf(Random::Range(0, kHighestDraw + 1)), roomId};
}

KeyType RoomModel::KeyTypeOf(int draw) const {
    for (const KeyProbablility& row : keyProbablilities) {
        // With rows of 60, 30 and 10, a draw of 75 leaves 15 after the first row and -15 after the
        // second, so the second row's type is returned.
        draw -= row.probabilityOfKey;
        if (draw <= 0) return row.keyType;
    }
    // Reached when the percentages add up to less than the draw. An empty list makes at() throw.
    return keyProbablilities.at(0).keyType;
}

}  // namespace game::core
