/*
 * Looks up one record of the built-in configuration, which is read and parsed at the first call
 * and then kept for later ones.
 */
#include "game/core/configuration/BuiltInRecord.h"

#include "base/Files.h"

namespace game::core {

base::JsonView BuiltInJson(std::string_view key) {
    static const base::JsonDocument document(base::ReadAsset("data/configuration.json"));
    const auto record = document.Root().Find(key);
    if (!record) throw base::JsonError("is missing from the built-in configuration", std::string(key));
    return *record;
}

}  // namespace game::core
