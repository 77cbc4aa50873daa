/*
 * Converts an inventory to and from one string. Parse splits the text by nested separators, from
 * parts down to the values of a key entry, and checks each number against a range as it goes. The
 * helpers report a fault by throwing, and Parse turns that into an empty result, so a caller gets
 * a complete inventory or none. Format writes the same layout, folding equal keys into one entry
 * with a count that ParseKeys expands again.
 */
#include "game/economy/inventory/InventoryText.h"

#include <map>
#include <utility>

#include <fmt/format.h>

#include "base/Strings.h"

namespace game::economy {
namespace {

constexpr char DATA_SEPERATOR = '@';
constexpr char INFO_SEPERATOR = '&';
constexpr char INFO_FIELD_SEPERATOR = '$';
constexpr char INFO_FIELD_VALUE_SEPERATOR = '#';

// Far beyond what play can reach, and low enough that a forged text can neither overflow a sum nor exhaust memory.
constexpr int kMaxId = 10'000;
constexpr int kMaxLevel = 1'000;
constexpr int kMaxCards = 100'000'000;
// Limits the keys of all entries together, and the key requirement as well.
constexpr int kMaxKeys = 100'000;

// Carries no detail. Fields and Number throw it from any depth, and Parse catches it.
struct Malformed {};

std::vector<std::string> Fields(std::string_view text, char separator, size_t count) {
    auto fields = base::Split(text, separator);
    // Extra fields are refused just as missing ones are.
    if (fields.size() != count) throw Malformed{};
    return fields;
}

std::vector<std::string> Records(std::string_view part) {
    // Format writes an empty list as an empty part, so this must read back as no records rather
    // than as one blank record.
    return part.empty() ? std::vector<std::string>() : base::Split(part, INFO_SEPERATOR);
}

int Number(std::string_view text, int min, int max) {
    const auto number = base::ParseNumber<int>(text);
    if (!number || *number < min || *number > max) throw Malformed{};
    return *number;
}

std::vector<InventoryText::Striker> ParseStrikers(std::string_view part) {
    std::vector<InventoryText::Striker> strikers;
    for (const std::string& record : Records(part)) {
        const auto fields = Fields(record, INFO_FIELD_SEPERATOR, 3);
        strikers.push_back(
            {Number(fields[0], 0, kMaxId), Number(fields[1], 0, kMaxCards), Number(fields[2], 1, kMaxLevel)});
    }
    return strikers;
}

std::vector<InventoryText::Puck> ParsePucks(std::string_view part) {
    std::vector<InventoryText::Puck> pucks;
    for (const std::string& record : Records(part)) {
        const auto fields = Fields(record, INFO_FIELD_SEPERATOR, 2);
        pucks.push_back({Number(fields[0], 0, kMaxId), Number(fields[1], 0, kMaxCards)});
    }
    return pucks;
}

std::vector<Key> ParseKeys(std::string_view part) {
    std::vector<Key> keys;
    for (const std::string& group : Records(part)) {
        // The type is read from every entry, so nothing here depends on a group holding a single
        // type.
        for (const std::string& entry : base::Split(group, INFO_FIELD_SEPERATOR)) {
            const auto fields = Fields(entry, INFO_FIELD_VALUE_SEPERATOR, 3);
            // The number is checked before the cast, so no value outside the range becomes a
            // KeyType. A type placed after EPIC would be refused until this bound is raised.
            const auto type = static_cast<core::KeyType>(Number(fields[0], 0, static_cast<int>(core::KeyType::EPIC)));
            // The allowance shrinks with the keys already read: after 99,990 keys, an entry may
            // add at most 10. Checking each count alone would let many entries add up without
            // limit.
            const int count = Number(fields[1], 0, kMaxKeys - static_cast<int>(keys.size()));
            keys.insert(keys.end(), count, {type, Number(fields[2], 0, kMaxId)});
        }
    }
    return keys;
}

template <class... Values>
std::string Join(char separator, const Values&... values) {
    // Each value becomes text first, so numbers and strings can be mixed. Joining 3, 250 and 2
    // with '$' gives "3$250$2".
    const std::array texts{fmt::to_string(values)...};
    return fmt::format("{}", fmt::join(texts, std::string_view(&separator, 1)));
}

void Append(std::string& list, char separator, const std::string& entry) {
    if (!list.empty()) list += separator;
    list += entry;
}

std::string FormatKeys(const std::vector<Key>& keys) {
    // Each different key once, in the order of its first copy, with the number of its copies. Counted in one pass,
    // since a forged record may hold very many different keys.
    std::map<std::pair<core::KeyType, int>, size_t> copies;
    std::vector<Key> different;
    for (const Key& key : keys) {
        // The count before the increment is 0 only for the first copy. Keys of type 0 from rooms
        // 2, 1, 2 give the group "0#2#2$0#1#1", which reads back as rooms 2, 2, 1: the copies now
        // stand together.
        if (copies[{key.keyType, key.roomIdFromWhereItCameFrom}]++ == 0) different.push_back(key);
    }
    // An ordered map, which is what puts the groups in ascending order of type.
    std::map<core::KeyType, std::string> groups;
    for (const Key& key : different) {
        Append(groups[key.keyType], INFO_FIELD_SEPERATOR,
               Join(INFO_FIELD_VALUE_SEPERATOR, static_cast<int>(key.keyType),
                    copies[{key.keyType, key.roomIdFromWhereItCameFrom}], key.roomIdFromWhereItCameFrom));
    }
    std::string part;
    for (const auto& [type, group] : groups) Append(part, INFO_SEPERATOR, group);
    return part;
}

}  // namespace

std::optional<InventoryText> InventoryText::Parse(std::string_view text) {
    try {
        const auto parts = Fields(text, DATA_SEPERATOR, 4);
        const auto chests = Fields(parts[3], INFO_SEPERATOR, 2);
        // The time is taken as it stands and is not checked to be a date.
        return InventoryText{ParseStrikers(parts[0]), ParsePucks(parts[1]), ParseKeys(parts[2]),
                             Number(chests[0], 0, kMaxKeys), chests[1]};
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

std::string InventoryText::Format() const {
    std::string strikerPart;
    for (const auto& [id, cards, level] : strikers)
        Append(strikerPart, INFO_SEPERATOR, Join(INFO_FIELD_SEPERATOR, id, cards, level));
    std::string puckPart;
    for (const auto& [id, cards] : pucks) Append(puckPart, INFO_SEPERATOR, Join(INFO_FIELD_SEPERATOR, id, cards));
    // Nothing is escaped, so a time containing '@' or '&' would give a text that Parse refuses.
    return Join(DATA_SEPERATOR, strikerPart, puckPart, FormatKeys(keys),
                Join(INFO_SEPERATOR, keyRequirement, firstOpenedChestTime));
}

}  // namespace game::economy
