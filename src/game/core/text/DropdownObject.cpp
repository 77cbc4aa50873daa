/*
 * Passes a click on one entry to the picker that owns the list, with the entry's language name as
 * the argument.
 */
#include "game/core/text/DropdownObject.h"

#include "game/core/text/Dropdown.h"

namespace game::core {

DropdownObject::DropdownObject(GameObject& object, Dropdown& dropdown, std::string languageName)
    : Component(object), myDropdown(dropdown), languageName(std::move(languageName)) {
    Button(object).OnClick(this, &DropdownObject::OnButtonClick);
}

void DropdownObject::OnButtonClick() {
    myDropdown->OnChangeLanguage(languageName);
}

}  // namespace game::core
