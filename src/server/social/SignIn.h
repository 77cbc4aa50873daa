#pragma once

namespace server {

struct Context;

/// Creating and opening social accounts by name and password, the friends permission, and signing out.
void ServeSignIn(const Context& context);

}  // namespace server
