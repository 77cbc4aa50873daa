#pragma once

#include <string_view>

namespace game::rules {
class PlayerTeam;
}

/// What the result screen tells analytics.
namespace game::screens::MatchReports {

/// After the result has been booked.
void LogGameFinished(bool isWin);
/// How many coins the two entry fees leave with the house once the winner is paid.
void LogSystemCoins(const rules::PlayerTeam& opponents);
/// A step of the offer of extra coins for a video. An empty status is left out.
void LogExtraCoins(std::string_view eventName, int reward, std::string_view status = {});

}  // namespace game::screens::MatchReports
