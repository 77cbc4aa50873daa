#pragma once

#include <string>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

namespace game::economy {

BOOST_DEFINE_ENUM_CLASS(RarityType, STANDARD, RARE, EPIC)
inline constexpr size_t kRarityCount = 3;

/// What strikers and puck sets have in common.
struct BaseItemInfo {
    /// The catalogue's order: the more common first.
    static bool ComparisionFunction(const BaseItemInfo& a, const BaseItemInfo& b) {
        return a.rarityType < b.rarityType;
    }

    /// A term.
    std::string name;
    RarityType rarityType = RarityType::STANDARD;
    /// Also the index of the item's sprites.
    int itemId = 0;
    /// An item that is not can be rewarded or offered only to a player who owns it already.
    bool isInShop = true;
};
BOOST_DESCRIBE_STRUCT(BaseItemInfo, (), (name, rarityType, itemId, isInShop))

}  // namespace game::economy
