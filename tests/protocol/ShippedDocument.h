#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "base/Files.h"
#include "protocol/configuration/Validator.h"

namespace protocol::testing {

/// The configuration that the game ships, as JSON to change.
inline nlohmann::json ShippedDocument() {
    return nlohmann::json::parse(base::ReadAsset(kConfigurationAsset));
}

/// What the validator says of the shipped configuration with one value at `place` (a JSON pointer) replaced.
inline std::optional<std::string> FaultWith(const char* place, const nlohmann::json& value) {
    nlohmann::json document = ShippedDocument();
    document[nlohmann::json::json_pointer(place)] = value;
    return FindConfigurationFault(document.dump());
}

}  // namespace protocol::testing
