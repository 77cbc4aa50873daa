/*
 * Looks up texts in the catalogue of the current language and remembers the player's choice of
 * language in the preferences. Changing the language replaces all loaded texts.
 */
#include "platform/device/Catalogues.h"

#include <optional>

#include "base/Files.h"
#include "base/Json.h"
#include "platform/device/PoFile.h"

namespace platform {
namespace {

constexpr std::string_view kLanguageKey = "Language";

struct LocalizationSettings {
    bool isHindiFontLegacyEncoded = false;
};
BOOST_DESCRIBE_STRUCT(LocalizationSettings, (), (isHindiFontLegacyEncoded))

std::optional<Catalogues::Language> FindLanguage(std::string_view name) {
    for (const auto& language : Catalogues::kLanguages) {
        if (language.name == name) return language;
    }
    return std::nullopt;
}

}  // namespace

Catalogues::Catalogues(engine::Preferences& preferences)
    : preferences(preferences),
      isHindiFontLegacyEncoded(
          base::FromJson<LocalizationSettings>(base::ReadAsset("data/localization.json")).isHindiFontLegacyEncoded) {
    // Without a stored name, or with an unknown one, the first language is used.
    Load(FindLanguage(preferences.GetString(kLanguageKey)).value_or(kLanguages.front()));
}

std::string Catalogues::Translate(std::string_view term) const {
    const auto found = texts.find(term);
    if (found == texts.end()) return std::string(term);
    // The filter sees only texts that were found; a missing term comes back as it is.
    return filter ? filter(found->second) : found->second;
}

void Catalogues::SetLanguage(std::string_view name) {
    const auto chosen = FindLanguage(name);
    // An unknown name changes nothing, and the current one isn't loaded again.
    if (!chosen || name == language.name) return;
    Load(*chosen);
    // Stored after loading, so a load that throws leaves the preference as it was.
    preferences.SetString(kLanguageKey, name);
}

void Catalogues::Load(Language newLanguage) {
    language = newLanguage;
    texts.clear();
    for (auto& [term, text] : ReadCatalogue(language.code)) {
        // An entry without a translation is left out, so Translate falls back to the term instead
        // of showing nothing.
        if (!text.empty()) texts.emplace(std::move(term), std::move(text));
    }
}

}  // namespace platform
