#pragma once

#include "engine/render/ParticleSystem.h"
#include "game/Game.h"

namespace game::shop {

/// The particle effects of a win, sized for the canvas.
namespace Celebration {

/// Thrown up and outwards at once.
ParticleSettings ConfettiBurst();
/// Falls from a line as wide as the screen.
ParticleSettings ConfettiRain();
/// Twinkles within an ellipse of these half sizes.
ParticleSettings Sparkles(Vec2 area);
/// Coins that spring from a pot, for something else to steer.
ParticleSettings PrizeCoins();

}  // namespace Celebration

}  // namespace game::shop
