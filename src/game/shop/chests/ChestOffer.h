#pragma once

#include <string>
#include <string_view>

namespace game::economy {
class Chest;
}

namespace game::shop {

/// A type's name as sprites and analytics spell it: "gold" for "GOLD".
std::string LowerCaseName(std::string_view typeName);

/// Offers the gems that a chest costs to a player who has too few.
void OfferGemsFor(const economy::Chest& chest, std::string_view occasion);

}  // namespace game::shop
