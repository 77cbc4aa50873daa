#pragma once

#include <map>

#include "base/Files.h"
#include "game/Game.h"

// What the computer's settings under assets/data/computer are made of.

namespace game::ai {

/// From `low` to `high`, both included. As JSON it is [low, high].
template <class Number>
struct Between {
    Number Draw() const { return Random::Range(low, std::is_integral_v<Number> ? high + 1 : high); }
    bool Contains(Number value) const { return low <= value && value <= high; }

    Number low = 0;
    Number high = 0;
};
using Span = Between<float>;
using IntSpan = Between<int>;

template <class Number>
void ReadJson(base::JsonView json, Between<Number>& span) {
    std::array<Number, 2> ends{};
    base::Read(json, ends);
    span = {ends[0], ends[1]};
}

/// Any entry of a list that is not empty.
template <class Entry>
const Entry& DrawFrom(const std::vector<Entry>& list) {
    return list.at(Random::Range(0, static_cast<int>(list.size())));
}

/// The entry at `index`, or else the nearest one.
template <class Entry>
const Entry& NearestEntry(const std::vector<Entry>& list, int index) {
    return list.at(std::max(0, std::min(index, static_cast<int>(list.size()) - 1)));
}

/// The settings name the members of this folder's enumerations.
template <class Enum>
requires boost::describe::has_describe_enumerators<Enum>::value void ReadJson(base::JsonView json, Enum& value) {
    if (!boost::describe::enum_from_string(json.String().c_str(), value))
        throw base::JsonError("unknown name " + json.String());
}

/// A settings record that many others share. As JSON it is its name in the file `Record::kFile`, where an entry may say
/// that it is "like" another and give only what differs.
template <class Record>
class Shared {
public:
    Shared() = default;
    /// Throws when the file has no such entry.
    explicit Shared(const std::string& name) {
        static std::map<std::string, Record> loaded;
        if (!loaded.contains(name)) loaded.emplace(name, Load(name));
        record = &loaded.at(name);
    }

    explicit operator bool() const { return record; }
    const Record& operator*() const { return *record; }
    const Record* operator->() const { return record; }
    bool operator==(const Shared&) const = default;

private:
    static Record Load(const std::string& name) {
        static const base::JsonDocument file(base::ReadAsset(fmt::format("data/{}.json", Record::kFile)));
        const auto entry = file.Root().Find(name);
        if (!entry) throw base::JsonError(fmt::format("no entry {} in {}", name, Record::kFile));
        const auto model = entry->Find("like");
        Record record = model ? Load(model->String()) : Record{};
        base::Read(*entry, record);
        return record;
    }

    const Record* record = nullptr;
};

template <class Record>
void ReadJson(base::JsonView json, Shared<Record>& shared) {
    shared = Shared<Record>(json.String());
}

}  // namespace game::ai
