#pragma once

namespace server {

struct Context;

/// Puts the room service and the friends socket on their paths.
void ServeSockets(const Context& context);

}  // namespace server
