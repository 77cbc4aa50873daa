#pragma once

#include "game/Game.h"

namespace game::shop {

/// A banner between two coloured lines that opens, stays a while and closes.
class CommonWinLoseAnimation : public Component {
public:
    static constexpr auto kLayout = "shop/CommonWinLoseAnimation";

    /// How long the banner takes to close.
    static constexpr double kLeaveSeconds = 0.26;

    using Component::Component;

    /// Title and subtitle are terms. Without `autoAnimate` it stays until `HidePanel`. `action` runs as it goes.
    void ShowPanel(Color lineColor, std::string_view title, std::string_view subTitle, bool autoAnimate,
                   Action action = {});
    /// Shows the last banner again.
    void ShowPanel();
    void HidePanel();
    /// Lets a banner that is still up leave now, as something opens over it. One that is leaving goes on.
    void Dismiss();
    /// Whether any of it shows: it is up, or has not yet closed.
    bool IsOnScreen() const {
        return gameObject.IsActiveInHierarchy() && (!isLeaving || panelAnimation.IsPlaying("out"));
    }

private:
    Text mainText{Find("mainText")};
    Text subText{Find("subText")};
    Widget subRow{Find("subRow")};
    ClipPlayer panelAnimation{gameObject};
    Action outAction;
    bool animateOutAutomatically = true;
    bool isLeaving = false;
};

}  // namespace game::shop
