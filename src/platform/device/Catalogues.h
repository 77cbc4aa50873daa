/*
 * Declares the engine's localization on top of text catalogues, one per language. Terms are the
 * keys, and the preferences passed in must outlive the object.
 */
#pragma once

#include <array>
#include <map>

#include "engine/services/Localization.h"
#include "engine/services/Preferences.h"

namespace platform {

/// The texts in assets/text. Only the current language is held in memory.
class Catalogues final : public engine::Localization {
public:
    struct Language {
        std::string_view name;
        std::string_view code;
    };
    // The first entry is the fallback. The preferences store the name and not the code, so a
    // renamed language would no longer be recognised there.
    static constexpr std::array<Language, 3> kLanguages{{{"English", "en"}, {"Hindi", "hi"}, {"Arabic", "ar"}}};

    explicit Catalogues(engine::Preferences& preferences);

    std::string Translate(std::string_view term) const override;
    std::string CurrentLanguage() const override { return std::string(language.name); }
    std::string CurrentLanguageCode() const override { return std::string(language.code); }
    void SetLanguage(std::string_view name) override;
    bool IsHindiFontLegacyEncoded() const override { return isHindiFontLegacyEncoded; }
    void SetTextFilter(std::function<std::string(std::string)> newFilter) override { filter = std::move(newFilter); }

private:
    void Load(Language newLanguage);

    engine::Preferences& preferences;
    Language language;
    // The transparent comparison lets a string_view be looked up without first copying it into a
    // string.
    std::map<std::string, std::string, std::less<>> texts;
    // Applied anew at each lookup, so a changed filter takes effect without a reload.
    std::function<std::string(std::string)> filter;
    bool isHindiFontLegacyEncoded;
};

}  // namespace platform
