/*
 * Gives each of the three opening stages its own particle burst. Attach pairs a stage's clip with
 * an event name and settings, and BurstOn adds the particle system to the stage and plays it, with
 * an optional sound, whenever that event fires.
 */
#include "game/shop/reveal/RevealEffects.h"

#include "game/core/SoundManager.h"
#include "game/shop/results/Celebration.h"

namespace game::shop::RevealEffects {
namespace {

ParticleSettings Dust() {
    return {.sprite = "effects/soft",
            .colors = {Color::Hex(0x9FD3D6, 0.5f)},
            .burst = 18,
            .lifetime = {0.5f, 0.8f},
            .size = {110, 200},
            .speed = {200, 620},
            .direction = {0, 180},
            .area = {260, 10},
            .drag = 4,
            .alphaOverLife = {{0, 1}, {1, 0}}};
}

// Directions of 50 to 130 centre on 90, and gravity brings the pieces back, whereas Dust spreads
// over 0 to 180 and has only drag to slow it.
ParticleSettings Fountain() {
    return {.colors = {kWhite, Color::Hex(0xFFD35C), Color::Hex(0xFFE9A8)},
            .burst = 34,
            .lifetime = {0.7f, 1.3f},
            .size = {36, 90},
            .speed = {800, 2000},
            .direction = {50, 130},
            .spin = {-200, 200},
            .area = {120, 10},
            .gravity = {0, -1100},
            .drag = 1.6f};
}

void BurstOn(const ClipPlayer& stage, std::string_view event, ParticleSettings settings, Action sound = {}) {
    auto& particles = stage->Find("burst").Add<ParticleSystem>(std::move(settings));
    // The sound is captured by value because BurstOn has returned long before the event fires.
    stage.OnEvent(event, &particles, [&particles, sound] {
        particles.Play();
        Call(sound);
    });
}

}  // namespace

void Attach(const ClipPlayer& intro, const ClipPlayer& click, const ClipPlayer& cardShow) {
    BurstOn(intro, "Landed", Dust());
    // The click clip is played anew for each card, so this burst can repeat within one opening.
    BurstOn(click, "LidOpened", Fountain(), core::SoundManager::PlayUICardAwardSFX);
    BurstOn(cardShow, "ShowCards", Celebration::ConfettiBurst());
}

}  // namespace game::shop::RevealEffects
