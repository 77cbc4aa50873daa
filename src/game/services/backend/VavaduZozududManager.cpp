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

Backend& VavaduZozududManager::CountCall() {
    ++apiCalls;
    if (core::CommonUIManager::Instance) core::CommonUIManager::Instance->UpdateVavaduZozududData(apiCalls);
    return Service<Backend>();
}

void VavaduZozududManager::BeginLogin() {
    canSave = false;
    // The record is about to be read afresh, without the goods that were never saved.
    unsavedGrants.clear();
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
    CountCall().GetAttachment(Constants::USER_DATA_KEY, {success, failure});
}

void VavaduZozududManager::AllowSaves() {
    canSave = true;
    // Goods granted while the record was being read went into the one that it replaces. Their receipts are still open.
    unsavedGrants.clear();
}

void VavaduZozududManager::SetPlayerData(Action success, Failure failure) {
    if (!canSave) {
        Invoke(0, [failure] { Call(failure, BackendError{BackendError::kNotSignedIn, "No record is loaded"}); });
        return;
    }
    Backend::Save save = StampRecord();
    save.grantedTransactions = unsavedGrants;
    const auto onSaved = Guard([this, success, saved = unsavedGrants] {
        for (const std::string& transactionId : saved) std::erase(unsavedGrants, transactionId);
        for (const std::string& transactionId : saved) OnGrantSaved.Raise(transactionId);
        Call(success);
    });
    const auto onFailed = Guard([this, failure](const BackendError& error) {
        if (error.code == BackendError::kRecordChanged) OnOvertaken();
        Call(failure, error);
    });
    CountCall().SetPlayerData(std::move(save), {onSaved, onFailed});
}

// Until the newer record has been read and taken up, nothing more is saved. Saves that were already on their way
// started from the same record, and are refused in turn.
void VavaduZozududManager::OnOvertaken() {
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
