#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class SocialError {
    None,
    /// No answer, or none that makes sense.
    Unreachable,
    /// A name has 3 to 20 characters and no blank at either end.
    InvalidName,
    /// A password has 8 to 128 characters.
    InvalidPassword,
    NameTaken,
    WrongNameOrPassword,
    TooManyAttempts,
    /// The server had more sign-ins waiting than it takes, even when asked a second time.
    Busy,
    NotSignedIn,
    NoFriendsPermission,
    UnknownName,
    OwnName,
    TooManyInvitations,
};

struct SocialCredentials {
    std::string name;
    std::string password;
    bool createsAccount = false;
    /// The player's answer to the friends permission. Without it he has no friends and is nobody's.
    bool allowsFriends = false;
};

struct SocialLogin {
    std::string userId;
    std::string name;
    /// What the backend takes for a social login or link.
    std::string accessToken;
    /// "public_profile", and "user_friends" if it was granted.
    std::vector<std::string> permissions;
};

struct SocialPerson {
    std::string id;
    /// Plain text, chosen by another player.
    std::string name;
    std::string pictureUrl;
};

/// The social network's accounts, with no screens: `Service<SocialNetwork>()`. It needs no backend login. Every
/// request is answered once, in a later frame; wrap the callback in `Guard` or `Bind`.
class SocialNetwork {
public:
    using Done = std::function<void(SocialError)>;
    template <class Result>
    using Answer = std::function<void(SocialError, const Result&)>;

    virtual ~SocialNetwork() = default;

    /// It survives restarts, until SignOut or until the server no longer knows the token.
    virtual std::optional<SocialLogin> CurrentLogin() const = 0;
    /// A failure leaves the current login as it was. A server too busy to take it is asked once more, a moment later.
    virtual void SignIn(const SocialCredentials& credentials, Done done) = 0;
    /// Grants "user_friends" to the current login, without asking for the password again.
    virtual void AllowFriends(Done done) = 0;
    /// Forgets the login at once, and has the server revoke its token.
    virtual void SignOut() = 0;

    /// Answers with the graph's JSON text, in which pictures have http(s) addresses. The one query it knows is
    /// "me?fields=name,picture.width(256).height(256),friends.fields(id,name,picture.width(256).height(256))".
    virtual void QueryGraph(const std::string& query, Answer<std::string> answer) = 0;

    /// Two who have invited each other are friends, so this also accepts an invitation. Answers whether they now are.
    virtual void Invite(const std::string& name, Answer<bool> answer) = 0;
    /// Those whose invitations wait for an answer, oldest first.
    virtual void ListInvitations(Answer<std::vector<SocialPerson>> answer) = 0;
    virtual void DeclineInvitation(const std::string& name, Done done) = 0;
};

}  // namespace engine
