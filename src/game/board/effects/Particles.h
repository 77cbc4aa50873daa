#pragma once

#include "engine/render/ParticleSystem.h"

/// The board's particle effects.
namespace game::board::Particles {

/// The two bursts of a pocket.
engine::ParticleSettings Sparkles();
engine::ParticleSettings Stars();

/// Rings that spread from the queen, or close in on a pocket, for as long as their object is on.
engine::ParticleSettings QueenBeacon();
engine::ParticleSettings PocketBeacon();

}  // namespace game::board::Particles
