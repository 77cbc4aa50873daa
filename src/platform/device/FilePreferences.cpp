/*
 * Keeps string preferences in a map that is loaded once and written out whole after a change.
 * Reads are answered from memory, and the setters and DeleteKey end in Store, which records in
 * `isStored` whether the file matches the map.
 */
#include "platform/device/FilePreferences.h"

#include <filesystem>

#include "base/Files.h"
#include "base/Json.h"
#include "base/Strings.h"
#include "engine/Log.h"
#include "platform/device/PrivateFile.h"

namespace platform {

namespace fs = std::filesystem;

FilePreferences::FilePreferences(std::string folder) : path(fs::path(std::move(folder)) / "preferences.json") {
    std::error_code ignored;
    if (!fs::exists(path, ignored)) return;
    if (auto stored = base::TryFromJson<Values>(base::ReadFile(path).value_or(""))) {
        values = std::move(*stored);
    } else {
        // If the damaged file cannot be moved, it is never overwritten: changes then live in
        // memory for this run only.
        mayReplaceFile = SetDamagedFileAside(path, "The preferences file");
    }
}

int FilePreferences::GetInt(std::string_view key, int fallback) const {
    return base::ParseNumber<int>(GetString(key)).value_or(fallback);
}

std::string FilePreferences::GetString(std::string_view key) const {
    const auto found = values.find(std::string(key));
    return found == values.end() ? std::string() : found->second;
}

bool FilePreferences::HasKey(std::string_view key) const {
    return values.contains(std::string(key));
}

void FilePreferences::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void FilePreferences::SetString(std::string_view key, std::string_view value) {
    const auto [entry, isNew] = values.try_emplace(std::string(key));
    // An unchanged value costs no write, unless the last write failed; then any set is a chance to
    // try again.
    if (!isNew && entry->second == value && isStored) return;
    entry->second = value;
    Store();
}

void FilePreferences::DeleteKey(std::string_view key) {
    if (values.erase(std::string(key)) > 0 || !isStored) Store();
}

void FilePreferences::Store() {
    const bool wasStored = isStored;
    isStored = mayReplaceFile && WritePrivateFile(path, base::ToJson(values));
    // Logs only the step from stored to not stored, so three failed writes in a row give one
    // message.
    if (wasStored && !isStored) engine::Log::Error("Cannot write {}", path);
}

}  // namespace platform
