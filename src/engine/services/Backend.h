#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct BackendError {
    /// The server was not reached, took too long or sent something unreadable. The request may still have applied.
    static constexpr int kNoAnswer = 0;
    static constexpr int kNotSignedIn = 1003;
    static constexpr int kSocialAccountTaken = 2004;
    static constexpr int kNoRecord = 7003;
    /// The save started from a record that another device has since replaced: it stored nothing.
    static constexpr int kRecordChanged = 7004;
    static constexpr int kReceiptOfAnotherPlayer = 8001;
    static constexpr int kReceiptAlreadyGranted = 8002;

    int code = kNoAnswer;
    std::string description;
};

/// Accounts, saved records, the configuration and friends' records. Requests apply in the order made, each for the
/// player who was signed in when it was made. Each answers exactly once, in a later frame, and none waits for ever.
class Backend {
public:
    template <class... Reply>
    using Success = std::function<void(const Reply&...)>;
    using Failure = std::function<void(const BackendError&)>;

    /// Either may be empty.
    template <class... Reply>
    struct Answer {
        Success<Reply...> success;
        Failure failure;
    };

    struct DeviceLogin {
        std::string deviceId;
        std::string platform;
        /// An Apple user id follows its owner from one installation to the next; any other identifier does not.
        bool isAppleId = false;
    };
    struct PlayerDetails {
        std::string playerId;
        std::string displayName;
        std::string userName;
    };
    struct SocialIdentity {
        std::string socialId;
        std::string socialName;
    };
    struct Login : SocialIdentity {
        std::string playerId;
    };
    struct Friend : Login {
        std::string pictureUrl;
    };
    struct FriendEntry {
        std::string playerId;
        std::string value;
        std::string created;
        std::string modified;
    };
    struct Save {
        std::string key;
        int value = 0;
        std::string attachment;
        /// The redeemed purchases whose goods are in this attachment; they cannot be redeemed again afterwards.
        std::vector<std::string> grantedTransactions;
    };
    /// JSON texts.
    using Documents = std::vector<std::string>;

    virtual ~Backend() = default;

    virtual void Connect(std::string gameToken) = 0;

    // Both logins create the player when there is none.
    virtual void LoginWithDevice(const DeviceLogin& device, Answer<Login> answer) = 0;
    virtual void LoginWithSocialToken(std::string accessToken, Answer<Login> answer) = 0;
    virtual void LinkSocialAccount(std::string accessToken, Answer<SocialIdentity> answer) = 0;
    virtual void UnlinkDevice(const DeviceLogin& device, Answer<> answer) = 0;

    virtual void GetPlayerDetails(Answer<PlayerDetails> answer) = 0;
    virtual void SetDisplayName(std::string name, Answer<PlayerDetails> answer) = 0;

    virtual void QueryCollection(std::string name, Answer<Documents> answer) = 0;
    virtual void GetCatalogueMetadata(std::string key, Answer<Documents> answer) = 0;

    virtual void GetAttachment(std::string key, Answer<std::string> answer) = 0;
    /// Reads as `GetAttachment` does, but the saves that follow go on naming the version read before: what it finds
    /// is only a sign that the key has changed. A backend that keeps no versions reads it as `GetAttachment` does.
    virtual void PeekAttachment(std::string key, Answer<std::string> answer) {
        GetAttachment(std::move(key), std::move(answer));
    }
    /// Success means that it is on the server's disk. Saves still under way are sent before the application ends.
    virtual void SetPlayerData(Save save, Answer<> answer) = 0;
    virtual void RedeemReceipt(std::string receipt, Answer<> answer) = 0;

    virtual void ListFriends(Answer<std::vector<Friend>> answer) = 0;
    virtual void ListFriendEntries(std::string key, Answer<std::vector<FriendEntry>> answer) = 0;
    virtual void GetFriendAttachment(std::string playerId, std::string key, Answer<std::string> answer) = 0;

    /// Checks a configuration document by the server's own rules, here and at once. The fault names its field.
    virtual std::optional<std::string> FindConfigurationFault(std::string_view document) const = 0;
};

}  // namespace engine
