#pragma once

#include "game/Game.h"
#include "game/friends/FriendRecords.h"

namespace game::friends {

/// The connection to the friends server: who of the player's friends is online, and the conversation of a challenge.
/// It lives for the whole run, and connects only when the friends tab asks it to.
class SocketManager : public Component {
public:
    static inline Ref<SocketManager> Instance;

    using Component::Component;

    void Connect();
    /// Whether the connection is wanted, up or not.
    static bool IsConnected();
    void Disconnect();
    /// Tells the server who this player is and who his friends are; nothing without friends.
    void RegisterUser();
    void SendChallenge(const std::string& friendFacebookId, int roomIndex, int gameMode, int gameType);
    /// `challenger` is the other party and `receiver` this player.
    void ManageChallenge(const std::string& challenger, const std::string& receiver, ChallengeResponse response,
                         int roomIndex, int gameMode, int gameType);
    /// Answers the stored challenge, addressed to the other party of it.
    void AnswerStoredChallenge(ChallengeResponse response, int roomIndex);
    /// Outside matchmaking, in the menu or a match.
    static bool IsShowPopUp();

    /// Whether a challenge or answer names a friend, a tier, a variant and a game type that this game knows.
    static bool IsPlayable(const ChallengerModel& challenge);

private:
    void Awake() override { Instance = this; }
    void Start() override;
    void OnConnect(const std::string& json);
    void OnGetOnlineFriends(const std::string& json);
    void OnFriendOnline(const std::string& json);
    void OnFriendOffline(const std::string& json);
    void OnGetChallenge(const std::string& json);
    void OnChallengeResponse(const std::string& json);
};

}  // namespace game::friends
