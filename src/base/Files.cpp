#include "base/Files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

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

}  // namespace base
