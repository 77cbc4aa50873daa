#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace server {

/// Unpredictable bytes, as twice as many hexadecimal digits.
std::string RandomHex(size_t bytes);

/// BLAKE2b in hexadecimal. It is fast, so it suits random secrets and tokens but not passwords.
std::string Hash(std::string_view text);

}  // namespace server
