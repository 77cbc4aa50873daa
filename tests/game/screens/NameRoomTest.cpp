/*
 * Checks how names on one row share its width, with expected rooms worked out by hand and compared
 * exactly.
 */
#include "game/screens/match/NameRoom.h"

namespace game::screens {

// Must stay outside the unnamed namespace: the test library finds it through the namespace of
// `NameRoom`.
void PrintTo(const NameRoom& room, std::ostream* out) {
    *out << "{centre " << room.centre << ", width " << room.width << "}";
}

namespace {

struct Sharing {
    const char* what;
    std::vector<float> widths;
    std::vector<NameRoom> rooms;
};

// Two seats 208 apart on a row from -204 to 204, names 16 apart.
constexpr float kReach = 204;
constexpr float kGap = 16;
const std::vector<float> kSeats{-104, 104};

// Widths 245 and 95: the first starts at the edge, -204 to 41, centre -81.5. After the gap the
// second runs from 57 to 152, centre 104.5. For 500 beside 150, the cut name gets 408 - 16 - 150 =
// 242.
const Sharing kSharings[] = {
    {"short names stay under their seats", {100, 100}, {{-104, 100}, {104, 100}}},
    {"a long name spreads over its short neighbour's room", {245, 95}, {{-81.5f, 245}, {104.5f, 95}}},
    {"and the other way round", {95, 245}, {{-104.5f, 95}, {81.5f, 245}}},
    {"two long names share the row", {245, 245}, {{-106, 196}, {106, 196}}},
    {"a shorter name keeps its width beside one that is cut", {500, 150}, {{-83, 242}, {129, 150}}},
};

TEST(NameRoom, EachNameKeepsItsWidthUnlessTheRowHasNoRoomForIt) {
    for (const Sharing& sharing : kSharings) {
        SCOPED_TRACE(sharing.what);
        EXPECT_EQ(ShareNameRoom(kSeats, sharing.widths, -kReach, kReach, kGap), sharing.rooms);
    }
}

TEST(NameRoom, ALoneNameMayTakeTheWholeRowAndNoNameTakesNothing) {
    const std::vector<NameRoom> alone{{0, 408}};
    EXPECT_EQ(ShareNameRoom(std::vector<float>{0}, std::vector<float>{500}, -kReach, kReach, kGap), alone);
    EXPECT_EQ(ShareNameRoom({}, {}, -kReach, kReach, kGap), std::vector<NameRoom>{});
}

}  // namespace
}  // namespace game::screens
