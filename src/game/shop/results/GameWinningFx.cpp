#include "game/shop/results/GameWinningFx.h"

#include "game/core/SoundManager.h"
#include "game/core/match/GameManager.h"
#include "game/rules/modes/BaseGameMode.h"
#include "game/rules/seats/PlayerTeam.h"
#include "game/screens/match/BaseGameOverType.h"

namespace game::shop {
namespace {

constexpr float kCrownSeconds = 0.3f;
// Ten units straight up from its place. A canvas item's position is in canvas points, so the crown settles onto its
// card from just above it and never reaches the balance at the top of the screen.
constexpr Vec2 kCrownStart{0, 10};

}  // namespace

GameWinningFx::GameWinningFx(GameObject& object, screens::BaseGameOverType& onevOneHolder,
                             screens::BaseGameOverType& twovTwoHolder)
    : Component(object), onevOneHolder(onevOneHolder), twovTwoHolder(twovTwoHolder) {}

screens::BaseGameOverType* GameWinningFx::Init(core::GameType gameType) {
    if (gameType == core::GameType::OneVsOne) holder = onevOneHolder;
    if (gameType == core::GameType::TwoVsTwo) holder = twovTwoHolder;
    if (holder) holder->gameObject.SetActive(true);
    return holder;
}

void GameWinningFx::SetData(Teams teams) {
    for (size_t i = 0; i < teams.size(); ++i) holder->playerItem.at(i).SetData(*teams[i]);
}

void GameWinningFx::SetXPLevels(Teams teams) {
    for (size_t i = 0; i < teams.size(); ++i) holder->playerItem.at(i).SetXPLevels(*teams[i]);
}

void GameWinningFx::ShowView(const rules::PlayerTeam* winnerTeam) {
    gameObject.SetActive(true);
    const bool isMyTeam = winnerTeam == core::GameManager::Instance->currentGameMode->myTeam;
    StartCoroutine(DropCrown(holder->playerItem.at(isMyTeam ? 0 : 1).crownObject));
}

Routine GameWinningFx::DropCrown(Widget crown) {
    core::SoundManager::PlayUIWinnerSFX();
    crown.SetActive(true);
    co_await Tween(kCrownSeconds, [&](float t) { crown->SetLocalPosition(kCrownStart * (1 - t)); });
}

}  // namespace game::shop
