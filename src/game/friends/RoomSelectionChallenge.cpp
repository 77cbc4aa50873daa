#include "game/friends/RoomSelectionChallenge.h"

#include "game/core/AssetManager.h"
#include "game/core/SoundManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/match/GameManager.h"
#include "game/core/views/UIManager.h"
#include "game/screens/menu/MainView.h"
#include "game/screens/menu/TopbarView.h"
#include "game/screens/rooms/Scroller.h"

namespace game::friends {
namespace {

using core::CarromGame;
using core::GameType;

struct Mode {
    CarromGame carromGame;
    GameType gameType;
};
constexpr std::array kModes{
    Mode{CarromGame::BLACK_AND_WHITE, GameType::OneVsOne}, Mode{CarromGame::DISC_POOL, GameType::OneVsOne},
    Mode{CarromGame::FREE_STYLE, GameType::OneVsOne}, Mode{CarromGame::BLACK_AND_WHITE, GameType::TwoVsTwo}};

}  // namespace

RoomSelectionChallenge::RoomSelectionChallenge(GameObject& object)
    : BaseView(object), scroller(Find("scroller").Add<screens::Scroller>()) {
    for (const char* name : {"buttonCarrom", "buttonPoolDisc", "buttonFreeStyle", "button2v2"})
        modeButtons.emplace_back(Find(name));
    for (int index = 0; index < std::ssize(modeButtons); ++index) {
        modeButtons[index].OnClick(this, [this, index] {
            core::SoundManager::PlayButtonSFX();
            OnSelectGameMode(index);
        });
    }
    Button(Find("buttonBack")).OnClick(this, &RoomSelectionChallenge::OnBack);
}

void RoomSelectionChallenge::ShowView(const services::ZarideFacebookFriend& challenged) {
    BaseView::ShowView();
    friendData = challenged;
    core::UIManager::Instance->panelMainView->HideView();
    core::UIManager::Instance->panelTopbarView->HideView();
    OnSelectGameMode(0);
    scroller->LoadRoomData();
    SetData();
}

void RoomSelectionChallenge::OnEnable() {
    ClipPlayer(gameObject).Play("intro");
}

void RoomSelectionChallenge::OnSelectGameMode(int index) {
    for (const Button& button : modeButtons) button.SetInteractable(true);
    if (index < 0 || index >= std::ssize(kModes)) index = 0;
    core::GameManager::Instance->SetOnlineGameType(kModes[index].carromGame, kModes[index].gameType);
    modeButtons[index].SetInteractable(false);
    // The fees and pieces follow the game type; the card that the player has swiped to stays.
    scroller->RefillRooms();
}

void RoomSelectionChallenge::SetData() {
    const core::PlayerData& player = core::DataManager::Instance->playerData;
    Image(Find("imagePlayerProfile")).SetSprite(player.spritePicture);
    Text(Find("textPlayerName")).SetText(player.playerName());
    Text(Find("textOpponentName")).SetText(friendData.FacebookName);
    Image(Find("imageOpponentProfile"))
        .SetSprite(friendData.profile.empty() ? core::AssetManager::Instance->spriteDefaultAvtaar : friendData.profile);
}

void RoomSelectionChallenge::Update() {
    if (Input().backWentDown) OnBack();
}

void RoomSelectionChallenge::OnBack() {
    core::SoundManager::PlayButtonSFX();
    core::UIManager::Instance->panelMainView->ShowView();
    HideView();
}

}  // namespace game::friends
