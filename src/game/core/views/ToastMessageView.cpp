/*
 * Shows a short message and starts hiding it two seconds after the call, a time that includes the
 * slide in.
 */
#include "game/core/views/ToastMessageView.h"

namespace game::core {

void ToastMessageView::ShowView(std::string_view message) {
    constexpr float kShownSeconds = 2;
    ShowView();
    textMessage.SetText(message);
    Invoke(kShownSeconds, [this] { popUpAnimation->HideView(); });
}

}  // namespace game::core
