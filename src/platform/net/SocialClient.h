#pragma once

#include "engine/services/SocialNetwork.h"
#include "protocol/Errors.h"

namespace protocol {
struct SocialLogin;
}

namespace platform {

class ServerLink;

/// Talks to the social network that tovenmark-server plays.
class SocialClient final : public engine::SocialNetwork {
public:
    /// The login is kept in `loginFile`, which only its owner can read.
    SocialClient(ServerLink& link, std::string loginFile);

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
    void Request(const Operation& operation, Answer<typename Operation::Reply> answer);
    engine::SocialError Interpret(protocol::ErrorCode code, const std::string& tokenUsed);
    std::string AccessToken() const { return login ? login->accessToken : ""; }
    void Remember(const protocol::SocialLogin& accepted);
    void Forget();

    ServerLink& link;
    const std::string loginFile;
    std::optional<engine::SocialLogin> login;
};

}  // namespace platform
