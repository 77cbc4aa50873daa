/*
 * Signs a player in to the social network, keeps the login in memory and in a file, and sends
 * requests with its token. The public calls go through the Request template, which turns a reply
 * into a result or a SocialError and delivers it in a frame. Remember and Forget change the login
 * and the file together, so that the next start finds the same state. A token that the server
 * refuses is forgotten only if it is still the current one.
 */
#include "platform/net/SocialClient.h"

#include <QFile>
#include <QTimer>
#include <filesystem>

#include "base/Files.h"
#include "engine/Log.h"
#include "platform/device/PrivateFile.h"
#include "platform/net/Operations.h"
#include "protocol/SocialOperations.h"

namespace platform {

using engine::SocialError;

namespace {

constexpr std::chrono::milliseconds kBusyRetryDelay{1500};

// "public_profile" is always granted, "user_friends" only with `allowsFriends`. AllowFriends gains
// the second one by passing its login through here again.
engine::SocialLogin ToEngine(const protocol::SocialLogin& login) {
    engine::SocialLogin result{login.socialId, login.name, login.accessToken, {"public_profile"}};
    if (login.allowsFriends) result.permissions.push_back("user_friends");
    return result;
}

}  // namespace

SocialClient::SocialClient(ServerLink& link, std::string loginFile, SendInTurn sendInTurn)
    : link(link), loginFile(std::move(loginFile)), sendInTurn(std::move(sendInTurn)) {
    // From here on `this->loginFile` is meant: the parameter of the same name has been moved from.
    // With an error code, `exists` does not throw, and a path that cannot be examined goes on to
    // the read below.
    std::error_code error;
    // A folder in its place reads as nothing, and would keep any sign-in from being remembered.
    if (std::filesystem::exists(this->loginFile, error) && !std::filesystem::is_regular_file(this->loginFile, error)) {
        SetDamagedFileAside(this->loginFile, "The social sign-in");
        return;
    }
    const std::optional<std::string> text = base::ReadFile(this->loginFile);
    // A missing or empty file means that nobody is signed in, and is not treated as damage.
    if (!text || text->empty()) return;
    const auto stored = base::TryFromJson<protocol::SocialLogin>(*text);
    if (!stored) SetDamagedFileAside(this->loginFile, "The social sign-in");
    if (stored && !stored->accessToken.empty()) login = ToEngine(*stored);
}

// An operation that has an `accessToken` needs a login; without one it is answered with
// NotSignedIn and nothing is sent. Even that answer goes through `post`, so `answer` never runs
// inside the call that asked.
template <class Operation>
void SocialClient::Request(const Operation& operation, Answer<typename Operation::Reply> answer, bool isInTurn) {
    using Reply = typename Operation::Reply;
    std::string token;
    if constexpr (requires { operation.accessToken; }) {
        token = operation.accessToken;
        if (token.empty()) return link.post([answer] { answer(SocialError::NotSignedIn, {}); });
    }
    // The token travels with the request, because the login may have changed by the time the reply
    // comes and Interpret has to compare the two.
    auto done = [this, answer, token](const engine::HttpReply& reply) {
        // The reply is read at once, while Interpret waits for the frame, since it can drop the
        // login that the game reads there.
        link.post([this, answer, token, outcome = ReadOutcome<Reply>(reply)] {
            if (const auto* result = std::get_if<Reply>(&outcome)) return answer(SocialError::None, *result);
            answer(Interpret(protocol::ErrorCode(std::get<engine::BackendError>(outcome).code), token), {});
        });
    };
    if (isInTurn && sendInTurn) return sendInTurn(OperationRequest(link, operation), std::move(done));
    link.Send(OperationRequest(link, operation), std::move(done));
}

// Names for a new account and for an existing one are tested by different rules. A name or
// password that fails is reported in a frame, without a request.
void SocialClient::SignIn(const engine::SocialCredentials& credentials, Done done) {
    const auto& [name, password, createsAccount, allowsFriends] = credentials;
    const bool isName = createsAccount ? protocol::IsValidSocialName(name) : protocol::CanBeSocialName(name);
    if (!isName) return link.post(std::bind_front(done, SocialError::InvalidName));
    if (!protocol::IsValidSocialPassword(password))
        return link.post(std::bind_front(done, SocialError::InvalidPassword));
    SendSignIn(protocol::SocialSignIn{name, password, createsAccount, allowsFriends}, std::move(done), false);
}

void SocialClient::SendSignIn(const protocol::SocialSignIn& request, Done done, bool isSecondTry) {
    Request(request, [this, request, done, isSecondTry](SocialError error, const protocol::SocialLogin& accepted) {
        // Only the first Busy is retried, after 1.5 seconds; a second one reaches `done`. The
        // timer's context is `waits`, so no retry fires after the client is destroyed.
        if (error == SocialError::Busy && !isSecondTry) {
            // A crowd had filled the server's queue; it is likely to have room again by then.
            QTimer::singleShot(kBusyRetryDelay, waits.get(),
                               [this, request, done] { SendSignIn(request, done, true); });
            return;
        }
        // A login without a token would leave every later request at NotSignedIn, so it counts as
        // a failed sign-in.
        if (error == SocialError::None && accepted.accessToken.empty()) error = SocialError::Unreachable;
        // Comes before `done`, so that CurrentLogin already holds the new login when the caller
        // hears of it.
        if (error == SocialError::None) Remember(accepted);
        done(error);
    });
}

void SocialClient::AllowFriends(Done done) {
    // A sign-out or another sign-in may come before the answer, and the old login must not
    // overwrite that. Request refuses an empty token, so on success equal tokens also mean that
    // `login` is set.
    Request(protocol::AllowFriends{AccessToken()},
            [this, done, token = AccessToken()](SocialError error, protocol::Done) {
                if (error == SocialError::None && token == AccessToken())
                    Remember({token, login->userId, login->name, true});
                done(error);
            });
}

// The request has to take the token before Forget clears it. The player is signed out here at
// once, whatever the server answers. If it refuses the token, Interpret finds that it is no longer
// the current one and leaves a newer login alone.
void SocialClient::SignOut() {
    Request(
        protocol::SocialSignOut{AccessToken()}, [](SocialError, protocol::Done) {}, true);
    Forget();
}

void SocialClient::QueryGraph(const std::string& query, Answer<std::string> answer) {
    Request(protocol::QueryGraph{AccessToken(), query},
            [this, answer](SocialError error, protocol::GraphProfile profile) {
                if (error != SocialError::None) return answer(error, {});
                // The server may give a picture as a path such as "/a.png"; the game gets a full
                // URL, for the player and for each friend.
                const auto complete = [this](protocol::GraphPerson& person) {
                    person.picture.data.url = link.address.Resolve(person.picture.data.url);
                };
                complete(profile);
                std::ranges::for_each(profile.friends.data, complete);
                answer(error, base::ToJson(profile));
            });
}

// Beside an error the flag comes from an empty reply, so it has a meaning only with
// SocialError::None.
void SocialClient::Invite(const std::string& name, Answer<bool> answer) {
    Request(protocol::Invite{AccessToken(), name},
            [answer](SocialError error, protocol::InvitationOutcome outcome) { answer(error, outcome.areFriends); });
}

// An error comes with an empty list, so the loop adds nobody and the error is passed on with no
// people.
void SocialClient::ListInvitations(Answer<std::vector<engine::SocialPerson>> answer) {
    Request(protocol::ListInvitations{AccessToken()},
            [this, answer](SocialError error, const protocol::GraphPeople& list) {
                std::vector<engine::SocialPerson> people;
                for (const protocol::GraphPerson& each : list.data) {
                    people.push_back({each.id, each.name, link.address.Resolve(each.picture.data.url)});
                }
                answer(error, people);
            });
}

void SocialClient::DeclineInvitation(const std::string& name, Done done) {
    Request(protocol::DeclineInvitation{AccessToken(), name},
            [done](SocialError error, protocol::Done) { done(error); });
}

// A refusal without a token can only concern the name and password of a sign-in. With a token, the
// login has ended: if a request sent with token A is refused after the player has signed in again
// with token B, B stays. Codes without a case of their own become Unreachable.
SocialError SocialClient::Interpret(protocol::ErrorCode code, const std::string& tokenUsed) {
    using enum protocol::ErrorCode;
    switch (code) {
        case BadCredentials:
            if (tokenUsed.empty()) return SocialError::WrongNameOrPassword;
            if (tokenUsed == AccessToken()) Forget();
            return SocialError::NotSignedIn;
        case NameTaken: return SocialError::NameTaken;
        case TooManyAttempts: return SocialError::TooManyAttempts;
        case Busy: return SocialError::Busy;
        case Forbidden: return SocialError::NoFriendsPermission;
        case UnknownName: return SocialError::UnknownName;
        case OwnName: return SocialError::OwnName;
        case TooManyInvitations: return SocialError::TooManyInvitations;
        default: return SocialError::Unreachable;
    }
}

// Memory is set first, so a failed write costs the login at the next start but not in this run.
void SocialClient::Remember(const protocol::SocialLogin& accepted) {
    login = ToEngine(accepted);
    if (!WritePrivateFile(loginFile, base::ToJson(accepted))) engine::Log::Error("Cannot write {}", loginFile);
}

// The file must go too, or the constructor would sign the player in again at the next start.
void SocialClient::Forget() {
    login.reset();
    QFile::remove(QString::fromStdString(loginFile));
}

}  // namespace platform
