#pragma once

#include "engine/services/Backend.h"
#include "game/Game.h"

namespace game::services {

using engine::Backend;
using engine::BackendError;

/// The game's only door to the backend. Each operation is one request, which is never repeated. Exactly one of its
/// callbacks runs, in a later frame; wrap them with `Bind` or `Guard` unless their owner is persistent.
class VavaduZozududManager : public Component {
public:
    template <class... Reply>
    using Success = Backend::Success<Reply...>;
    using Failure = Backend::Failure;

    static inline Ref<VavaduZozududManager> Instance;
    /// A redeemed purchase whose goods are now on the server, with its transaction id.
    static inline Event<const std::string&> OnGrantSaved;
    /// A save was refused because another device has saved since this one read the record. Saves fail until the
    /// record has been read and taken up again.
    static inline Event<> OnRecordOvertaken;

    using Component::Component;

    void LoginWithDeviceId(Success<Backend::Login> success, Failure failure);
    void LoginWithFacebook(Success<Backend::Login> success, Failure failure);
    void LinkFacebookAccount(Success<Backend::SocialIdentity> success, Failure failure);
    void UnlinkWithDeviceId(Action success = {}, Failure failure = {});

    void GetPlayerDetails(Success<Backend::PlayerDetails> success, Failure failure);
    /// Gives the account a generated display name.
    void SetPlayerDetails(Success<Backend::PlayerDetails> success, Failure failure);

    /// The first document is the version record.
    void GetVersionInfo(Success<Backend::Documents> success, Failure failure);
    /// The first document is the configuration.
    void GetUserData(Success<Backend::Documents> success, Failure failure);

    /// Fails with `BackendError::kNoRecord` for a new player.
    void GetPlayerDataAttachment(Success<std::string> success, Failure failure);
    /// Says that the record in `DataManager` is now the signed-in account's own. From the start of a login until then
    /// every save fails, so that one account's progress can never be written over another's.
    void AllowSaves();
    /// Saves the record in `DataManager`, stamped with today's date.
    void SetPlayerData(Action success = {}, Failure failure = {});

    /// Claims a store receipt for this player. It succeeds again and again until its grant has been saved.
    void RedeemReceipt(std::string receipt, Action success, Failure failure);
    /// Says that the record now holds a redeemed purchase's goods. The next save to succeed closes the receipt.
    void NoteGranted(std::string transactionId);

    void FetchFacebookFriends(Success<std::vector<Backend::Friend>> success, Failure failure);
    void FetchFacebookFriendsData(Success<std::vector<Backend::FriendEntry>> success, Failure failure);
    void GetFriendData(std::string vavaduZozududId, Success<std::string> success, Failure failure);

private:
    void Awake() override;
    void Connect();
    Backend& CountCall();
    void BeginLogin();
    void OnOvertaken();

    int apiCalls = 0;
    bool canSave = false;
    std::vector<std::string> unsavedGrants;
};

}  // namespace game::services
