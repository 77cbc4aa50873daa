/*
 * Runs the part of a matchmaking screen that does not depend on how opponents are found. A
 * subclass calls Open, which fills the player's seat and the room's look, activates the screen and
 * plays the intro, while clip events start the reels and sounds. Once opponents are known, it
 * calls PlayStakes and ShowOpponents. The match event is heard only while the screen is enabled,
 * and the back button's state governs the back key and LeaveSearch too.
 */
#include "game/screens/matchmaking/MatchmakingView.h"

#include "game/core/AssetManager.h"
#include "game/core/EventManager.h"
#include "game/core/SoundManager.h"
#include "game/core/configuration/RoomModel.h"
#include "game/core/data/DataManager.h"
#include "game/core/match/GameManager.h"
#include "game/core/views/CommonUIManager.h"
#include "game/core/views/UIManager.h"
#include "game/friends/ChallengeView.h"
#include "game/friends/FriendOnlineView.h"
#include "game/screens/matchmaking/MatchMakingAnimation.h"
#include "game/screens/matchmaking/MatchmakingStakeAnimation.h"
#include "game/screens/menu/TopbarView.h"

namespace game::screens {
namespace {

using core::DataManager;
using core::GameManager;
using core::SoundManager;

constexpr float kWalletDelay = 1;
constexpr float kWalletSeconds = 2;
constexpr int kTeams = 2;

}  // namespace

MatchmakingView::MatchmakingView(GameObject& object)
    : BaseView(object), matchmakingAnimation(object.Add<MatchmakingStakeAnimation>()) {
    // The seat constants are indices into this list, so the layout's seats must come in turn
    // order.
    for (const Widget& seat : object.FindAll<Widget>("seat")) playerMatchMakingInfos.emplace_back(*seat);
    buttonBack.OnClick(this, &MatchmakingView::OnBack);

    const ClipPlayer clips(object);
    clips.OnEvent("StartScrollingAnimation", this, &MatchmakingView::StartScrollingAnimation);
    clips.OnEvent("StartMatchMakingSound", this, SoundManager::PlayMatchMakingStartSFX);
    clips.OnEvent("StartOpponentFindingSound", this, SoundManager::PlayOpponentFindingSFX);
}

void MatchmakingView::OnEnable() {
    const core::CommonUIManager& common = *core::CommonUIManager::Instance;
    common.panelChallengeView->HideView();
    common.panelFriendOnlineView->HideView();
    const core::ZaridePlayerData& record = DataManager::Instance->zaridePlayerData;
    textCoins.SetNumber(record.coins);
    textGems.SetNumber(record.gems);
    core::EventManager::onMatchFound.Add(this, &MatchmakingView::OnMatchFound);
    GameManager::Instance->gameState = core::GameState::MATCHMAKING;
}

void MatchmakingView::OnDisable() {
    // Otherwise a match found later would still reach a screen that is no longer shown.
    core::EventManager::onMatchFound.RemoveAll(this);
}

void MatchmakingView::Update() {
    if (Input().backWentDown && buttonBack.IsInteractable()) OnBack();
}

void MatchmakingView::Open() {
    core::UIManager::Instance->panelTopbarView->HideView();
    const DataManager& data = *DataManager::Instance;
    playerMatchMakingInfos[kMySeat].SetPlayer(data.playerData.spritePicture, data.playerData.playerName(),
                                              data.zaridePlayerData.xpLevel);
    ShowRoom();
    // Activation brings OnEnable with it, so the wallet is filled in and the match event
    // subscribed before the intro plays.
    gameObject.SetActive(true);

    // The seats divided by the two teams give the team's size: for a prize of 200, four seats make
    // a pot of 200 * 2 = 400, and two seats a pot of 200.
    const auto seats = std::ssize(playerMatchMakingInfos);
    for (int seat = 0; seat < seats; ++seat) playerMatchMakingInfos[seat].SetSearching(seat != kMySeat);
    // An earlier search that found opponents has left the button disabled.
    buttonBack.SetInteractable(true);
    // Each member of the winning team is paid the room's prize.
    matchmakingAnimation->totalBetCoins = GameManager::Instance->currentSelectedRoom->GetWinCoins() * (seats / kTeams);
    matchmakingAnimation->StartMatchmakingAnimation();
}

void MatchmakingView::ShowRoom() {
    const core::AssetManager& assets = *core::AssetManager::Instance;
    Image(Find("imageRoom")).SetSprite(assets.GetSpriteFromList(assets.roomMatchmakingSprites));
    Image(Find("imageGameMode")).SetSprite(assets.GetCurrentGameModeSprite());
    const Widget screen(gameObject);
    screen.Set("roomName", GameManager::Instance->currentSelectedRoom->roomName);
    screen.Set("tint", assets.GetColor(assets.bgColors));
    screen.Set("glow", assets.GetColor(assets.glowColors));
}

void MatchmakingView::StartScrollingAnimation() {
    for (const PlayerMatchMakingInfo& seat : playerMatchMakingInfos) seat.scrollAnimation->StartScrollingAnimation();
}

// The wallet's count runs beside the stake animation on its own timing: it waits one second and
// then takes two. A balance of 1000 with a fee of 100 shows 950 halfway.
void MatchmakingView::PlayStakes() {
    const int coins = DataManager::Instance->zaridePlayerData.coins;
    StartCoroutine(CoinLerp(coins, coins - GameManager::Instance->currentSelectedRoom->GetEntryCoins()));
    matchmakingAnimation->OnOpponentFound();
}

Routine MatchmakingView::CoinLerp(int from, int to) {
    co_await Seconds(kWalletDelay);
    co_await Tween(kWalletSeconds, [&](float progress) {
        // The blend is done in double because a float cannot hold every whole number above
        // 16,777,216. At a progress of 1 it gives exactly the final balance.
        textCoins.SetNumber(std::llrint(std::lerp(double(from), double(to), double(progress))));
    });
}

void MatchmakingView::ShowOpponents() {
    buttonBack.SetInteractable(false);
    for (const PlayerMatchMakingInfo& seat : playerMatchMakingInfos) seat.SetSearching(false);
    SoundManager::StopOpponentFindingSFX();
    SoundManager::PlayOpponentFoundSFX();
}

}  // namespace game::screens
