#pragma once

#include "game/core/views/BaseView.h"
#include "game/core/views/PopUpAnimation.h"

namespace game::screens {

/// The banner across the board that announces a colour, a target or a foul.
class InGameMessageView : public core::BaseView {
public:
    static constexpr auto kLayout = "screens/InGameMessageView";

    using BaseView::BaseView;

    using BaseView::ShowView;
    /// Title and subtitle are terms. Each of them, and the picture, may be empty.
    void ShowView(std::string_view title, std::string_view subTitle, const Sprite& picture, bool isPositive);
    /// The same, with "{SCORE}" in the subtitle replaced by `points`.
    void ShowView(std::string_view title, int points, std::string_view subTitle, const Sprite& picture,
                  bool isPositive);

private:
    void Show(std::string_view title, std::string_view subTitleText, const Sprite& picture, bool isPositive);
    Routine HideLater();

    Text textTitle{Find("textTitle")};
    Widget goSubTitleWithImage{Find("goSubTitleWithImage")};
    Text textSubTitleWithImage{Find("textSubTitleWithImage")};
    Image imageToShow{Find("imageToShow")};
    Text textSubTitle{Find("textSubTitle")};
    Ref<core::PopUpAnimation> popUpAnimation =
        gameObject.Add<core::PopUpAnimation>(core::PopUpMotion{.canBeBack = false});
};

}  // namespace game::screens
