#pragma once

#include <spdlog/logger.h>

namespace server {

/// Writes to standard error. Never give it a secret, a token or the body of a request.
spdlog::logger& Log();

}  // namespace server
