#pragma once

namespace server {

struct Context;

/// Records the publisher's reports and the payment relay's.
void ServeReports(const Context& context);

}  // namespace server
