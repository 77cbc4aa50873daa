/*
 * Runs the language picker: the main button opens and closes the list, and each entry reports its
 * own language back through OnChangeLanguage. The current language is read from Localization each
 * time and not kept here.
 */
#include "game/core/text/Dropdown.h"

#include "engine/services/Localization.h"
#include "game/core/match/GameManager.h"
#include "game/core/text/DropdownObject.h"

namespace game::core {

Dropdown::Dropdown(GameObject& object) : Component(object) {
    Button(Find("buttonLanguage")).OnClick(this, &Dropdown::ToggleDropDown);
    for (const std::string language : {"English", "Hindi", "Arabic"}) {
        // The name serves both to find the button and as the value given to SetLanguage, so the
        // two must match.
        dropdownObjects.emplace_back(Find("button" + language).Add<DropdownObject>(*this, language));
    }
}

void Dropdown::OnEnable() {
    Widget(gameObject).Set("language", Service<Localization>().CurrentLanguage());
}

void Dropdown::ToggleDropDown() {
    // The ticks are refreshed before the list is shown, so it never opens with an old choice.
    EnableCheckMark();
    parentToEnable.SetActive(!parentToEnable.IsActive());
}

void Dropdown::EnableCheckMark() {
    const std::string current = Service<Localization>().CurrentLanguage();
    for (const auto& entry : dropdownObjects) entry->TickIfCurrent(current);
}

void Dropdown::OnChangeLanguage(std::string_view language) {
    // Set the language first, because the rebuilt screens read it as they are made.
    Service<Localization>().SetLanguage(language);
    GameManager::Instance->LoadUIScene();
}

}  // namespace game::core
