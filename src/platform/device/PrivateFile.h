#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Replaces a file in one step with one that only its owner can read, and creates its folder if need be. A kill leaves
/// either the old contents or the new. It does not wait for the disk, so it is cheap enough for the middle of a frame.
[[nodiscard]] bool WritePrivateFile(const std::string& path, std::string_view contents);

/// Moves a file that cannot be read out of the way, never replacing another, and warns of it in the log: `what` says
/// what it held, and is never its contents. False when it could not be moved.
bool SetDamagedFileAside(const std::string& path, std::string_view what);

}  // namespace platform
