#pragma once

namespace server {

struct Context;

/// The registration of push tokens, for signed-in players.
void ServePushTokens(const Context& context);

}  // namespace server
