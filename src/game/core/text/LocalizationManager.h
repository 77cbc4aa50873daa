#pragma once

#include "game/Game.h"

namespace game::core {

/// The front through which all game code translates.
class LocalizationManager : public Component {
public:
    using Component::Component;

    static std::string GetTranslation(std::string_view term);
    /// The translation with a placeholder such as "{NAME}" filled in.
    static std::string GetTranslation(std::string_view term, std::string_view placeholder, std::string_view value);

    static bool IsHindi();
    /// Whether texts are now Hindi in a legacy font's encoding, in which Latin letters and punctuation change too.
    static bool IsLegacyHindi();

private:
    void Awake() override;
};

}  // namespace game::core
