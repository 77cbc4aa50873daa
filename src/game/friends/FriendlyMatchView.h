#pragma once

#include "game/screens/matchmaking/MatchmakingView.h"

namespace game::friends {

/// Waits for the friend of the stored challenge in their room: it joins the room, or creates it and tells the friend
/// that the challenge is accepted.
class FriendlyMatchView : public screens::MatchmakingView {
public:
    static constexpr auto kLayout = "screens/Matchmaking1v1";

    explicit FriendlyMatchView(GameObject& object);

    void ShowView() override;
    /// The friend cannot come; `messageTerm` is untranslated.
    void OpponentRejectMatch(std::string_view messageTerm);

protected:
    bool IsTwoVsTwo() const { return playerMatchMakingInfos.size() > 2; }

private:
    void OnEnterToLobby(bool isSuccess);
    void OnRoomCreated(bool isSuccess);
    void OnMatchFound() override;
    void OnBack() override;
    void OnEnable() override;
    Routine ShowRefusal(std::string message);

    Text textTip{Find("textTip")};
    Widget friendMessage{Find("friendMessage")};
    Text textFriendMessage{Find("textFriendMessage")};
    RoutineHandle refusal;
};

/// The same for two against two, where the friend may be a partner or an opponent.
class FriendlyMatchmaking2v2 : public FriendlyMatchView {
public:
    static constexpr auto kLayout = "screens/Matchmaking2v2";

    using FriendlyMatchView::FriendlyMatchView;
};

}  // namespace game::friends
