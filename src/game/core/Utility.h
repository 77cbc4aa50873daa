#pragma once

#include <numeric>
#include <span>

#include "base/Files.h"
#include "game/Game.h"
#include "game/core/Enums.h"

namespace game::core::Utility {

template <class Record>
std::string SerializeObject(const Record& record) {
    return base::ToJson(record);
}

/// Throws base::JsonError.
template <class Record>
Record DeserializeObject(std::string_view json) {
    return base::FromJson<Record>(json);
}

/// A settings file under assets/data, by its name without ".json".
template <class Record>
Record LoadSettings(std::string_view name) {
    return base::FromJson<Record>(base::ReadAsset(fmt::format("data/{}.json", name)));
}

/// The device's uptime in whole seconds, which changes of the wall clock do not affect.
std::int64_t GetCurrentSystemTickTime();
/// Seconds until `resetTime` minutes after the uptime in `timeString`; 0 when that is no number.
std::int64_t GetRemainingTime(std::string_view timeString, int resetTime);
/// "hh:mm:ss"; whole days are dropped.
std::string GetTime(std::int64_t seconds);
/// Unix time in milliseconds.
std::int64_t GetTime();

std::string GetDeviceUniqueIdentifier();
/// The display name for a new guest: the Apple sign-in's name, with hyphens for blanks, where the server would take it,
/// and otherwise "GUEST_" and five digits.
std::string GetPlayerName();
/// Another player's name as this game shows it, whatever that player chose (base::ShowableName), and "GUEST" where
/// nothing in it would show.
std::string OtherPlayersName(std::string_view name);
std::string GetRandomNumberInString(int length);
constexpr bool IsAppleSignInShow() {
    return false;
}
/// Whether the cached configuration was fetched by another version of the game.
bool CanDownLoadServerData();
std::string GetLocalIPAdderss();
bool IsDeveloperMode();

float Vector3InverseLerp(Vec2 a, Vec2 b, Vec2 c);
/// The angle from `from` to `to`, 0 to 360, measured towards `right`.
float Angle360(Vec2 from, Vec2 to, Vec2 right);
LayerMask LayerNumbersToMask(std::initializer_list<int> layers);
constexpr CoinType GetOppositeCoinType(CoinType type) {
    return type == CoinType::B ? CoinType::A : CoinType::B;
}

template <class Number>
Number GetSumOfElements(const std::vector<Number>& numbers) {
    return std::accumulate(numbers.begin(), numbers.end(), Number{});
}

}  // namespace game::core::Utility
