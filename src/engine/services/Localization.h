#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// The translation tables and the current language: "English", "Hindi" or "Arabic".
class Localization {
public:
    virtual ~Localization() = default;

    /// An unknown term returns itself.
    virtual std::string Translate(std::string_view term) const = 0;
    virtual std::string CurrentLanguage() const = 0;
    /// "en", "hi" or "ar".
    virtual std::string CurrentLanguageCode() const = 0;
    /// Kept across runs. An unknown name is ignored.
    virtual void SetLanguage(std::string_view name) = 0;

    /// Whether the Hindi font draws a legacy 8-bit encoding instead of Unicode.
    virtual bool IsHindiFontLegacyEncoded() const = 0;
    /// Every translation passes through this, those that layouts ask for included.
    virtual void SetTextFilter(std::function<std::string(std::string)> filter) = 0;
};

}  // namespace engine
