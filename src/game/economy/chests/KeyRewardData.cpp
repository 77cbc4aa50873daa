/*
 * Searches the card tables of the keys, which are grouped by key type and room. Everything is a
 * linear scan over keyRoomRewardInfos, and nothing is changed or cached.
 */
#include "game/economy/chests/KeyRewardData.h"

#include "game/Game.h"

namespace game::economy {

// The first match wins at both steps. The pointer leads into keyRoomRewardInfos and dies when that
// list is replaced.
const RewardInfo* KeyRewardData::FindTable(Key key, core::RewardType rewardType) const {
    const auto room = std::ranges::find_if(keyRoomRewardInfos, [key](const KeyRoomRewardInfo& info) {
        return Key{info.keyType, info.roomId} == key;
    });
    if (room == keyRoomRewardInfos.end()) return nullptr;
    const auto table = std::ranges::find(room->rewardInfos, rewardType, &RewardInfo::rewardType);
    return table == room->rewardInfos.end() ? nullptr : &*table;
}

std::optional<int> KeyRewardData::DrawRoom(core::KeyType keyType) const {
    std::vector<int> rooms;
    for (const KeyRoomRewardInfo& info : keyRoomRewardInfos) {
        // A room listed twice for one key type is twice as likely to be drawn.
        if (info.keyType == keyType) rooms.push_back(info.roomId);
    }
    if (rooms.empty()) return std::nullopt;
    return rooms[Random::Range(0, static_cast<int>(rooms.size()))];
}

std::vector<int> KeyRewardData::KeyTypesOf(core::RewardType rewardType, int itemId) const {
    const auto namesItem = [&](const RewardInfo& table) {
        return table.rewardType == rewardType &&
               std::ranges::count(table.rewardProbabilities, itemId, &RewardProbability::rewardIndex) > 0;
    };
    std::vector<int> keyTypes;
    for (const KeyRoomRewardInfo& info : keyRoomRewardInfos) {
        const int keyType = static_cast<int>(info.keyType);
        // Several rooms can share a key type, hence the check for one already collected.
        if (std::ranges::any_of(info.rewardInfos, namesItem) && !std::ranges::count(keyTypes, keyType))
            keyTypes.push_back(keyType);
    }
    return keyTypes;
}

}  // namespace game::economy
