#pragma once

#include <string>

namespace server {

inline constexpr int kRosetteDesigns = 192;

/// A square PNG of a flower like the one inlaid at the centre of a board.
std::string DrawRosette(int design, int size);

}  // namespace server
