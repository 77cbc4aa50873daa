#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base {

/// The absolute path of a file under assets/, which the build stages beside bin/.
std::string AssetPath(std::string_view name);

/// The contents of a file under assets/. Throws when it is missing: the installation is broken.
std::string ReadAsset(std::string_view name);

std::optional<std::string> ReadFile(const std::string& path);

}  // namespace base
