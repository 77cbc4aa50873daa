#pragma once

#include "game/core/views/BaseView.h"

namespace game::screens {

/// The winner banner, which shows over the board until the result screen opens.
class GameCompleteView : public core::BaseView {
public:
    static constexpr auto kLayout = "screens/GameCompleteView";

    explicit GameCompleteView(GameObject& object);

    using BaseView::ShowView;
    void ShowView(bool isMeWin, std::string_view winnerName);

private:
    Routine FadeIn();

    CanvasGroup canvasGroup{gameObject};
    Text textWinOrLosseText{Find("textWinOrLosseText")};
    Text textOpponentName{Find("textOpponentName")};
    Widget goParticles{Find("goParticles")};
};

}  // namespace game::screens
