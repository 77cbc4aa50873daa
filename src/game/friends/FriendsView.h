#pragma once

#include "game/Game.h"
#include "game/core/player/ZaridePlayerData.h"
#include "game/services/backend/ZarideFacebookFriend.h"

namespace game::core {
struct RoomModel;
}

namespace game::friends {

class FriendsView;

/// Ends a social login of the friends tab or of the reward popup, at `place`: a success links this account to the
/// social one.
void FinishLogin(bool isSuccess, std::string_view place);

/// One friend in the list: name, level, whether he is online, his profile and the challenge button.
class Friend : public Component {
public:
    static constexpr auto kLayout = "friends/FriendRow";

    Friend(GameObject& object, FriendsView& list);

    void SetData(const services::ZarideFacebookFriend& friendData);
    /// Sends the challenge for a tier chosen in the challenge room picker.
    void OnRoomSelected(const core::RoomModel& selectedRoom);
    void ShowFriendData();
    bool IsOnline() const;

    services::ZarideFacebookFriend data;
    std::optional<core::ZaridePlayerData> zarideData;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFriendStatusFetched();
    void OnChallange();
    void DownloadImage(const std::string& url);

    Ref<FriendsView> list;
    /// What the row shows, once it has been filled.
    std::optional<bool> isShownOnline;
    Text textFriendName{Find("textFriendName")};
    Text textFriendStatus{Find("textFriendStatus")};
    Text textXp{Find("textXp")};
    Image imagePlayerProfile{Find("imagePlayerProfile")};
    Widget imageBackground{Find("imageBackground")};
    Widget goOnlineImageObject{Find("goOnlineImageObject")};
    Button challangeButton{Find("challangeButton")};
};

/// The menu's friends tab: a prompt to sign in for guests, the list of friends who play, or the ways to invite some.
class FriendsView : public Component {
public:
    static constexpr auto kLayout = "friends/FriendsView";

    explicit FriendsView(GameObject& object);

    void RemoveChildrenAndSetData();
    void SetFriendData();
    void OnSearchText(const std::string& text);
    /// The row whose challenge is being prepared, by the friend's social id.
    void SelectFriend(const std::string& facebookId);

    std::vector<Ref<Friend>> generatedFriends;
    std::vector<Ref<Friend>> searchedFriends;
    Ref<Friend> selectedFriend;
    bool isInit = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFacebookFriendsFetched();
    void OnFacebook();
    void OnLoginComplete(bool isSuccess);
    void OnAccessFriends();
    void OnAccessFriendsComplete(bool isSuccess);
    static void OnInvite();

    Widget guestView{Find("guestView")};
    Widget facebookFriendsView{Find("facebookFriendsView")};
    Widget facebookInviteFriendsView{Find("facebookInviteFriendsView")};
    Widget facebookFriendAccess{Find("facebookFriendAccess")};
    GameObject& parent{Find("friendRows")};
    InputField fieldSearch{Find("fieldSearch")};
};

}  // namespace game::friends
