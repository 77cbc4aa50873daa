#pragma once

#include "engine/services/Backend.h"
#include "game/Game.h"
#include "game/core/Enums.h"
#include "game/friends/FriendRecords.h"
#include "game/services/backend/VavaduZozududManager.h"
#include "game/services/backend/ZarideFacebookFriend.h"

namespace game::friends {
struct GetMeResponse;
}

namespace game::core {

struct NotedResult;
struct ZaridePlayerData;

/// Takes the player from start-up to the home screen, watches the connection and books results into the record.
/// Each group of operations has a source file of its own.
class UserHandler : public Component {
public:
    // The entries of `DataManager::PackStates`.
    static constexpr char kStarterPackOffer = '0';
    static constexpr char kLimitedTimeOffer = '1';

    static inline Ref<UserHandler> Instance;
    /// Told before the first session starts; a newer build's progress at every start.
    static inline KeptProgress keptProgress = KeptProgress::Read;

    using Component::Component;

    // UserHandlerLogin.cpp
    /// Probes the server, logs in unless that is done, and decides what to show.
    void Initialize();
    void LoginInVavaduZozudud(LoginType loginType);
    /// Starts the server clock when the time has just become known.
    void GetServerTime(bool isNew);

    // UserHandlerConnection.cpp
    /// A forced probe.
    void OnConnectionCheck(std::function<void(bool)> callback);
    /// A forced probe of the menu has failed.
    void OnConnectionInturrptionInUI();
    void ShowNoInternetConnectionPopup();
    static bool IsUIScene();
    /// A forced probe, then a read of the stored record, before the player stakes anything on this one. A newer record
    /// is taken up, with the notice, and the callback hears `Behind`; one that cannot be read, or an unreachable
    /// server, is `Unread`.
    void CheckBeforeStake(std::function<void(services::VavaduZozududManager::RecordCheck)> callback);

    // UserHandlerResults.cpp
    /// Negative amounts spend; the caller checks the balance.
    void UpdateCoinsAndGemsData(int coins, int gems, bool save);
    /// Spends and saves what starts something that goes on, such as a match, when the record can pay it. Should the
    /// save be refused, the record taken up pays it once more, or `onUnpaid` calls the thing off.
    bool TakeStake(int coins, int gems, Action onUnpaid);
    /// Shows the notice of a record taken up while a match was being started or played, and that of a match called off,
    /// now that the player can read them.
    void ShowHeldNotice();
    /// The match whose fee the record cannot pay has been left; the player hears of it in the menu.
    void OnMatchCalledOff();
    void SaveZarideData();
    /// Notes the current match's result on the device, for the next login to book should this run end first.
    void NoteResult(bool isWin);
    /// Books the current match and saves.
    void AddGameDataToVavaduZozudud(bool isWin);
    /// Books a match that ended while the player was away, and saves.
    void OnAddGameData(bool isWin, int roomId);
    void AddShotAccuracyData(float accuracy);
    void SaveDefaultData();
    void SaveCurrentData();

    // UserHandlerFriends.cpp
    /// Links the guest's account to the social account that has just signed in.
    void LinkFacebookAccount();
    /// The social friends who play, and their levels. Raises onFacebookFriendsFetched once, whatever the outcome.
    void FetchFacebookFriends();
    /// The social profile: the player's picture.
    void OnGetMeComplete(const std::optional<friends::GetMeResponse>& profile);
    /// Forgets the friends of the account that is leaving.
    void ForgetFriends();
    /// The one friend with that social id, or null.
    const services::ZarideFacebookFriend* FindFriend(const std::string& facebookId) const;

    // UserHandlerRouting.cpp
    /// Decides what the player sees after a login, and whenever the menu opens again.
    void OnGetRoomDataResult();
    /// The player leaves a finished match for the menu, which after an online match reopens its room list.
    void CheckAndSetPanelToEnable(CarromGame carromGame);
    void LoadTutorial();
    /// Takes up the interrupted match, if there is one.
    void OnRejoin();
    void WaitForSomeTimeToRejoinGame();

    /// The social login under way replaces the device's account, and needs no version check.
    bool isLinkWithFacebook = false;
    /// Where the connection was last lost: "UI", "Gameplay" or "SkillShot".
    std::string lastOpenedScene;
    /// The game counts at which these offers are queued.
    std::vector<int> starterPackShowList{2, 15};
    std::vector<int> limitedPackShowList{9, 21};

    // Friends, for the friends tab and the friends socket.
    std::vector<services::ZarideFacebookFriend> facebookFriends;
    /// The social ids of `facebookFriends`, in the same order.
    std::vector<std::string> friendIds;
    /// Those of them who are on the friends server now.
    friends::FriendSocketData onlineFriendIds;
    /// The challenge being answered or played.
    friends::ChallengerModel challengerModel;

private:
    void Awake() override;

    // UserHandlerLogin.cpp
    void SetData();
    void OnLogInWithDeviceIdSuccess(const Backend::Login& login);
    void OnLogInWithFacebookSuccess(const Backend::Login& login);
    void OnGetPlayerDetailsSuccess(const Backend::PlayerDetails& details);
    void OnSetPlayerDetailsSuccess(const Backend::PlayerDetails& details);
    void RequestVersion();
    void OnGetVersionInfoSuccess(const Backend::Documents& documents);
    void OnGetServerDataSuccess(const Backend::Documents& documents);
    void OnZarideLoginComplete();
    /// A step of the login under way, which is dropped if another login has begun by the time it is called.
    template <class Reply>
    std::function<void(const Reply&)> Step(void (UserHandler::*step)(const Reply&)) {
        return Guard([this, step, attempt = loginAttempt](const Reply& reply) {
            if (attempt == loginAttempt) (this->*step)(reply);
        });
    }
    void OnRequestFail(const BackendError& error) { OnErrorOccured(error.description); }
    void OnErrorOccured(std::string_view reason);

    // UserHandlerFriends.cpp
    void OnLinkWithFacebookSuccess(const Backend::SocialIdentity& identity);
    void OnLinkWithFacebookFail(const BackendError& error);
    void OnFetchFacebookFriendsSuccess(const std::vector<Backend::Friend>& reply);
    void OnFetchFacebookFriendsDataSuccess(const std::vector<Backend::FriendEntry>& entries);
    void OnFetchFacebookFriendsFail(const BackendError& error);
    /// Answers of an older fetch are dropped, so that a logout or a new account is not given old friends.
    int friendsFetch = 0;

    // UserHandlerRecord.cpp
    void RequestRecord();
    void OnGetPlayerDataAttachmentSuccess(const std::string& attachment);
    void OnGetPlayerDataAttachmentFail(const BackendError& error);
    bool AdoptRecord(ZaridePlayerData record);
    /// The note, when it has been booked and now waits for a save.
    std::optional<NotedResult> BookNotedResult();
    void SaveAndCompleteLogin(Action onSaved);
    void OnLoginSaveFail(const BackendError& error);
    /// Reads the record that another device has saved, and takes it up as a login does.
    void TakeUpNewerRecord();
    /// The record read is in hand, and saved if it had to be.
    void OnRecordReady();
    /// Charges the record taken up with what the refused saves had paid; gives whether it paid any.
    bool ChargeAgain();
    void ShowProgressNotice();
    /// The record being read replaces one whose save was refused, and the player is to be told.
    bool isTakingUpNewerRecord = false;
    /// The things that the record taken up could not pay for.
    std::vector<Action> unpaid;
    /// The notice waits for the match being started or played.
    bool isNoticeHeld = false;
    /// Once the notice has been read, the player hears that coins were short.
    bool isShortOfCoins = false;

    // UserHandlerConnection.cpp
    void RetryCheckConnectionComplete(bool isConnected);
    void Update() override;
    void OnConnectionCheckComplete(bool isConnected);
    void HandleLostConnection();
    void OnConnectionCheckComplete_Gameplay();
    void OnConnectionCheckComplete_UI();
    void OnConnectionCheckComplete_Challenge();
    void OfferRetry(Action playOffline);
    void ShowOfflineGameView();
    /// Whether the session waits for the player to read what became of the kept progress.
    bool TellOfKeptProgress();

    // UserHandlerResults.cpp
    /// Notes the result and adds it to the record. Clear the note once a save has succeeded.
    NotedResult Book(bool isWin, int roomId);
    void AddGameData(bool isWin, int roomId);
    void AddPopUpState();

    // UserHandlerRouting.cpp
    void OpenMenu();
    void StartFTUE();
    void StartMatchMakingWithEasyBot();
    void RejoinSavedRoom();
    void OnRejoinResult(bool isSuccess);

    // UserHandlerOffers.cpp
    /// Whether a queued offer was used up, shown or not.
    bool ShowPopups(bool isAtSessionStart);
    void ShowDailyDealPopup();
    void CheckForNoADSPopUp();
    void OnApplicationPause(bool isPaused) override;

    bool isSessionStart = true;
    /// The menu is to open on the room list of `carromGameMode` and `is2v2`.
    bool isPanelToEnable = false;
    CarromGame carromGameMode = CarromGame::BLACK_AND_WHITE;
    bool is2v2 = false;
    /// A friendly match has been played, so the home screen shows the offers that are due.
    bool isPopupToShow = false;
    double timeInPause = 0;

    int loginAttempt = 0;
    int versionFromServer = 0;
    float connectionCheckTime = 1;
    double lastConnectionCheckedTime = 0;
    /// Failed polls in a row.
    int disconnectionTime = 0;
};

}  // namespace game::core
