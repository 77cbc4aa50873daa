#pragma once

namespace server {

struct Context;

/// The connectivity probe and the clock.
void ServeStatus(const Context& context);

}  // namespace server
