#pragma once

#include "game/Game.h"

namespace game::core {

class DropdownObject;

/// The language picker. Its object is a LanguagePicker item.
class Dropdown : public Component {
public:
    explicit Dropdown(GameObject& object);

    void ToggleDropDown();
    void EnableCheckMark();
    /// Reloads the menu, which builds every screen again in that language.
    void OnChangeLanguage(std::string_view language);

private:
    void OnEnable() override;

    Widget parentToEnable{Find("languageList")};
    std::vector<Ref<DropdownObject>> dropdownObjects;
};

}  // namespace game::core
