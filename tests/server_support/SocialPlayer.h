/*
 * Signs in to a social account over HTTP, trades its access token for a backend login and stores
 * that login's token in the client. Invitations then identify the sender by access token and the
 * receiver by account name.
 */
#pragma once

#include "protocol/FriendOperations.h"
#include "protocol/SocialOperations.h"
#include "server_support/HttpClient.h"

namespace test {

inline const std::string kSocialPassword = "correct horse";

/// A new social account, logged in to the backend.
struct SocialPlayer {
    SocialPlayer(std::uint16_t port, const std::string& name, bool allowsFriends = true)
        : http(port),
          account(http.Call(protocol::SocialSignIn{name, kSocialPassword, true, allowsFriends})),
          login(http.Call(protocol::LoginWithSocialToken{account.accessToken})) {
        http.loginToken = login.token;
    }

    /// Whether they are friends now.
    bool Invite(const SocialPlayer& other) {
        return http.Call(protocol::Invite{account.accessToken, other.account.name}).areFriends;
    }

    void Befriend(SocialPlayer& other) {
        Invite(other);
        other.Invite(*this);
    }

    // Initialization follows this order: account is fetched through http, and login needs
    // account's token.
    HttpClient http;
    protocol::SocialLogin account;
    protocol::Login login;
};

}  // namespace test
