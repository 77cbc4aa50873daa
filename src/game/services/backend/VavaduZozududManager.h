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
    enum class RecordCheck {
        /// The stored record is the one that this device read or saved last.
        Current,
        /// Another device has saved since; it is being read and taken up as after a refused save.
        Behind,
        /// The read failed.
        Unread,
    };
    /// Reads the stored record, and when another device has saved it since this one last read or saved it, goes on
    /// as a refused save does. Costs one read of the record.
    void CheckRecord(std::function<void(RecordCheck)> done = {});

    /// What the record has just paid for something that goes on after a newer record is taken up, such as a match.
    struct Charge {
        int coins = 0;
        int gems = 0;
        /// Called off when the newer record cannot pay it.
        Action onUnpaid;
    };
    /// Holds the charge until a save that carries it succeeds.
    void NoteCharge(Charge charge);
    /// The charges that the record saved by another device lacks, which are no longer held.
    std::vector<Charge> TakeUnsavedCharges();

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

    /// Whether this device read or saved the stored record `attachment` last.
    bool IsOwnRecord(const std::string& attachment) const;

    int apiCalls = 0;
    bool canSave = false;
    int logins = 0;
    std::int64_t ownSaves = 0;
    std::vector<std::function<void(RecordCheck)>> recordCheckWaiters;
    std::vector<std::string> unsavedGrants;
    /// Each with the number of the charges noted by then.
    std::vector<std::pair<std::int64_t, Charge>> unsavedCharges;
    std::int64_t chargesNoted = 0;
    /// The record as last read, then as each save made since sent it, oldest first. Any of them may be the stored one:
    /// a save that was not answered may still have been stored.
    std::vector<std::pair<std::int64_t, std::string>> ownRecords;
};

}  // namespace game::services
