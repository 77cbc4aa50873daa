#pragma once

#include <span>
#include <vector>

namespace game::screens {

/// The stretch of a row that one name may take: its centre and its width.
struct NameRoom {
    float centre = 0;
    float width = 0;

    bool operator==(const NameRoom&) const = default;
};

/// Shares a row between names, such as a team's under their portraits, so that each is cut short only when the row
/// has no room for it. A name keeps its full width and stands centred under its seat where it can; else it moves over
/// as little as it must, into the room that a shorter neighbour leaves, staying `gap` clear of it and inside `left` to
/// `right`. When even that is too little, the longest names get equal shares and the shorter ones keep theirs. Seats
/// and names go from the left.
std::vector<NameRoom> ShareNameRoom(std::span<const float> seatCentres, std::span<const float> nameWidths, float left,
                                    float right, float gap);

}  // namespace game::screens
