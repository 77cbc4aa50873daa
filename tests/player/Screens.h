#pragma once

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "player/Player.h"

namespace support {

/// A phone's screen, 1080 wide, in one of the game's languages.
struct Screen {
    int height;
    std::string language;

    PlayerOptions Options() const {
        PlayerOptions options{.language = language};
        options.game.width = 1080;
        options.game.height = height;
        return options;
    }

    friend void PrintTo(const Screen& screen, std::ostream* out) {
        *out << screen.language << " at 1080x" << screen.height;
    }
};

/// 16:9 and a taller screen, each in every language.
inline auto EveryScreen() {
    return testing::Values(Screen{1920, "English"}, Screen{1920, "Hindi"}, Screen{1920, "Arabic"},
                           Screen{2520, "English"}, Screen{2520, "Hindi"}, Screen{2520, "Arabic"});
}

inline std::string ScreenName(const testing::TestParamInfo<Screen>& info) {
    return info.param.language + std::to_string(info.param.height);
}

}  // namespace support
