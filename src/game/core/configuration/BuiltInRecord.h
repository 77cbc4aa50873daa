#pragma once

#include "base/Json.h"

namespace game::core {

/// The value under `key` in assets/data/configuration.json. Throws when there is none.
base::JsonView BuiltInJson(std::string_view key);

/// What a manager holds until the server's configuration arrives, and throughout an offline run.
template <class Record>
Record BuiltInRecord(std::string_view key) {
    Record record{};
    base::Read(BuiltInJson(key), record);
    return record;
}

}  // namespace game::core
