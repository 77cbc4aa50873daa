/*
 * Holds one alignment for each of three languages and applies the matching one to the text on its
 * own object in Awake.
 */
#pragma once

#include "game/Game.h"

namespace game::core {

/// Aligns its own text to suit the language.
class RTLConverter : public Component {
public:
    struct Settings {
        TextAlignment englishAlignment = TextAlignment::Left;
        TextAlignment hindiAlignment = TextAlignment::Left;
        TextAlignment arabicAlignment = TextAlignment::Right;
    };

    using Component::Component;
    RTLConverter(GameObject& object, Settings settings) : Component(object), settings(settings) {}

    // Call this again if the language changes while the object lives, as nothing here listens for
    // that.
    void SetRTL();

private:
    void Awake() override { SetRTL(); }

    Settings settings;
    Text text{gameObject};
};

}  // namespace game::core
