/*
 * Parses a filter into a flat list of nodes and evaluates it against a room. Operands are appended
 * before the node that joins them, so the root is last and evaluation recurses from there to
 * earlier nodes. Both forms of Accepts share that evaluation and differ only in how they look up a
 * column.
 */
#include "server/rooms/LobbyFilter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>

#include "base/Strings.h"

namespace server {
namespace {

// A name's position is the column's index in nodes, in `values` and in the bit masks, so the order
// matters.
constexpr std::array<const char*, 5> kColumns{"C0", "C1", "C2", "C3", "C4"};

}  // namespace

/// Recursive descent, whose depth the length limit bounds. A rule that succeeds leaves its node last in the list.
class LobbyFilter::Parser {
public:
    Parser(std::string_view text, std::vector<Node>& nodes) : rest(text), nodes(nodes) {}

    // Blank text adds no node and gives the empty filter. Text left over after a complete
    // condition fails the parse.
    bool Filter() { return AtEnd() || (AnyOf() && AtEnd()); }

private:
    bool AnyOf() { return Chain("OR", Operator::Or, &Parser::AllOf); }
    bool AllOf() { return Chain("AND", Operator::And, &Parser::Term); }
    // Parentheses add no node: the inner condition's root simply stays last, where Chain looks for
    // it.
    bool Term() { return Take("(") ? AnyOf() && Take(")") : Comparison(); }

    // Groups from the left: `C0 = 1 AND C1 = 2 AND C2 = 3` gives comparisons at 0 and 1, And(0, 1)
    // at 2, a comparison at 3 and And(2, 3) at 4.
    bool Chain(std::string_view keyword, Operator operation, bool (Parser::*operand)()) {
        if (!(this->*operand)()) return false;
        while (Take(keyword)) {
            // Must be read before the next operand is parsed, which appends nodes of its own.
            const int left = Last();
            if (!(this->*operand)()) return false;
            nodes.push_back({operation, left, Last()});
        }
        return true;
    }

    bool Comparison() {
        // The search itself consumes the name that matches.
        const auto column = std::ranges::find_if(kColumns, [this](const char* name) { return Take(name); });
        if (column == kColumns.end()) return false;
        const std::optional<Operator> relation = Relation();
        const std::optional<int> number = relation ? Number() : std::nullopt;
        if (number) nodes.push_back({*relation, static_cast<int>(column - kColumns.begin()), *number});
        return number.has_value();
    }

    std::optional<Operator> Relation() {
        if (Take("=")) return Operator::Equal;
        if (Take("<")) return Operator::Less;
        if (Take(">")) return Operator::Greater;
        return std::nullopt;
    }

    std::optional<int> Number() {
        SkipBlanks();
        int number = 0;
        // Takes a minus sign but no plus. A number that does not fit an int is an error and fails
        // the parse.
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (error != std::errc{}) return std::nullopt;
        rest.remove_prefix(end - rest.data());
        return number;
    }

    // On a mismatch only blanks are consumed, so callers can try one token after another.
    bool Take(std::string_view token) {
        SkipBlanks();
        if (!base::EqualsIgnoringCase(rest.substr(0, token.size()), token)) return false;
        rest.remove_prefix(token.size());
        return true;
    }

    bool AtEnd() {
        SkipBlanks();
        return rest.empty();
    }

    // Where nothing but blanks is left the search gives `npos`, which `min` cuts to the length.
    void SkipBlanks() { rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size())); }
    int Last() const { return static_cast<int>(nodes.size()) - 1; }

    std::string_view rest;
    std::vector<Node>& nodes;
};

std::optional<LobbyFilter> LobbyFilter::Parse(std::string_view text) {
    LobbyFilter filter;
    if (text.size() > kMaxLength || !Parser(text, filter.nodes).Filter()) return std::nullopt;
    return filter;
}

LobbyColumns LobbyColumns::Of(const protocol::rooms::Properties& properties) {
    LobbyColumns columns;
    for (size_t index = 0; index < kColumns.size(); ++index) {
        const auto found = properties.find(kColumns[index]);
        const int* value = found == properties.end() ? nullptr : std::get_if<int>(&found->second);
        // A column left out keeps the value 0 and a clear bit, so that rooms alike to a filter
        // compare equal whether the property is missing or a string.
        if (value == nullptr) continue;
        columns.values[index] = *value;
        columns.present |= static_cast<std::uint8_t>(1U << index);
    }
    return columns;
}

size_t LobbyColumnsHash::operator()(const LobbyColumns& columns) const {
    // Starting from `present` lets a column that is 0 and one that is missing lead to different
    // hashes.
    size_t hash = columns.present;
    for (const int value : columns.values) hash = hash * 1'000'003 ^ std::hash<int>{}(value);
    return hash;
}

bool LobbyFilter::Accepts(const protocol::rooms::Properties& properties) const {
    // An empty list has no root to read, so it is answered before `back()`.
    return nodes.empty() || Holds(nodes.back(), [&](int index) -> const int* {
               const auto found = properties.find(kColumns[index]);
               return found == properties.end() ? nullptr : std::get_if<int>(&found->second);
           });
}

bool LobbyFilter::Accepts(const LobbyColumns& columns) const {
    return nodes.empty() || Holds(nodes.back(), [&](int index) -> const int* {
               return (columns.present >> index & 1U) != 0 ? &columns.values[index] : nullptr;
           });
}

std::uint8_t LobbyFilter::ColumnsRead() const {
    std::uint8_t read = 0;
    for (const Node& node : nodes) {
        // Only in a comparison is `left` a column; in And and Or it is a node's index. `C0 = 1 AND
        // C2 > 10` gives bits 0 and 2, that is 5.
        if (node.operation != Operator::And && node.operation != Operator::Or) {
            read |= static_cast<std::uint8_t>(1U << node.left);
        }
    }
    return read;
}

// The recursion ends because And and Or refer only to earlier nodes. With C0 = 1 and C2 = 5, `C0 =
// 1 AND C2 > 10` finds its left side true and its right side false, so it is false.
template <class Column>
bool LobbyFilter::Holds(const Node& node, const Column& column) const {
    const auto holds = [&](int index) { return Holds(nodes[index], column); };
    if (node.operation == Operator::And) return holds(node.left) && holds(node.right);
    if (node.operation == Operator::Or) return holds(node.left) || holds(node.right);

    const int* value = column(node.left);
    if (value == nullptr) return false;
    if (node.operation == Operator::Equal) return *value == node.right;
    return node.operation == Operator::Less ? *value < node.right : *value > node.right;
}

}  // namespace server
