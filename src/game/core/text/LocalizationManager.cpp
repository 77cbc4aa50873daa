/*
 * Installs a filter that prepares Hindi text for the font in use, and offers translation calls on
 * top of the Localization service. Awake must run before texts are shown, or Hindi would go
 * without this step.
 */
#include "game/core/text/LocalizationManager.h"

#include "base/Strings.h"
#include "engine/services/Localization.h"
#include "game/core/text/UnicodeToKrutidev.h"

namespace game::core {
namespace {

std::string PrepareForDisplay(const Localization& localization, std::string text) {
    if (localization.CurrentLanguage() != "Hindi") return text;
    // The converter's own table turns the colour marks into tags, so this branch does not do it.
    if (localization.IsHindiFontLegacyEncoded()) return UnicodeToKrutidev::UnicodeToKrutiDev(text);
    return base::ReplaceAll(base::ReplaceAll(std::move(text), "@$", "<color='yellow'>"), "$@", "</color>");
}

}  // namespace

void LocalizationManager::Awake() {
    Localization& localization = Service<Localization>();
    // The filter asks for the language on every call, so a change of language needs no new filter.
    // It holds a reference, so the service must outlive it.
    localization.SetTextFilter(
        [&localization](std::string text) { return PrepareForDisplay(localization, std::move(text)); });
}

std::string LocalizationManager::GetTranslation(std::string_view term) {
    return Service<Localization>().Translate(term);
}

std::string LocalizationManager::GetTranslation(std::string_view term, std::string_view placeholder,
                                                std::string_view value) {
    // The placeholder has to be encoded like the translation it is sought in: "{NAME}" becomes
    // "¿NAMEÀ". The value is inserted as given, without conversion.
    const std::string written =
        IsLegacyHindi() ? UnicodeToKrutidev::UnicodeToKrutiDev(placeholder) : std::string(placeholder);
    return base::ReplaceAll(GetTranslation(term), written, value);
}

bool LocalizationManager::IsHindi() {
    return Service<Localization>().CurrentLanguage() == "Hindi";
}

bool LocalizationManager::IsLegacyHindi() {
    return Service<Localization>().IsHindiFontLegacyEncoded() && IsHindi();
}

}  // namespace game::core
