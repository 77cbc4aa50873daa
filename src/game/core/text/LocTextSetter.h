#pragma once

#include "game/Game.h"

namespace game::core {

/// Reorders its children, such as the words and icons of a row, for languages that read the other way. On a layout's
/// Sentence it mirrors the whole row instead, each time the row shows, so that a view which outlives a change of
/// language follows it; there the swap is not used.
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
    void OnEnable() override;
    void Start() override;
    void SetOrder();
    bool IsSentence() const;
    bool AppliesToCurrentLanguage() const;

    Settings settings;
};

}  // namespace game::core
