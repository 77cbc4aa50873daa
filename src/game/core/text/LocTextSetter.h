#pragma once

#include "game/Game.h"

namespace game::core {

/// Reorders its children, such as the words and icons of a row, for languages that read the other way.
class LocTextSetter : public Component {
public:
    struct Settings {
        bool isChangeOrderEnglish = false;
        bool isChangeOrderHindi = false;
        bool isChangeOrderArabic = true;
        /// Exchanges two children instead of reversing all.
        bool isSwap = false;
        int indexOfFirstChild = 0;
        int indexOfSecondChild = 0;
    };

    using Component::Component;
    LocTextSetter(GameObject& object, Settings settings) : Component(object), settings(settings) {}

private:
    void Start() override { SetOrder(); }
    void SetOrder();
    bool AppliesToCurrentLanguage() const;

    Settings settings;
};

}  // namespace game::core
