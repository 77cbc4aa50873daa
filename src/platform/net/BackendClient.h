#pragma once

#include <cstdint>
#include <deque>
#include <map>

#include "engine/services/Backend.h"
#include "platform/net/ServerLink.h"

namespace protocol {
struct DeviceCredentials;
}

namespace platform {

/// Talks to tovenmark-server, one request at a time so that they apply in order.
class BackendClient final : public engine::Backend {
public:
    BackendClient(ServerLink& link, std::string secretFile) : link(link), secretFile(std::move(secretFile)) {}

    /// Blocks until no save is outstanding, or for `patience`.
    void FinishSaves(std::chrono::milliseconds patience);
    /// Sends `request` once every call before it, and every other request with the same login, has been answered.
    void SendInTurn(ServerLink::Request request, engine::Http::Callback done);

    void Connect(std::string gameToken) override;
    void LoginWithDevice(const DeviceLogin& device, Answer<Login> answer) override;
    void LoginWithSocialToken(std::string accessToken, Answer<Login> answer) override;
    void LinkSocialAccount(std::string accessToken, Answer<SocialIdentity> answer) override;
    void UnlinkDevice(const DeviceLogin& device, Answer<> answer) override;
    void GetPlayerDetails(Answer<PlayerDetails> answer) override;
    void SetDisplayName(std::string name, Answer<PlayerDetails> answer) override;
    void QueryCollection(std::string name, Answer<Documents> answer) override;
    void GetCatalogueMetadata(std::string key, Answer<Documents> answer) override;
    void GetAttachment(std::string key, Answer<std::string> answer) override;
    void PeekAttachment(std::string key, Answer<std::string> answer) override;
    void SetPlayerData(Save save, Answer<> answer) override;
    void RedeemReceipt(std::string receipt, Answer<> answer) override;
    void ListFriends(Answer<std::vector<Friend>> answer) override;
    void ListFriendEntries(std::string key, Answer<std::vector<FriendEntry>> answer) override;
    void GetFriendAttachment(std::string playerId, std::string key, Answer<std::string> answer) override;
    std::optional<std::string> FindConfigurationFault(std::string_view document) const override;

private:
    struct Call {
        ServerLink::Request request;
        std::vector<engine::Http::Callback> listeners;
        std::optional<Save> save;
        bool waitsForItsLogin = false;
    };

    template <class Operation, class Reply, class Convert>
    void Request(const Operation& operation, Answer<Reply> answer, Convert convert);
    template <class Operation>
    void SignIn(const Operation& operation, Answer<Login> answer);
    engine::Http::Callback Acknowledge(Answer<> answer) const;
    void Fail(Failure failure, engine::BackendError error) const;

    std::optional<protocol::DeviceCredentials> CredentialsOf(const DeviceLogin& device) const;
    bool CanReplaceLastCall(const Save& save) const;
    void Enqueue(Call call);
    void SendFirst();

    ServerLink& link;
    const std::string secretFile;
    /// The first is under way.
    std::deque<Call> calls;
    std::int64_t saveCount = 0;
    /// Of the keys that this login has read: empty for one that it found missing.
    std::map<std::string, std::string> versions;
};

}  // namespace platform
