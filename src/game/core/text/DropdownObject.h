/*
 * Ties one button to a language name, and shows its tick when the picker passes in that same name.
 */
#pragma once

#include "game/Game.h"

namespace game::core {

// Declared only, as Dropdown.h does with this class, so neither header includes the other.
class Dropdown;

/// One language in the picker's list.
class DropdownObject : public Component {
public:
    DropdownObject(GameObject& object, Dropdown& dropdown, std::string languageName);

    void TickIfCurrent(std::string_view current) const { checkmarkImage.SetActive(current == languageName); }

private:
    void OnButtonClick();

    Ref<Dropdown> myDropdown;
    Image checkmarkImage{Find("checkmarkImage")};
    std::string languageName;
};

}  // namespace game::core
