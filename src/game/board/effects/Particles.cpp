/*
 * Builds the settings of the board's particle effects from two shared recipes, one for the bursts
 * and one for the beacons. Each call makes a new set and reads its colours from the board settings
 * at that moment.
 */
#include "game/board/effects/Particles.h"

#include "game/board/BoardSettings.h"
#include "game/board/Layers.h"

namespace game::board::Particles {
namespace {

// The burst shows the first ring at once. With 1.6 rings a second that live 1.2 seconds, about two
// are out at a time, and alpha starts and ends at 0 so that they do not pop in or out.
ParticleSettings Beacon(Color color, float size, Curve sizeOverLife) {
    return {.sprite = "effects/ring",
            .colors = {color},
            .burst = 1,
            .rate = 1.6f,
            .loop = true,
            .playOnEnable = true,
            .lifetime = Vec2(1.2f),
            .size = Vec2(size),
            .speed = Vec2(0),
            .sizeOverLife = std::move(sizeOverLife),
            .alphaOverLife = {{0, 0}, {0.25f, 1}, {0.6f, 0.9f}, {1, 0}},
            .sortingOrder = SortingOrder::kEffect};
}

}  // namespace

ParticleSettings Sparkles() {
    return {.sprite = "effects/sparkle",
            .colors = {BoardSettings::Get().coinBurstColor},
            .burst = 26,
            .lifetime = {0.45f, 0.85f},
            .size = {0.28f, 0.6f},
            .speed = {1.5f, 5.5f},
            .spin = {-180, 180},
            .area = Vec2(0.2f),
            .drag = 3.5f,
            .sizeOverLife = {{0, 0.4f}, {0.2f, 1}, {1, 0.3f}},
            .sortingOrder = SortingOrder::kEffect};
}

ParticleSettings Stars() {
    // Whatever is not replaced below, such as colour, speed and drag, follows changes made to the
    // sparkles.
    ParticleSettings stars = Sparkles();
    stars.sprite = "effects/star";
    stars.burst = 16;
    stars.size = {0.22f, 0.44f};
    stars.spin = {-420, 420};
    return stars;
}

ParticleSettings QueenBeacon() {
    // Grows from about 0.53 to 1.6.
    return Beacon(BoardSettings::Get().queenBurstColor, 1.6f, {{0, 0.33f}, {1, 1}});
}

ParticleSettings PocketBeacon() {
    // Shrinks from 2 to 0.8.
    return Beacon(BoardSettings::Get().highlightColor, 2, {{0, 1}, {1, 0.4f}});
}

}  // namespace game::board::Particles
