/*
 * Sends the game's backend requests through one counted door and guards the player's record
 * against being overwritten from a stale or foreign copy. A login turns saving off; once the
 * record has been read and taken up, `AllowSaves` turns it on. Each save leaves a numbered copy of
 * what it sent, and a check compares the stored record with those copies. A save refused because
 * the record changed, or a check that finds an unknown record, turns saving off again and raises
 * `OnRecordOvertaken`, after which the record must be read and allowed anew.
 */
#include "game/services/backend/VavaduZozududManager.h"

#include "game/core/Constants.h"
#include "game/core/Utility.h"
#include "game/core/data/DataManager.h"
#include "game/core/views/CommonUIManager.h"

namespace game::services {
namespace {

using core::Constants;
using core::DataManager;

constexpr const char* kPlatform = "ANDROID";
constexpr const char* kConfigurationKey = "SERVERDATA";
/// Saves that were never answered are few; older ones than these count as lost.
constexpr size_t kMostOwnRecords = 16;

struct BackendSettings {
    bool isTest = false;
    std::string liveGameToken;
    std::string testGameToken;
};
BOOST_DESCRIBE_STRUCT(BackendSettings, (), (isTest, liveGameToken, testGameToken))

Backend::DeviceLogin ThisDevice() {
    return {.deviceId = core::Utility::GetDeviceUniqueIdentifier(),
            .platform = kPlatform,
            .isAppleId = !DataManager::Instance->AppleUserId.Get().empty()};
}

// Writes the date into the live record before serializing it, so that the record in memory and the
// one sent agree. The date is the device's local day.
Backend::Save StampRecord() {
    core::ZaridePlayerData& record = DataManager::Instance->zaridePlayerData;
    record.lastLoginDate = FormatDate(std::chrono::floor<std::chrono::days>(Time::LocalNow()));
    return {Constants::USER_DATA_KEY, record.xpLevel, core::Utility::SerializeObject(record)};
}

}  // namespace

void VavaduZozududManager::Awake() {
    Instance = this;
    Connect();
}

void VavaduZozududManager::Connect() {
    const auto settings = core::Utility::LoadSettings<BackendSettings>("backend");
    Service<Backend>().Connect(settings.isTest ? settings.testGameToken : settings.liveGameToken);
}

// Counts the request before it is made, so failed ones count too. The counter on screen is updated
// only if the interface already exists.
Backend& VavaduZozududManager::CountCall() {
    ++apiCalls;
    if (core::CommonUIManager::Instance) core::CommonUIManager::Instance->UpdateVavaduZozududData(apiCalls);
    return Service<Backend>();
}

// Runs before the login request goes out, so a login that fails also leaves saving off. Raising
// `logins` marks the replies to earlier requests as out of date: a save sent during login 1 and
// answered during login 2 no longer touches the charges and copies held for login 2.
void VavaduZozududManager::BeginLogin() {
    canSave = false;
    ++logins;
    // The record is about to be read afresh, without the goods that were never saved, or the charges.
    unsavedGrants.clear();
    unsavedCharges.clear();
    ownRecords.clear();
}

void VavaduZozududManager::LoginWithDeviceId(Success<Backend::Login> success, Failure failure) {
    BeginLogin();
    CountCall().LoginWithDevice(ThisDevice(), {success, failure});
}

void VavaduZozududManager::LoginWithFacebook(Success<Backend::Login> success, Failure failure) {
    BeginLogin();
    CountCall().LoginWithSocialToken(DataManager::Instance->FacebookAccessToken, {success, failure});
}

void VavaduZozududManager::LinkFacebookAccount(Success<Backend::SocialIdentity> success, Failure failure) {
    CountCall().LinkSocialAccount(DataManager::Instance->FacebookAccessToken, {success, failure});
}

void VavaduZozududManager::UnlinkWithDeviceId(Action success, Failure failure) {
    CountCall().UnlinkDevice(ThisDevice(), {success, failure});
}

void VavaduZozududManager::GetPlayerDetails(Success<Backend::PlayerDetails> success, Failure failure) {
    CountCall().GetPlayerDetails({success, failure});
}

void VavaduZozududManager::SetPlayerDetails(Success<Backend::PlayerDetails> success, Failure failure) {
    CountCall().SetDisplayName(core::Utility::GetPlayerName(), {success, failure});
}

void VavaduZozududManager::GetVersionInfo(Success<Backend::Documents> success, Failure failure) {
    CountCall().QueryCollection(Constants::VERSION_ANDROID_KEY, {success, failure});
}

void VavaduZozududManager::GetUserData(Success<Backend::Documents> success, Failure failure) {
    CountCall().GetCatalogueMetadata(kConfigurationKey, {success, failure});
}

void VavaduZozududManager::GetPlayerDataAttachment(Success<std::string> success, Failure failure) {
    const auto read = Guard([this, success](const std::string& attachment) {
        // Replaces every earlier copy, since this text is what the server held. It is noted before
        // `success` runs, so that a save made from there is listed after it.
        ownRecords.assign({{++ownSaves, attachment}});
        Call(success, attachment);
    });
    CountCall().GetAttachment(Constants::USER_DATA_KEY, {read, failure});
}

void VavaduZozududManager::AllowSaves() {
    canSave = true;
    // Goods granted while the record was being read went into the one that it replaces. Their receipts are still open.
    unsavedGrants.clear();
}

void VavaduZozududManager::SetPlayerData(Action success, Failure failure) {
    if (!canSave) {
        // Put off rather than called here, so that the caller gets its answer after this method
        // has returned, as it does from a real request.
        Invoke(0, [failure] { Call(failure, BackendError{BackendError::kNotSignedIn, "No record is loaded"}); });
        return;
    }
    // The record and the list of grants are taken together, so that the save names just the
    // purchases noted by the time its record was written.
    Backend::Save save = StampRecord();
    save.grantedTransactions = unsavedGrants;
    // Copied now because `save` is moved into the request below, and noted before any answer
    // because a save whose answer is lost may still have been stored.
    ownRecords.emplace_back(++ownSaves, save.attachment);
    if (ownRecords.size() > kMostOwnRecords) ownRecords.erase(ownRecords.begin());
    // The captured values are those at sending. Whatever is noted while the save is under way
    // isn't in it and must stay pending: with charges 1 and 2 noted at sending and 3 afterwards,
    // success drops 1 and 2 and keeps 3.
    const auto onSaved =
        Guard([this, success, saved = unsavedGrants, charged = chargesNoted, number = ownSaves, login = logins] {
            // Done even after a new login, because the server has closed these receipts whichever
            // login is current.
            for (const std::string& transactionId : saved) std::erase(unsavedGrants, transactionId);
            if (login == logins) {
                std::erase_if(unsavedCharges, [charged](const auto& charge) { return charge.first <= charged; });
                // Keeps this save and the later ones. When save 5 succeeds with 4, 5 and 6 held,
                // only 4 goes, as 6 may already be the stored record.
                std::erase_if(ownRecords, [number](const auto& record) { return record.first < number; });
            }
            // Walks the captured list, not the member, so a handler may note grants or save again
            // without disturbing the loop.
            for (const std::string& transactionId : saved) OnGrantSaved.Raise(transactionId);
            Call(success);
        });
    const auto onFailed = Guard([this, failure](const BackendError& error) {
        // Other errors leave saving on and the grants and charges pending, so the next save
        // carries them again.
        if (error.code == BackendError::kRecordChanged) OnOvertaken();
        Call(failure, error);
    });
    CountCall().SetPlayerData(std::move(save), {onSaved, onFailed});
}

void VavaduZozududManager::CheckRecord(std::function<void(RecordCheck)> done) {
    // A refused save, or a login, reads the record already.
    if (!canSave) {
        Invoke(0, [done] { Call(done, RecordCheck::Behind); });
        return;
    }
    // The read under way answers for both.
    recordCheckWaiters.push_back(std::move(done));
    // Only the first caller starts a read; the later ones just wait in the list for its answer.
    if (recordCheckWaiters.size() > 1) return;
    const auto answer = [this](RecordCheck check) {
        // The list is emptied before the callbacks run, so one that asks for another check starts
        // a new read instead of growing the list being walked.
        for (const auto& waiter : std::exchange(recordCheckWaiters, {})) Call(waiter, check);
    };
    const auto read = Guard([this, answer, login = logins](const std::string& stored) {
        // A login or a refused save may have come in between. The copies then no longer fit the
        // reply, and the newer record is to be read anyway, so nothing is raised a second time.
        if (login != logins || !canSave) return answer(RecordCheck::Behind);
        if (IsOwnRecord(stored)) return answer(RecordCheck::Current);
        OnOvertaken();
        answer(RecordCheck::Behind);
    });
    const auto failed = Guard([answer](const BackendError&) { answer(RecordCheck::Unread); });
    // Only a save may make the versions that saves name agree with another device's record, and only once this one
    // has been read and taken up.
    CountCall().PeekAttachment(Constants::USER_DATA_KEY, {read, failed});
}

// Compares the whole text, so a record that differs only in its date stamp counts as another one.
bool VavaduZozududManager::IsOwnRecord(const std::string& attachment) const {
    return std::ranges::any_of(ownRecords, [&](const auto& record) { return record.second == attachment; });
}

// The numbers go on rising across logins, so a save's `charged` mark can't cover a charge noted
// after it was sent.
void VavaduZozududManager::NoteCharge(Charge charge) {
    unsavedCharges.emplace_back(++chargesNoted, std::move(charge));
}

// Hands the charges over, oldest first, and forgets them in the same step, so none can be taken
// twice.
std::vector<VavaduZozududManager::Charge> VavaduZozududManager::TakeUnsavedCharges() {
    std::vector<Charge> charges;
    for (auto& charge : std::exchange(unsavedCharges, {})) charges.push_back(std::move(charge.second));
    return charges;
}

// Until the newer record has been read and taken up, nothing more is saved. Saves that were already on their way
// started from the same record, and are refused in turn.
void VavaduZozududManager::OnOvertaken() {
    // Several saves may be refused one after another; only the first raises the event.
    if (!canSave) return;
    Log::Info("Another device has saved a newer record");
    canSave = false;
    // Their goods were in the record that was refused. Their receipts are still open, and are granted again.
    unsavedGrants.clear();
    OnRecordOvertaken.Raise();
}

void VavaduZozududManager::RedeemReceipt(std::string receipt, Action success, Failure failure) {
    CountCall().RedeemReceipt(std::move(receipt), {success, failure});
}

// Call it once the goods are in the record, with no save in between: the next save names this id,
// and a record without the goods would close the receipt for nothing.
void VavaduZozududManager::NoteGranted(std::string transactionId) {
    unsavedGrants.push_back(std::move(transactionId));
}

void VavaduZozududManager::FetchFacebookFriends(Success<std::vector<Backend::Friend>> success, Failure failure) {
    CountCall().ListFriends({success, failure});
}

void VavaduZozududManager::FetchFacebookFriendsData(Success<std::vector<Backend::FriendEntry>> success,
                                                    Failure failure) {
    CountCall().ListFriendEntries(Constants::USER_DATA_KEY, {success, failure});
}

void VavaduZozududManager::GetFriendData(std::string vavaduZozududId, Success<std::string> success, Failure failure) {
    CountCall().GetFriendAttachment(std::move(vavaduZozududId), Constants::USER_DATA_KEY, {success, failure});
}

}  // namespace game::services
