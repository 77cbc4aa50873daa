#include "base/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <fmt/format.h>

namespace base {

std::string AssetPath(std::string_view name) {
    static const auto root = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    return root / name;
}

std::string ReadAsset(std::string_view name) {
    const std::string path = AssetPath(name);
    auto contents = ReadFile(path);
    if (!contents) throw std::runtime_error("cannot read " + path);
    return std::move(*contents);
}

std::optional<std::string> ReadFile(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

namespace {

/// A link counts by itself, wherever it leads: it is what gets moved, and what a move would replace. Only a name known
/// to be free leaves `error` clear and answers false.
bool IsThere(const std::string& path, std::error_code& error) {
    const auto status = std::filesystem::symlink_status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) error.clear();
    return std::filesystem::exists(status);
}

}  // namespace

bool MoveAfterLooking(const std::string& from, const std::string& to) {
    std::error_code error;
    if (IsThere(to, error) || error) return errno = EEXIST, false;
    std::filesystem::rename(from, to, error);
    return !error;
}

namespace {

/// Fails with EEXIST rather than replace `to`.
bool MoveWithoutReplacing(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    return MoveAfterLooking(from, to);
}

}  // namespace

std::optional<std::string> SetFileAside(const std::string& path, std::initializer_list<std::string_view> companions) {
    for (int number = 1; number < 1000; ++number) {
        const std::string aside = fmt::format("{}.damaged-{}", path, number);
        std::error_code error;
        const auto isTaken = [&](std::string_view suffix) { return IsThere(aside + std::string(suffix), error); };
        if (std::ranges::any_of(companions, isTaken)) continue;
        if (!MoveWithoutReplacing(path, aside)) {
            if (errno == EEXIST) continue;
            return std::nullopt;
        }
        // A companion left behind would be taken for one of whatever comes in the file's place.
        bool isWhole = true;
        for (const std::string_view suffix : companions) {
            const std::string companion = path + std::string(suffix);
            if (IsThere(companion, error)) {
                isWhole = MoveWithoutReplacing(companion, aside + std::string(suffix)) && isWhole;
            }
        }
        if (!isWhole) return std::nullopt;
        return aside;
    }
    return std::nullopt;
}

}  // namespace base
