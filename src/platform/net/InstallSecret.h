#pragma once

#include <optional>
#include <string>

namespace platform {

/// The random half of a guest's credentials, kept in a file that only its owner can read and made on first use.
/// Gives nothing when it can be neither read nor stored: a secret that is not kept would lose the account.
std::optional<std::string> LoadInstallSecret(const std::string& file);

}  // namespace platform
