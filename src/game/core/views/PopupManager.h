#pragma once

#include "game/core/views/PopupSingleButton.h"

namespace game::core {

class PopupManager : public Component {
public:
    static inline Ref<PopupManager> Instance;

    using Component::Component;

    Ref<PopupSingleButton> popupSingleButton = gameObject.Spawn<PopupSingleButton>();

private:
    void Awake() override { Instance = this; }
};

/// Translates both terms and shows them in the message box.
void ShowMessage(std::string_view titleTerm, std::string_view messageTerm, Action onOK = {});

}  // namespace game::core
