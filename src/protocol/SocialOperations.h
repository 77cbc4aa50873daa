#pragma once

#include "protocol/BackendOperations.h"

// The social network that our server plays. It is a service apart from the backend: its access token opens these
// operations, and is what the backend takes as proof in LoginWithSocialToken and LinkSocialAccount.

namespace protocol {

inline constexpr std::string_view kSocialPicturePath = "/social/picture";
inline constexpr int kSocialPictureSize = 256;

/// The one question that the graph answers.
inline constexpr std::string_view kProfileQuery =
    "me?fields=name,picture.width(256).height(256),friends.fields(id,name,picture.width(256).height(256))";

/// A name for a new account: 3 to 20 characters that show as a name (base::IsShowableName), and no blank at either end.
bool IsValidSocialName(std::string_view name);
/// A name that an account may have, also one that was given before the rules above: 3 to 20 characters, none below
/// U+0020 and no DEL. Signing in and finding someone take any of them.
bool CanBeSocialName(std::string_view name);
/// 8 to 128 characters.
bool IsValidSocialPassword(std::string_view password);

struct SocialLogin {
    std::string accessToken;
    std::string socialId;
    std::string name;
    bool allowsFriends = false;
};
BOOST_DESCRIBE_STRUCT(SocialLogin, (), (accessToken, socialId, name, allowsFriends))

struct GraphPictureData {
    int height = kSocialPictureSize;
    bool is_silhouette = false;
    /// A path on this server.
    std::string url;
    int width = kSocialPictureSize;
};
BOOST_DESCRIBE_STRUCT(GraphPictureData, (), (height, is_silhouette, url, width))

struct GraphPicture {
    GraphPictureData data;
};
BOOST_DESCRIBE_STRUCT(GraphPicture, (), (data))

struct GraphPerson {
    std::string name;
    GraphPicture picture;
    std::string id;
};
BOOST_DESCRIBE_STRUCT(GraphPerson, (), (name, picture, id))

struct GraphPeople {
    std::vector<GraphPerson> data;
};
BOOST_DESCRIBE_STRUCT(GraphPeople, (), (data))

struct GraphProfile : GraphPerson {
    GraphPeople friends;
};
BOOST_DESCRIBE_STRUCT(GraphProfile, (GraphPerson), (friends))

struct InvitationOutcome {
    /// The other side had already invited this one.
    bool areFriends = false;
};
BOOST_DESCRIBE_STRUCT(InvitationOutcome, (), (areFriends))

/// Fails with NameTaken, BadCredentials or TooManyAttempts.
struct SocialSignIn {
    static constexpr std::string_view kPath = "/social/sign-in";
    using Reply = SocialLogin;
    std::string name;
    std::string password;
    bool createsAccount = false;
    bool allowsFriends = false;
};
BOOST_DESCRIBE_STRUCT(SocialSignIn, (), (name, password, createsAccount, allowsFriends))

struct SocialSignOut {
    static constexpr std::string_view kPath = "/social/sign-out";
    using Reply = Done;
    std::string accessToken;
};
BOOST_DESCRIBE_STRUCT(SocialSignOut, (), (accessToken))

struct AllowFriends {
    static constexpr std::string_view kPath = "/social/allow-friends";
    using Reply = Done;
    std::string accessToken;
};
BOOST_DESCRIBE_STRUCT(AllowFriends, (), (accessToken))

struct QueryGraph {
    static constexpr std::string_view kPath = "/social/graph";
    using Reply = GraphProfile;
    std::string accessToken;
    std::string query;
};
BOOST_DESCRIBE_STRUCT(QueryGraph, (), (accessToken, query))

/// Two who have invited each other are friends, so this is also how an invitation is accepted. Fails with
/// UnknownName, OwnName, TooManyInvitations, or Forbidden without the friends permission.
struct Invite {
    static constexpr std::string_view kPath = "/social/invite";
    using Reply = InvitationOutcome;
    std::string accessToken;
    std::string name;
};
BOOST_DESCRIBE_STRUCT(Invite, (), (accessToken, name))

/// Those who wait for an answer, oldest first.
struct ListInvitations {
    static constexpr std::string_view kPath = "/social/invitations";
    using Reply = GraphPeople;
    std::string accessToken;
};
BOOST_DESCRIBE_STRUCT(ListInvitations, (), (accessToken))

struct DeclineInvitation {
    static constexpr std::string_view kPath = "/social/decline";
    using Reply = Done;
    std::string accessToken;
    std::string name;
};
BOOST_DESCRIBE_STRUCT(DeclineInvitation, (), (accessToken, name))

}  // namespace protocol
