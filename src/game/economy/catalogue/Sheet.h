#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/catalogue/BaseItemInfo.h"

// The authors' spreadsheets, exported as CSV with the column titles in the first line.

namespace game::economy::Sheet {

/// A missing or unreadable cell throws std::invalid_argument, which names the column.
struct Row {
    const std::string& Text(const std::string& column) const;
    int Int(const std::string& column) const;
    /// The columns "<kind> Name", "<kind> Class" and "<kind> Id".
    BaseItemInfo Item(const std::string& kind) const;

    std::map<std::string, std::string> cells;
};

/// The rows whose ids are 0, 1, 2 and so on, up to the first id that the sheet lacks.
std::vector<Row> ItemRows(std::string_view csv, const std::string& idColumn);

}  // namespace game::economy::Sheet
