#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "protocol/RoomMessages.h"

namespace server {

/// All that a lobby filter can see of a room: those of its properties C0 to C4 that are integers. Two rooms that show
/// the same are alike to every filter.
struct LobbyColumns {
    static LobbyColumns Of(const protocol::rooms::Properties& properties);

    bool operator==(const LobbyColumns&) const = default;

    std::array<int, 5> values{};
    /// Bit i for each Ci that is there.
    std::uint8_t present = 0;
};

struct LobbyColumnsHash {
    size_t operator()(const LobbyColumns& columns) const;
};

/// A condition on a room's integer properties C0 to C4, such as `C0 = 1 AND (C2 > 10 OR C3 < 20)`. It reads like SQL,
/// and AND binds tighter than OR, but it never goes near a database. The empty filter accepts every room.
class LobbyFilter {
public:
    static constexpr size_t kMaxLength = 512;

    static std::optional<LobbyFilter> Parse(std::string_view text);

    /// A comparison with a property that is missing, or is not an integer, is false.
    bool Accepts(const protocol::rooms::Properties& properties) const;
    /// The same answer, from what the filter can see.
    bool Accepts(const LobbyColumns& columns) const;
    /// Bit i for each Ci that the filter compares.
    std::uint8_t ColumnsRead() const;

private:
    class Parser;

    enum class Operator { Equal, Less, Greater, And, Or };

    struct Node {
        Operator operation;
        /// For a comparison the column and the number; for AND and OR the indexes of two earlier nodes.
        int left;
        int right;
    };

    /// `column(i)` gives Ci, or null where it is missing or not an integer.
    template <class Column>
    bool Holds(const Node& node, const Column& column) const;

    /// The last one is the root.
    std::vector<Node> nodes;
};

}  // namespace server
