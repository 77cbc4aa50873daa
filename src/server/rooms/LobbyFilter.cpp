#include "server/rooms/LobbyFilter.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "base/Strings.h"

namespace server {
namespace {

constexpr std::array<const char*, 5> kColumns{"C0", "C1", "C2", "C3", "C4"};

}  // namespace

/// Recursive descent, whose depth the length limit bounds. A rule that succeeds leaves its node last in the list.
class LobbyFilter::Parser {
public:
    Parser(std::string_view text, std::vector<Node>& nodes) : rest(text), nodes(nodes) {}

    bool Filter() { return AtEnd() || (AnyOf() && AtEnd()); }

private:
    bool AnyOf() { return Chain("OR", Operator::Or, &Parser::AllOf); }
    bool AllOf() { return Chain("AND", Operator::And, &Parser::Term); }
    bool Term() { return Take("(") ? AnyOf() && Take(")") : Comparison(); }

    bool Chain(std::string_view keyword, Operator operation, bool (Parser::*operand)()) {
        if (!(this->*operand)()) return false;
        while (Take(keyword)) {
            const int left = Last();
            if (!(this->*operand)()) return false;
            nodes.push_back({operation, left, Last()});
        }
        return true;
    }

    bool Comparison() {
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
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (error != std::errc{}) return std::nullopt;
        rest.remove_prefix(end - rest.data());
        return number;
    }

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

bool LobbyFilter::Accepts(const protocol::rooms::Properties& properties) const {
    return nodes.empty() || Holds(nodes.back(), properties);
}

bool LobbyFilter::Holds(const Node& node, const protocol::rooms::Properties& properties) const {
    const auto holds = [&](int index) { return Holds(nodes[index], properties); };
    if (node.operation == Operator::And) return holds(node.left) && holds(node.right);
    if (node.operation == Operator::Or) return holds(node.left) || holds(node.right);

    const auto found = properties.find(kColumns[node.left]);
    const int* value = found == properties.end() ? nullptr : std::get_if<int>(&found->second);
    if (value == nullptr) return false;
    if (node.operation == Operator::Equal) return *value == node.right;
    return node.operation == Operator::Less ? *value < node.right : *value > node.right;
}

}  // namespace server
