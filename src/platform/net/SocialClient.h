#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "engine/services/SocialNetwork.h"
#include "platform/net/ServerLink.h"
#include "protocol/Errors.h"

namespace protocol {
struct SocialLogin;
struct SocialSignIn;
}  // namespace protocol

namespace platform {

/// Talks to the social network that tovenmark-server plays.
class SocialClient final : public engine::SocialNetwork {
public:
    /// Sends a request after the backend's calls that are still to be answered.
    using SendInTurn = std::function<void(ServerLink::Request, engine::Http::Callback)>;

    /// The login is kept in `loginFile`, which only its owner can read. A sign-out ends the backend logins that the
    /// sign-in gave, so it goes through `sendInTurn`, after the saves and other requests made with them; without it,
    /// at once.
    SocialClient(ServerLink& link, std::string loginFile, SendInTurn sendInTurn = {});

    std::optional<engine::SocialLogin> CurrentLogin() const override { return login; }
    void SignIn(const engine::SocialCredentials& credentials, Done done) override;
    void AllowFriends(Done done) override;
    void SignOut() override;
    void QueryGraph(const std::string& query, Answer<std::string> answer) override;
    void Invite(const std::string& name, Answer<bool> answer) override;
    void ListInvitations(Answer<std::vector<engine::SocialPerson>> answer) override;
    void DeclineInvitation(const std::string& name, Done done) override;

private:
    /// `answer` runs in a frame, with an empty reply beside an error.
    template <class Operation>
    void Request(const Operation& operation, Answer<typename Operation::Reply> answer, bool isInTurn = false);
    void SendSignIn(const protocol::SocialSignIn& request, Done done, bool isSecondTry);
    engine::SocialError Interpret(protocol::ErrorCode code, const std::string& tokenUsed);
    std::string AccessToken() const { return login ? login->accessToken : ""; }
    void Remember(const protocol::SocialLogin& accepted);
    void Forget();

    ServerLink& link;
    const std::string loginFile;
    const SendInTurn sendInTurn;
    std::optional<engine::SocialLogin> login;
    /// What waits to be sent again ends with the client.
    std::unique_ptr<QObject> waits = std::make_unique<QObject>();
};

}  // namespace platform
