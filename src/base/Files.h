#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace base {

/// The absolute path of a file under assets/, which the build stages beside bin/.
std::string AssetPath(std::string_view name);

/// The contents of a file under assets/. Throws when it is missing: the installation is broken.
std::string ReadAsset(std::string_view name);

std::optional<std::string> ReadFile(const std::string& path);

/// Keeps a file that cannot be read out of the way under the first free name "<path>.damaged-N", never replacing
/// another. Companions such as an SQLite file's "-wal" move with it: "<path>-wal" becomes "<path>.damaged-N-wal". A
/// link is moved itself, and what it leads to stays where it is.
/// Gives the new name, or nothing when the file could not be moved.
std::optional<std::string> SetFileAside(const std::string& path,
                                        std::initializer_list<std::string_view> companions = {});

/// Moves `from` to `to` unless something, a link included, already stands at `to`: what a file system that cannot
/// rename without replacing falls back on. Fails with EEXIST when `to` is taken or cannot be looked at.
bool MoveAfterLooking(const std::string& from, const std::string& to);

}  // namespace base
