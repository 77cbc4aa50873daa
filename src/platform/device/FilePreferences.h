#pragma once

#include <map>

#include "engine/services/Preferences.h"

namespace platform {

/// Preferences in one JSON file that is replaced on every change. They hold tokens, so no value is ever logged.
class FilePreferences final : public engine::Preferences {
public:
    explicit FilePreferences(std::string folder);

    int GetInt(std::string_view key, int fallback) const override;
    std::string GetString(std::string_view key) const override;
    bool HasKey(std::string_view key) const override;
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;

private:
    using Values = std::map<std::string, std::string>;

    void Store();

    std::string path;
    Values values;
    bool isStored = true;
    bool mayReplaceFile = true;
};

}  // namespace platform
