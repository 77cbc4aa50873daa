#include "game/screens/match/NameRoom.h"

#include <algorithm>
#include <numeric>

namespace game::screens {
namespace {

/// Each name's width, the longest cut to one share so that all fit within `room`.
std::vector<float> Widths(std::span<const float> wanted, float room) {
    std::vector<float> widths(wanted.begin(), wanted.end());
    if (std::accumulate(widths.begin(), widths.end(), 0.0f) <= room) return widths;
    std::vector<float> sorted = widths;
    std::ranges::sort(sorted);
    // The shorter names keep theirs; what is left goes in equal shares to the rest.
    float share = 0;
    float left = room;
    for (size_t k = 0; k < sorted.size(); ++k) {
        share = left / float(sorted.size() - k);
        if (sorted[k] > share) break;
        left -= sorted[k];
    }
    for (float& width : widths) width = std::min(width, share);
    return widths;
}

}  // namespace

std::vector<NameRoom> ShareNameRoom(std::span<const float> seatCentres, std::span<const float> nameWidths, float left,
                                    float right, float gap) {
    const size_t count = std::min(seatCentres.size(), nameWidths.size());
    if (count == 0) return {};
    const std::vector<float> widths =
        Widths(nameWidths.first(count), std::max(0.0f, right - left - gap * float(count - 1)));

    // Left edges: centred, then pushed right off the left end and each left neighbour, then back left off the right
    // end and each right neighbour. As the widths fit, the second pass never crosses the left end.
    std::vector<float> starts(count);
    float least = left;
    for (size_t k = 0; k < count; ++k) {
        starts[k] = std::max(seatCentres[k] - widths[k] / 2, least);
        least = starts[k] + widths[k] + gap;
    }
    float most = right;
    for (size_t k = count; k-- > 0;) {
        starts[k] = std::min(starts[k], most - widths[k]);
        most = starts[k] - gap;
    }

    std::vector<NameRoom> rooms(count);
    for (size_t k = 0; k < count; ++k) rooms[k] = {starts[k] + widths[k] / 2, widths[k]};
    return rooms;
}

}  // namespace game::screens
