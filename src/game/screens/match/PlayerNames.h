#pragma once

#include <string>
#include <string_view>

namespace game::screens {

/// A seat's name as it is shown: those of a local match are terms, any other is the player's own.
std::string ShownName(std::string_view name);
/// "Meera Wins", translated.
std::string WinsText(std::string_view winnerName);

}  // namespace game::screens
