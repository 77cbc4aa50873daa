#pragma once

namespace server {

struct Context;

/// The backend's side: logging in and linking with a social access token, and what friends may read of each other.
void ServeSocialLogins(const Context& context);

}  // namespace server
