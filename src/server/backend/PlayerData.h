#pragma once

namespace server {

struct Context;

/// Each player's saved entries: a key, a number that friends may see and an attachment.
void ServePlayerData(const Context& context);

}  // namespace server
