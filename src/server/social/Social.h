#pragma once

namespace server {

struct Context;

/// The social network (accounts, pictures, invitations) and the backend's use of it (login, link, friends' records).
void ServeSocial(const Context& context);

}  // namespace server
