#pragma once

#include <string>
#include <vector>

namespace support {
class Player;
}

namespace soak {

/// What is wrong with the player's progress as the running game holds it and as it was saved: a negative balance, or
/// a record, inventory or file that does not read back. `server` says whether the record on the server is read too.
std::vector<std::string> FindBadRecords(support::Player& player, const std::string& dataFolder, bool server);

}  // namespace soak
