/*
 * Runs the panel at the end of a match, from the headline and prize to the wallet and the
 * extra-coins video. ShowView fills the panel and activates it, and OnEnable then hands the result
 * to the animation, whose end unlocks the home button. For online matches the wallet follows the
 * player-data event until the panel is disabled. One coroutine at a time animates the coin figure,
 * and it finishes on the balance held in the player's record.
 */
#include "game/screens/match/BaseGameOverType.h"

#include "game/core/AssetManager.h"
#include "game/core/EventManager.h"
#include "game/core/SoundManager.h"
#include "game/core/configuration/RoomManager.h"
#include "game/core/configuration/RoomModel.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/match/GameManager.h"
#include "game/core/player/ZaridePlayerData.h"
#include "game/core/text/LocalizationManager.h"
#include "game/core/views/CommonUIManager.h"
#include "game/core/views/PopupManager.h"
#include "game/screens/match/MatchReports.h"
#include "game/screens/match/SeatLook.h"
#include "game/services/ads/AdManager.h"
#include "game/services/ads/VideoSearch.h"
#include "game/shop/free/WatchAdRewardView.h"
#include "game/shop/results/GameoverAnimation.h"

namespace game::screens {
namespace {

using core::GameManager;
using core::LocalizationManager;

constexpr float kWalletDelaySeconds = 1;
constexpr float kWalletCountSeconds = 2;

const core::ZaridePlayerData& Record() {
    return core::DataManager::Instance->zaridePlayerData;
}

// Without a selected room there is no prize, so callers can use the 0 in their sums.
int WinCoins() {
    const auto& room = GameManager::Instance->currentSelectedRoom;
    return room ? room->GetWinCoins() : 0;
}

}  // namespace

BaseGameOverType::BaseGameOverType(GameObject& object, shop::GameoverAnimation& animation, int playersPerTeam)
    : Component(object),
      gameOverAnimation(animation),
      videoSearch(&object.Add<services::VideoSearch>()),
      playersPerTeam(playersPerTeam) {
    // The order in which the blocks are found becomes the teamIndex that ShowMessage takes.
    for (const auto& block : object.FindAll("teamBlock")) playerItem.emplace_back(*block);
    buttonExtraReward.OnClick(this, &BaseGameOverType::OnExtraReward);
    ClipPlayer(object).OnEvent("OnAnimationComplete", this, &BaseGameOverType::OnAnimationComplete);
}

void BaseGameOverType::ShowView(bool isWin, std::string_view winnerName) {
    const auto& game = *GameManager::Instance;
    const auto& assets = *core::AssetManager::Instance;
    isPlayerWinner = isWin;
    onTime = Time::LocalInstantNow();
    // Stays locked until OnAnimationComplete.
    buttonBack.SetInteractable(false);
    topBarParent.SetActive(game.IsOnlineGame());
    Image(Find("imageRoom")).SetSprite(assets.GetSpriteFromList(assets.roomMatchmakingSprites));
    Image(Find("imageGameType")).SetSprite(assets.GetCurrentGameModeSprite());

    // A local game celebrates whoever won, as its headline names the winner instead of saying
    // Victory or Defeat.
    Widget(gameObject).Set("isCelebration", isWin || game.IsLocalGame());
    Text(Find("textHeadline"))
        .SetText(game.IsLocalGame() ? WinsText(winnerName)
                                    : LocalizationManager::GetTranslation(isWin ? "Victory!" : "Defeat"));

    buttonExtraReward.SetActive(services::AdManager::Instance &&
                                services::AdManager::Instance->IsShowExtraCoinButton());
    Text(Find("textNumberOfCoins"))
        .SetText(fmt::format("+{}", game.currentSelectedRoom ? game.currentSelectedRoom->reward : 0));
    // Comes last, since OnEnable reads isPlayerWinner and must find this match's result there.
    gameObject.SetActive(true);
}

void BaseGameOverType::OnEnable() {
    const bool isOnline = GameManager::Instance->IsOnlineGame();
    if (isOnline) {
        // The animation gets the whole team's prize: with two players and 100 coins each it shows
        // 200, while the wallet below counts only the player's own 100.
        gameOverAnimation->winnerCoins = playersPerTeam * WinCoins();
        // The first call fills in the figures at once; the subscription only brings later changes.
        SetCurrencyData();
        core::EventManager::onUpdatePlayerData.Add(this, &BaseGameOverType::SetCurrencyData);
    }
    gameOverAnimation->isPlayerWinner = isPlayerWinner;
    gameOverAnimation->isLocalGame = !isOnline;
    gameOverAnimation->OnSetChestData(isOnline && isPlayerWinner);
    gameOverAnimation->OnSetAdButton();
    gameOverAnimation->SetDefaults();
    gameOverAnimation->StartAnimating();
}

void BaseGameOverType::OnDisable() {
    core::EventManager::onUpdatePlayerData.RemoveAll(this);
}

void BaseGameOverType::OnAnimationComplete() {
    buttonBack.SetInteractable(true);
    if (!GameManager::Instance->IsOnlineGame()) return;
    // Offers the reward video to a player who cannot pay the entry of the first room in the list.
    if (Record().coins < core::RoomManager::Instance->rooms.at(0)->GetEntryCoins()) {
        core::CommonUIManager::Instance->panelWatchAdRewardView->ShowView();
    }
}

void BaseGameOverType::LeaveForRematch() {
    for (const Button& button : {chestButton, buttonPlayAgain, buttonExtraReward}) button.SetInteractable(false);
    ClipPlayer(Find("actions")).Play("Game Over Rematch Out Animation");
}

void BaseGameOverType::ShowMessage(float seconds, std::string_view term, int teamIndex, int seatIndex) const {
    playerItem.at(teamIndex).ShowMessageAtSeat(seconds, term, seatIndex);
}

void BaseGameOverType::ShowMessage(float seconds, std::string_view term, int playerId) const {
    for (const GameOverTeamItemView& block : playerItem) block.ShowMessageOfPlayer(seconds, term, playerId);
}

void BaseGameOverType::SetCurrencyData() {
    const int balance = Record().coins;
    textGems.SetNumber(Record().gems);
    // A running count owns the coin text. Changes that arrive meanwhile are not lost, because
    // CoinLerp ends by reading the balance again.
    if (walletCount.IsRunning()) return;
    // The prize is counted in once; later changes must not show it leaving and arriving again.
    if (isPlayerWinner && !std::exchange(isPrizeCounted, true)) {
        // The balance already includes the prize, so the start is worked out backwards: 1500 coins
        // after winning 200 count from 1300 to 1500.
        CountWallet(balance - WinCoins(), balance);
    } else {
        textCoins.SetNumber(balance);
    }
}

void BaseGameOverType::CountWallet(int from, int to) {
    // A request during a running count is dropped, so two coroutines never write the same text.
    if (!walletCount.IsRunning()) walletCount = StartCoroutine(CoinLerp(from, to));
}

// Shows the old figure during the delay and then moves evenly to the new one: from 1300 to 1500,
// the halfway point shows 1400.
Routine BaseGameOverType::CoinLerp(int from, int to) {
    textCoins.SetNumber(from);
    co_await Seconds(kWalletDelaySeconds);
    co_await Tween(kWalletCountSeconds,
                   [&](float t) { textCoins.SetNumber(std::llround(std::lerp(double(from), double(to), double{t}))); });
    // The balance may have changed again meanwhile.
    textCoins.SetNumber(Record().coins);
}

void BaseGameOverType::OnExtraReward() {
    const auto& room = GameManager::Instance->currentSelectedRoom;
    if (!room) return;
    // Kept in a member because the callbacks need the amount after this method has returned.
    extraReward = room->reward;
    core::SoundManager::PlayButtonSFX();
    MatchReports::LogExtraCoins("Ad_earn_coin_click", extraReward);
    videoSearch->ShowVideoAd(
        true, {.place = "earn_coins",
               .onComplete = Bind(this, &BaseGameOverType::OnVideoCompleted),
               .onNotFound = [this] { MatchReports::LogExtraCoins("Ad_earn_coin_no_found", extraReward); }});
}

void BaseGameOverType::OnVideoCompleted(bool isCompleted) {
    // The button goes whether or not the video was finished; only a finished one pays.
    buttonExtraReward.SetActive(false);
    if (isCompleted) {
        gameOverAnimation->AfterWatchingAdSuccessful();
        core::PopupManager::Instance->popupSingleButton->ShowView(
            LocalizationManager::GetTranslation("You Got !"),
            fmt::format("<size=35>{}</size>\n{}", extraReward, LocalizationManager::GetTranslation("Coins")));
        // Has to come before the update, while the record still holds the old balance. With 1500
        // coins and a reward of 50 it counts to 1550, and the running count keeps SetCurrencyData
        // from jumping to the end.
        CountWallet(Record().coins, Record().coins + extraReward);
        core::UserHandler::Instance->UpdateCoinsAndGemsData(extraReward, 0, true);
    }
    MatchReports::LogExtraCoins("Ad_earn_coin_status", extraReward, isCompleted ? "Success" : "Fail");
}

}  // namespace game::screens
