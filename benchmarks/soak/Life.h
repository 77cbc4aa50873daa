#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// One life of the game: a process that plays until its time is up, or until the game crashes it.

namespace soak {

struct LifeSetup {
    /// Holds the game's data, the server's database and the ports that both keep from one life to the next.
    std::string folder;
    std::uint64_t seed = 1;
    double secondsToPlay = 0;
    /// Lines "add FIGURE AMOUNT", "set FIGURE VALUE", "screen NAME" and "note TEXT" for the process that counts.
    std::FILE* report = nullptr;
};

/// Plays, and returns once `secondsToPlay` of game time have passed.
void Live(const LifeSetup& setup);

/// The resident memory of this process.
double ResidentMegabytes();

}  // namespace soak
