/*
 * Gives the product's name as a constant and its version.
 */
#pragma once

#include <string_view>

namespace base {

inline constexpr std::string_view kProductName = "Tovenmark";

std::string_view ProductVersion();

}  // namespace base
