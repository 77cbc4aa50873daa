#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "protocol/configuration/Field.h"

namespace protocol {

inline constexpr std::string_view kConfigurationAsset = "data/configuration.json";

enum class Presence { Required, Optional };

/// The rules of one top-level record of the configuration document. Each record has a file in this folder that
/// defines one of these at namespace scope, which is all it takes to have it checked.
struct RecordRule {
    /// `document` is the root, for rules that refer to other records.
    using Check = void (*)(const Field& record, const Field& document);

    RecordRule(std::string_view key, Presence presence, Check check);
};

/// The first fault in a configuration document, beginning with the faulty field; nothing for a sound one.
std::optional<std::string> FindConfigurationFault(std::string_view text);

}  // namespace protocol
