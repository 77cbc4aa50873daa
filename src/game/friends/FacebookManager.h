#pragma once

#include <map>
#include <optional>

#include "engine/services/SocialNetwork.h"
#include "game/Game.h"

namespace game::friends {

struct GetMePictureData {
    int height = 0;
    bool is_silhouette = false;
    std::string url;
    int width = 0;
};
BOOST_DESCRIBE_STRUCT(GetMePictureData, (), (height, is_silhouette, url, width))

struct GetMePicture {
    GetMePictureData data;
};
BOOST_DESCRIBE_STRUCT(GetMePicture, (), (data))

struct FacebookFriendsData {
    std::string name;
    GetMePicture picture;
    std::string id;
};
BOOST_DESCRIBE_STRUCT(FacebookFriendsData, (), (name, picture, id))

struct FacebookFriends {
    std::vector<FacebookFriendsData> data;
};
BOOST_DESCRIBE_STRUCT(FacebookFriends, (), (data))

struct GetMeResponse {
    std::string name;
    GetMePicture picture;
    std::string id;
    FacebookFriends friends;
    /// The downloaded picture, or the default avatar.
    Sprite spritePicture;
};
BOOST_DESCRIBE_STRUCT(GetMeResponse, (), (name, picture, id, friends))

/// The player's account on the game's own social network: signing in, the profile and its friends' pictures, and
/// signing out. The sign-in sheet asks for the name and the password.
class FacebookManager : public Component {
public:
    static constexpr auto kPublicProfile = "public_profile";
    static constexpr auto kUserFriends = "user_friends";
    /// The one question that the graph answers.
    static constexpr auto kProfileQuery =
        "me?fields=name,picture.width(256).height(256),friends.fields(id,name,picture.width(256).height(256))";

    static inline Ref<FacebookManager> Instance;

    using Component::Component;

    static bool IsInitialized() { return true; }
    /// A login survives restarts, until OnLogout.
    static bool IsLoggedIn();

    /// Opens the sign-in sheet; `onLogin` hears whether the player is signed in when it closes.
    void Login(std::function<void(bool)> onLogin);
    /// Grants the friends permission: at once for one who is signed in, otherwise through the sheet.
    void LoginToAccessFriends(std::function<void(bool)> onLogin);
    /// The profile and the friends' pictures. Answers with no reply when nobody is signed in or the query fails.
    void GetMe(std::function<void(const std::optional<GetMeResponse>&)> onGetMe);
    /// The invitation dialog.
    static void OnInvite();
    void OnLogout();

    /// Called by the sheet with the outcome of a sign-in; `SocialError::None` for one that worked.
    void OnSignInResult(engine::SocialError error);
    /// The sheet was closed without a sign-in.
    void OnSignInCancelled();

    std::vector<std::string> perms{kPublicProfile, kUserFriends};
    std::vector<std::string> userFriendsPerms{kPublicProfile, kUserFriends};
    /// Every permission granted in this run, in the order granted.
    std::vector<std::string> tempPerms;
    /// Each friend's picture address, by social id, from the last profile query.
    std::map<std::string, std::string> friendsProfile;
    std::string userID;
    std::optional<GetMeResponse> getMeResponse;

private:
    void Awake() override { Instance = this; }
    void Start() override;
    void OpenSheet(bool asksFriends, std::function<void(bool)> onLogin);
    void OnLoginComplete(bool isSuccess);
    void OnGraphAnswer(int query, engine::SocialError error, const std::string& json);

    std::function<void(bool)> onLogin;
    std::function<void(const std::optional<GetMeResponse>&)> onGetMe;
    /// Answers of an older query are dropped.
    int lastQuery = 0;
};

}  // namespace game::friends
