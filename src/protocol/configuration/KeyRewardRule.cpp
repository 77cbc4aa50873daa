/*
 * Checks the reward tables of the key chests against the catalogue and the rooms. Tables are first
 * checked one by one while their pairs of key type and room are collected; the pairs then show
 * whether any table that is needed is absent.
 */
#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "protocol/configuration/Catalogue.h"
#include "protocol/configuration/Validator.h"

namespace protocol {
namespace {

constexpr int kStrikerCards = 2;
constexpr int kPuckCards = 3;
constexpr double kCertain = 100;

std::set<int> StrikersForSale(const Field& document) {
    std::set<int> ids;
    for (const Field& striker : document["strikerData"]["strikerInfos"].Items()) {
        // A striker without the flag counts as being in the shop.
        const auto isInShop = striker.Optional("isInShop");
        if (!isInShop || isInShop->Bool()) ids.insert(striker["itemId"].Int());
    }
    return ids;
}

void CheckTables(const Field& tables, const Field& document, const std::set<int>& forSale) {
    std::set<int> types;
    for (const Field& table : tables.Items()) {
        const int type = table["rewardType"].Int(kStrikerCards, kPuckCards);
        table["rewardType"].Require(types.insert(type).second, "is used twice");
        const int itemCount = type == kStrikerCards ? StrikerCount(document) : PuckCount(document);
        // A puck table passes from the start, while a striker table needs at least one row whose
        // striker is for sale. The |= does not short-circuit, so every index is still checked
        // against the range.
        bool canGive = type == kPuckCards;
        for (const Field& row : table["rewardProbabilities"].Items(1)) {
            canGive |= forSale.contains(row["rewardIndex"].Int(0, itemCount - 1));
            row["rewardProbability"].Number(0, kCertain);
        }
        table.Require(canGive, "expected a striker that is in the shop");
    }
    // Types are limited to two values and may not repeat, so a size of 2 means one table of each.
    tables.Require(types.size() == 2, "expected a table of strikers and one of pucks");
}

void Check(const Field& record, const Field& document) {
    const Field list = record["keyRoomRewardInfos"];
    const std::set<int> forSale = StrikersForSale(document);
    std::set<std::pair<int, int>> keys;
    for (const Field& entry : list.Items()) {
        const std::pair key{entry["keyType"].Int(0, kKeyTypeCount - 1),
                            entry["roomId"].Int(0, RoomCount(document) - 1)};
        entry.Require(keys.insert(key).second, "repeats a key type and room");
        CheckTables(entry["rewardInfos"], document, forSale);
    }
    // Every key type needs a table in at least one room, even if no room lists a chance for it.
    for (int type = 0; type < kKeyTypeCount; ++type) {
        list.Require(std::ranges::count(keys, type, &std::pair<int, int>::first) > 0,
                     fmt::format("expected a table for key type {}", type));
    }
    for (const Field& room : document["roomData"].Items()) {
        for (const Field& chance : room["keyProbablilities"].Items()) {
            // A chance for key type 1 in room 2 needs the pair {1, 2}; a table for type 1 in
            // another room does not do. The numbers need no range here, as a pair outside it is
            // not among the keys.
            const std::pair key{chance["keyType"].Int(), room["roomId"].Int()};
            list.Require(keys.contains(key),
                         fmt::format("expected a table for key type {} of room {}", key.first, key.second));
        }
    }
}

const RecordRule kRule("KeyRewardData", Presence::Required, Check);

}  // namespace
}  // namespace protocol
