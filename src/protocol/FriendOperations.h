/*
 * Declares the records for signing in with a social account, linking one, and reading the friends
 * it brings along with their saved data. Each operation names its path and its reply type, so a
 * caller needs only the record to know where to send it and what to expect back. The plain records
 * above them are the replies and their parts.
 */
#pragma once

#include "protocol/BackendOperations.h"

// The backend operations that involve the social network.

namespace protocol {

struct SocialIdentity {
    std::string socialId;
    std::string socialName;
};
// A field has to be listed here as well as in the struct, since generic code sees only what is
// described.
BOOST_DESCRIBE_STRUCT(SocialIdentity, (), (socialId, socialName))

struct Friend {
    std::string playerId;
    std::string socialId;
    std::string socialName;
    /// An http(s) address, or a path on this server.
    std::string picture;
};
BOOST_DESCRIBE_STRUCT(Friend, (), (playerId, socialId, socialName, picture))

struct Friends {
    std::vector<Friend> friends;
};
BOOST_DESCRIBE_STRUCT(Friends, (), (friends))

struct FriendEntry {
    std::string playerId;
    std::string value;
    std::string created;
    std::string modified;
};
BOOST_DESCRIBE_STRUCT(FriendEntry, (), (playerId, value, created, modified))

struct FriendEntries {
    std::vector<FriendEntry> entries;
};
BOOST_DESCRIBE_STRUCT(FriendEntries, (), (entries))

/// Creates the player when the social account has none.
struct LoginWithSocialToken {
    static constexpr std::string_view kPath = "/api/login/social";
    using Reply = Login;
    // The request carries the token alone; the social id and name come back in the Login.
    std::string accessToken;
};
BOOST_DESCRIBE_STRUCT(LoginWithSocialToken, (), (accessToken))

struct LinkSocialAccount {
    static constexpr std::string_view kPath = "/api/link/social";
    using Reply = SocialIdentity;
    std::string accessToken;
};
BOOST_DESCRIBE_STRUCT(LinkSocialAccount, (), (accessToken))

struct ListFriends {
    static constexpr std::string_view kPath = "/api/friends/list";
    using Reply = Friends;
};
// Describes no fields, so the request itself does not say whose friends are meant.
BOOST_DESCRIBE_STRUCT(ListFriends, (), ())

struct ListFriendEntries {
    static constexpr std::string_view kPath = "/api/friends/entries";
    using Reply = FriendEntries;
    // One key for the whole request; each entry of the reply names the player it belongs to.
    std::string key;
};
BOOST_DESCRIBE_STRUCT(ListFriendEntries, (), (key))

struct GetFriendAttachment {
    static constexpr std::string_view kPath = "/api/friends/attachment";
    using Reply = Attachment;
    // The player and the key together pick one record, unlike GetAttachment, which sends a key
    // alone.
    std::string playerId;
    std::string key;
};
BOOST_DESCRIBE_STRUCT(GetFriendAttachment, (), (playerId, key))

}  // namespace protocol
