#pragma once

namespace server {

struct Context;

/// Invitations between social accounts, and the profile query that lists the friendships they make.
void ServeInvitations(const Context& context);

}  // namespace server
