/*
 * Turns CSV text into rows that are read by column title. `ItemRows` splits the text, pairs each
 * line's cells with the titles and puts the rows in order of id. The importers then read typed
 * values through `Row`, whose readers all go through `Text`, so an absent column is reported in
 * one place.
 */
#include "game/economy/catalogue/Sheet.h"

#include <span>

#include <boost/describe/enum_from_string.hpp>

#include "base/Strings.h"

namespace game::economy::Sheet {
namespace {

using Line = std::vector<std::string>;

/// RFC 4180: a quoted cell may hold commas and line breaks, and two quotes inside it stand for one.
std::vector<Line> SplitCsv(std::string_view csv) {
    std::vector<Line> lines{Line(1)};
    bool isQuoted = false;
    char previous = 0;
    for (const char c : csv) {
        if (c == '"') {
            // A quote straight after a closing quote was a doubled one: it is kept as text, and
            // the toggle below reopens the cell.
            if (!isQuoted && previous == '"') lines.back().back() += c;
            isQuoted = !isQuoted;
        } else if (!isQuoted && c == ',') {
            lines.back().emplace_back();
        } else if (!isQuoted && c == '\n') {
            // A line break at the end of the text leaves a last line with one empty cell.
            lines.emplace_back(1);
        } else if (isQuoted || c != '\r') {
            lines.back().back() += c;
        }
        previous = c;
    }
    return lines;
}

}  // namespace

const std::string& Row::Text(const std::string& column) const {
    const auto cell = cells.find(column);
    if (cell == cells.end()) throw std::invalid_argument(column + ": is missing");
    return cell->second;
}

int Row::Int(const std::string& column) const {
    const auto number = base::ParseNumber<int>(Text(column));
    if (!number) throw std::invalid_argument(column + ": \"" + Text(column) + "\" is not a whole number");
    return *number;
}

BaseItemInfo Row::Item(const std::string& kind) const {
    BaseItemInfo item{.name = Text(kind + " Name"), .itemId = Int(kind + " Id")};
    const std::string& rarity = Text(kind + " Class");
    if (!boost::describe::enum_from_string(rarity.c_str(), item.rarityType)) {
        throw std::invalid_argument(kind + " Class: \"" + rarity + "\" is not a rarity");
    }
    return item;
}

// Rows are matched by the text of their id, so "01" is not found as 1. With ids 0, 1 and 3, the
// rows 0 and 1 are returned.
std::vector<Row> ItemRows(std::string_view csv, const std::string& idColumn) {
    const std::vector<Line> lines = SplitCsv(csv);
    const Line& titles = lines.front();
    std::map<std::string, Row> rowsById;
    for (const Line& line : std::span(lines).subspan(1)) {
        Row row;
        // A short line is padded with empty cells, so `Text` finds every titled column and `Int`
        // is what rejects an empty number.
        for (size_t i = 0; i < titles.size(); ++i) row.cells[titles[i]] = i < line.size() ? line[i] : "";
        // `emplace` keeps the first row of a repeated id.
        rowsById.emplace(row.Text(idColumn), row);
    }
    std::vector<Row> rows;
    while (auto next = rowsById.extract(std::to_string(rows.size()))) rows.push_back(std::move(next.mapped()));
    return rows;
}

}  // namespace game::economy::Sheet
