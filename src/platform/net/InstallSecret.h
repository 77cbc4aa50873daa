#pragma once

#include <optional>
#include <string>

namespace platform {

/// The random half of a guest's credentials, kept in a file that only its owner can read and made on first use. A file
/// that is damaged or cannot be read is set aside for a new secret. Gives nothing when no secret can be read or
/// stored: a secret that is not kept would lose the account.
std::optional<std::string> LoadInstallSecret(const std::string& file);

}  // namespace platform
