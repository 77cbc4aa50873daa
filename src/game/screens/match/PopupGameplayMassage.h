#pragma once

#include "game/core/views/PopUpAnimation.h"

namespace game::screens {

/// The hint box. A new hint replaces the one that shows.
class PopupGameplayMassage : public Component {
public:
    static constexpr float kShowSeconds = 3;

    using Component::Component;

    void ShowView(std::string_view term);
    void HideView() { popUpAnimation->HideView(); }

private:
    Text textMassage{Find("textMassage")};
    Ref<core::PopUpAnimation> popUpAnimation =
        gameObject.Add<core::PopUpAnimation>(core::PopUpMotion{.canBeBack = false});
    RoutineHandle hiding;
};

}  // namespace game::screens
