#pragma once

#include <optional>

#include "game/core/views/BaseView.h"
#include "game/core/views/PopUpAnimation.h"
#include "game/friends/FriendRecords.h"

namespace game::rules {
class BaseCarromGame;
}

namespace game::friends {

/// A friend's challenge, or a friend's answer to one. It shows in the menu and during a match.
class ChallengeView : public core::BaseView {
public:
    static constexpr auto kLayout = "friends/ChallengeView";

    explicit ChallengeView(GameObject& object);

    using BaseView::ShowView;
    /// The challenge form.
    void ShowView(const ChallengerModel& challenge);
    /// The answer form; `terms` is the same answer read as a challenge, with its game type.
    void ShowView(const ResponseModel& answer, const ChallengerModel& terms);

    void EnableButtons(bool canInteractable, bool canActive) const;
    /// Answers the challenge or the accepted answer shown, and closes.
    void RejectOrHoldRequest(ChallengeResponse response);
    /// Hands a refusal to the friend-match screen that waits.
    static void ShowOpponentRejectMessage(std::string_view messageTerm);
    /// Sets the match up from the stored challenge and opens the friend-match screen.
    static void StartFriendChallenge();
    static rules::BaseCarromGame* GetCarromGame(int index);

private:
    void OnPlayNow();
    void ShowFriend(const std::string& facebookId);
    static void QuitCurrentGame();

    Ref<core::PopUpAnimation> popUpAnimation = gameObject.Add<core::PopUpAnimation>();
    Image imagePlayerProfile{Find("imagePlayerProfile")};
    Text textChallengerName{Find("textChallengerName")};
    Text textMessage{Find("textChallengeMessage")};
    Button buttonPlayNow{Find("buttonPlayNow")};
    Button buttonWaitFor2Mins{Find("buttonWaitFor2Mins")};
    std::optional<ChallengerModel> challenger;
    std::optional<ResponseModel> response;
};

}  // namespace game::friends
