#include "protocol/configuration/Validator.h"

#include <map>

namespace protocol {
namespace {

struct Rule {
    Presence presence;
    RecordRule::Check check;
};

// Ordered by key, so that the fault reported first does not depend on the order of linking.
std::multimap<std::string_view, Rule>& Rules() {
    static std::multimap<std::string_view, Rule> rules;
    return rules;
}

}  // namespace

RecordRule::RecordRule(std::string_view key, Presence presence, Check check) {
    Rules().emplace(key, Rule{presence, check});
}

std::optional<std::string> FindConfigurationFault(std::string_view text) {
    try {
        const base::JsonDocument json(text);
        const Field document(json.Root());
        for (const auto& [key, rule] : Rules()) {
            if (rule.presence == Presence::Required || document.Optional(key)) rule.check(document[key], document);
        }
        return std::nullopt;
    } catch (const base::JsonError& error) {
        return error.what();
    }
}

}  // namespace protocol
