/*
 * Shows one room of the carousel and takes the player from its play button to a match.
 * SetRoomDetail must come first, because the button handlers read the room it stores. A press puts
 * up the waiting overlay and asks UserHandler to check the saved record; the reply hides the
 * overlay and, if the card is still showing, goes on to the coin test. From there the match mode
 * decides between challenging the selected friend and starting the search for an opponent.
 */
#include "game/screens/rooms/RoomItemView.h"

#include "game/board/assist/AimAssistManager.h"
#include "game/core/AssetManager.h"
#include "game/core/configuration/RoomManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/match/GameManager.h"
#include "game/core/text/LocalizationManager.h"
#include "game/core/views/CommonUIManager.h"
#include "game/core/views/OnlineProcessView.h"
#include "game/core/views/PopupManager.h"
#include "game/core/views/UIManager.h"
#include "game/friends/FriendsView.h"
#include "game/friends/RoomSelectionChallenge.h"
#include "game/rules/variants/FreeStyleCarromGame.h"
#include "game/screens/menu/TopbarView.h"
#include "game/screens/rooms/KeyChances.h"
#include "game/screens/rooms/PopUpInformation.h"
#include "game/screens/rooms/RoomSelection.h"
#include "game/screens/rooms/Scroller.h"
#include "game/services/telemetry/FlurryManager.h"
#include "game/shop/free/WatchAdRewardView.h"

namespace game::screens {
namespace {

using core::AssetManager;
using core::CommonUIManager;
using core::GameManager;
using core::LocalizationManager;
using core::UIManager;

constexpr std::chrono::seconds kPlayersOnlineLifetime{10};
constexpr int kFewestPlayersOnline = 100;
constexpr int kMostPlayersOnline = 999;

// The first room's one-against-one fee is the bar, which relies on the cheapest room leading a
// list that is not empty. If it costs 100, a player with 50 is offered the ad reward, while one
// with 300 who wants a 500 room only gets the message.
void RefuseForLackOfCoins(int coins) {
    if (coins < core::RoomManager::Instance->rooms.front()->GetEntryCoins(core::GameType::OneVsOne)) {
        core::CommonUIManager::Instance->panelWatchAdRewardView->ShowView();
    } else {
        core::ShowMessage("Not Enough Coins", "You don't have enough coins");
    }
}

}  // namespace

RoomItemView::RoomItemView(GameObject& object, Scroller& carousel) : Component(object), scroller(carousel) {
    Button(Find("buttonPlayRoom")).OnClick(this, &RoomItemView::OnPlay);
    Button(Find("buttonRoomInfo")).OnClick(this, &RoomItemView::OnShowInfo);
}

void RoomItemView::SetRoomDetail(std::shared_ptr<const core::RoomModel> room) {
    RefreshPlayersOnline();
    roomData = std::move(room);

    const AssetManager& assets = *AssetManager::Instance;
    // Pictures and colours go by the room's id, not by its place in the carousel, so reordering
    // the rooms does not change their looks.
    Image(Find("imageRoomBg")).SetSprite(AssetManager::At(assets.roomSprites, roomData->roomId));
    Widget(gameObject).Set("tint", AssetManager::At(assets.bgColors, roomData->roomId));
    Widget(gameObject).Set("glow", AssetManager::At(assets.glowColors, roomData->roomId));

    // The number is part of the translation term: 9 pieces look up "9 PIECES CARROM", so each
    // piece count needs a term of its own.
    const std::string rule = fmt::format("{} PIECES CARROM", roomData->GetPucks());
    const std::string fee = std::to_string(roomData->GetEntryCoins());
    Text(Find("textRoomName")).SetText(LocalizationManager::GetTranslation(roomData->roomName));
    Text(Find("textMatchRule")).SetText(LocalizationManager::GetTranslation(rule));
    Text(Find("textEntryCoins")).SetText(LocalizationManager::GetTranslation("ENTRY FEE :", "{FEE}", fee));
    Text(Find("textWinCoins")).SetNumber(roomData->GetWinCoins());
    ShowKeyChances(gameObject, roomData->keyProbablilities);
}

void RoomItemView::RefreshPlayersOnline() {
    const rules::BaseCarromGame* variant = GameManager::Instance->currentCarromGame;
    const LocalInstant now = Time::LocalInstantNow();
    // The figure is drawn at random and kept for a while, so that refilling the card does not make
    // it jump. A card never stamped counts as stale, and a change of variant draws anew at once.
    const bool isStale = !lastChangedDateTime || now - *lastChangedDateTime > kPlayersOnlineLifetime;
    if (isStale || (variant && variant->carromGame != lastOpenCarromGame)) {
        const std::string count = std::to_string(Random::Range(kFewestPlayersOnline, kMostPlayersOnline + 1));
        Text(Find("textPlayersOnline"))
            .SetText(LocalizationManager::GetTranslation("PLAYERS ONLINE :", "{P_ON}", count));
    }
    if (!variant) return;
    lastOpenCarromGame = variant->carromGame;
    // The stamp is renewed even if the number was kept. Fills at 0, 8 and 16 seconds all show the
    // first number, since no gap exceeds ten seconds.
    lastChangedDateTime = now;
}

void RoomItemView::OnShowInfo() {
    UIManager::Instance->panelRoomSelectionView->popUpInformation->ShowView(roomData->keyProbablilities);
}

void RoomItemView::OnPlay() {
    if (scroller->IsMoving()) return;
    // Set before the check begins, so that a reply arriving at once already finds it.
    isPlayWanted = true;
    CommonUIManager::Instance->panelOnlineProcessView->ShowView();
    // The overlay outlives the menu, so it is hidden even when this card is gone.
    core::UserHandler::Instance->CheckBeforeStake([card = Ref<RoomItemView>(this)](RecordCheck check) {
        CommonUIManager::Instance->panelOnlineProcessView->HideView();
        // Taking the flag and clearing it in one step lets only the first of several replies go
        // on. OnDisable clears it as well, so a reply that comes after the card was hidden starts
        // nothing.
        if (card && std::exchange(card->isPlayWanted, false)) card->OnCheckComplete(check);
    });
}

void RoomItemView::OnCheckComplete(RecordCheck check) {
    // The record that another device saved is being taken up, with its notice, and the player stakes on that one.
    if (check == RecordCheck::Behind) return;
    const int coins = core::DataManager::Instance->zaridePlayerData.coins;
    // An unread record is dealt with before the coins are compared, so the player is told of the
    // connection and not of a lack of coins.
    if (check == RecordCheck::Unread) {
        core::UserHandler::Instance->OnConnectionInturrptionInUI();
    } else if (coins < roomData->GetEntryCoins()) {
        RefuseForLackOfCoins(coins);
    } else if (GameManager::Instance->matchMode != core::MatchMode::NORMAL) {
        ChallengeFriend();
    } else {
        StartMatchmaking();
    }
}

void RoomItemView::ChallengeFriend() {
    UIManager::Instance->panelTopbarView->ShowView();
    UIManager::Instance->panelRoomSelectionChallengeView->HideView();
    // Without a selected friend the room choice goes nowhere; the panels have changed by then all
    // the same.
    if (friends::Friend* challenged = UIManager::Instance->panelFriendsView->selectedFriend) {
        challenged->OnRoomSelected(*roomData);
    }
}

void RoomItemView::StartMatchmaking() {
    GameManager& game = *GameManager::Instance;
    game.currentSelectedRoom = roomData;
    UIManager::Instance->panelRoomSelectionView->HideView();
    // Despite its name, coinCount takes the number of pieces and has nothing to do with the entry
    // fee.
    game.coinCount = roomData->GetPucks();
    // Runs after the room and the piece count are set, so free style can build on them and
    // anything it changes there stands.
    if (game.currentCarromGame->carromGame == core::CarromGame::FREE_STYLE) game.freeStyleCarromGame->OnModeSelect();
    UIManager::Instance->ShowOpponentFindingPanel();
    services::FlurryManager::LogEvent("Game_Start_Attempted",
                                      {{"room_name", roomData->roomName}, {"game_mode", game.GetGameModeEvent()}});
    board::AimAssistManager::Instance->SetAimAssistBasicCosts(roomData->aimAssistMinCost, roomData->aimAssistMaxCost);
}

}  // namespace game::screens
