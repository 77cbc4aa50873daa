#include "game/core/views/PopupSingleButton.h"

namespace game::core {

PopupSingleButton::PopupSingleButton(GameObject& object) : BaseView(object) {
    Button(Find("buttonOK")).OnClick(this, &PopupSingleButton::OnOK);
}

void PopupSingleButton::ShowView(std::string_view title, std::string_view message, Action onOK) {
    action = std::move(onOK);
    textTitle.SetText(title);
    textMessage.SetText(message);
    // A message that arrives while the last one is leaving would otherwise leave with it, unread.
    popUpAnimation->CancelHide();
    ShowView();
}

void PopupSingleButton::OnOK() {
    // The button is still there while the box leaves, and its action must not run twice.
    if (popUpAnimation->IsClosing()) return;
    popUpAnimation->HideView();
    Call(action);
}

}  // namespace game::core
