/*
 * Fills a panel with the points of black, white and queen coins, read from the free style rules
 * each time it is shown.
 */
#include "game/screens/match/PucksPointInfoPanel.h"

#include "game/core/match/GameManager.h"
#include "game/rules/variants/FreeStyleCarromGame.h"

namespace game::screens {

void PucksPointInfoPanel::ShowView() {
    const auto& rules = *core::GameManager::Instance->freeStyleCarromGame;
    Text(Find("blackPoints/puckPoints")).SetNumber(rules.GetPuckPoints(core::CoinType::B));
    Text(Find("whitePoints/puckPoints")).SetNumber(rules.GetPuckPoints(core::CoinType::A));
    Text(Find("queenPoints/puckPoints")).SetNumber(rules.GetPuckPoints(core::CoinType::KING));
    // That form of the game is played without a queen.
    Find("queenPoints").SetActive(rules.freeStyleMode != core::FreeStyleMode::DISCPOOL);
    // The base class shows the panel last, after the numbers and the queen's row are set.
    BaseView::ShowView();
}

}  // namespace game::screens
