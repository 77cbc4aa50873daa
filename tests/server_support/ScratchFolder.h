/*
 * Creates a uniquely named directory with mkdtemp and deletes it, contents included, on
 * destruction, so the object has to outlive the use of its files.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace test {

/// A new folder that goes away with this object.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::filesystem::path& parent = std::filesystem::temp_directory_path())
        : path(parent / "tovenmark-XXXXXX") {
        // mkdtemp replaces the six X's in place, so path holds the real name afterwards.
        if (!mkdtemp(path.data())) throw std::runtime_error("Cannot create " + path);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::string& Path() const { return path; }
    std::string operator/(const std::string& name) const { return path + "/" + name; }

private:
    std::string path;
};

}  // namespace test
