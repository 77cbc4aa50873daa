#pragma once

#include <cstddef>

#include "server/http/Router.h"

namespace server {

struct Context;

/// Puts the room service and the friends socket on their paths.
void ServeSockets(const Context& context);

/// What an address may open of the two sockets together, `perAddress` being as many connections as it may hold open
/// on a port: that many at once, and then as many again over each half minute. An upgrade past it is answered 429
/// with 1007, a second later. Nothing, and no limit, for 0. Call it on the network thread only.
Router::Admission HandshakeRate(size_t perAddress);

}  // namespace server
