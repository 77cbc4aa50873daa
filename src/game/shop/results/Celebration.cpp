/*
 * Gives the settings for the particle effects of the result screens, built afresh at each call.
 * The one-shot effects end through a burst or a duration, while the looping ones run until their
 * owner stops them.
 */
#include "game/shop/results/Celebration.h"

namespace game::shop {
namespace {

std::vector<Color> ConfettiColors() {
    // The first colour stands twice in the list, so an even pick gives it two pieces in seven.
    return {Color::Hex(0xFFD35C), Color::Hex(0xFFD35C), Color::Hex(0xEE5450), Color::Hex(0x55E3D0),
            Color::Hex(0xFFFAEC), Color::Hex(0xA560F0), Color::Hex(0x7FD63C)};
}

}  // namespace

ParticleSettings Celebration::ConfettiBurst() {
    return {.sprite = "effects/confetti",
            .colors = ConfettiColors(),
            .burst = 60,
            .lifetime = {1.6f, 2.6f},
            .size = {24, 44},
            .speed = {500, 1700},
            .direction = {20, 160},
            .spin = {-420, 420},
            .area = {60, 30},
            .gravity = {0, -900},
            .drag = 1.8f};
}

// At 22 pieces a second that live 3 to 4.5 seconds, about 80 are in the air once it has got going.
ParticleSettings Celebration::ConfettiRain() {
    return {.sprite = "effects/confetti",
            .colors = ConfettiColors(),
            .rate = 22,
            .loop = true,
            .lifetime = {3, 4.5f},
            .size = {22, 40},
            .speed = {360, 620},
            .direction = {255, 285},
            .spin = {-300, 300},
            .area = {600, 10}};
}

ParticleSettings Celebration::Sparkles(Vec2 area) {
    return {.colors = {kWhite, Color::Hex(0xFFE9A8)},
            .rate = 12,
            .loop = true,
            .lifetime = {0.6f, 1.1f},
            .size = {36, 84},
            .speed = {0, 30},
            .spin = {-40, 40},
            .area = area,
            .sizeOverLife = ease::Pulse()};
}

// 20 coins a second for 0.9 seconds make about 18. They all live 1.2 seconds, so the last are gone
// about 2.1 seconds after the start.
ParticleSettings Celebration::PrizeCoins() {
    return {.sprite = "icons/coin",
            .rate = 20,
            .duration = 0.9f,
            .lifetime = {1.2f, 1.2f},
            .size = {52, 72},
            .speed = {300, 700},
            .spin = {-180, 180},
            .area = {40, 20},
            .drag = 5,
            .alphaOverLife = {{0, 1}}};
}

}  // namespace game::shop
