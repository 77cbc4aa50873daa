#pragma once

#include "game/Game.h"

namespace game::core {

/// A screen, panel or popup. There is no stack and no router: whoever holds a view shows and hides it.
class BaseView : public Component {
public:
    using Component::Component;

    virtual void ShowView() { gameObject.SetActive(true); }
    virtual void HideView() { gameObject.SetActive(false); }
};

}  // namespace game::core
