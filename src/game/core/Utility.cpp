/*
 * Small helpers for time, identity, random digits, angles and layer masks. They keep no state of
 * their own: the results come from the arguments, the clocks, the device service and the
 * preferences in DataManager, so the calls that read a preference need DataManager::Instance to be
 * set. Cool-downs are counted in uptime seconds, while the millisecond time is wall-clock time,
 * and the two must not be mixed.
 */
#include "game/core/Utility.h"

#include "base/Strings.h"
#include "base/Texts.h"
#include "engine/services/Device.h"
#include "game/core/data/DataManager.h"

namespace game::core::Utility {

std::int64_t GetCurrentSystemTickTime() {
    return std::chrono::floor<std::chrono::seconds>(Time::Uptime()).count();
}

std::int64_t GetRemainingTime(std::string_view timeString, int resetTime) {
    const auto since = base::ParseNumber<std::int64_t>(timeString);
    // With "1000", a reset of 2 minutes and an uptime of 1050 this gives 1000 + 120 - 1050 = 70.
    // Once the time has passed the result is negative, not 0. The minutes are widened before the
    // multiplication so that it cannot overflow an int.
    return since ? *since + std::int64_t{resetTime} * 60 - GetCurrentSystemTickTime() : 0;
}

std::string GetTime(std::int64_t seconds) {
    // 90061 seconds, a day and 01:01:01, gives "01:01:01".
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

std::int64_t GetTime() {
    return std::chrono::round<std::chrono::milliseconds>(Time::UtcNow().time_since_epoch()).count();
}

std::string GetDeviceUniqueIdentifier() {
    // A stored Apple user id takes precedence, so the identifier changes once one is saved.
    const std::string appleUserId = DataManager::Instance->AppleUserId;
    return appleUserId.empty() ? Service<Device>().UniqueIdentifier() : appleUserId;
}

std::string GetPlayerName() {
    // As the server takes a display name, which it refuses unless it would show to others, at every login.
    constexpr size_t kLongestDisplayName = 128;
    const std::string appleName = base::ReplaceAll(DataManager::Instance->playerAppleName, " ", "-");
    // The size is counted in bytes, so a name in a non-Latin script reaches the limit with fewer
    // characters.
    const bool isFit = appleName.size() <= kLongestDisplayName && base::IsShowableName(appleName);
    return isFit ? appleName : "GUEST_" + GetRandomNumberInString(5);
}

std::string OtherPlayersName(std::string_view name) {
    return base::ShowableName(name, "GUEST");
}

std::string GetRandomNumberInString(int length) {
    // Built as text so that leading zeros survive. A length of 0 or less gives an empty string.
    std::string digits;
    while (std::ssize(digits) < length) digits += static_cast<char>('0' + Random::Range(0, 10));
    return digits;
}

bool CanDownLoadServerData() {
    // Any difference counts, so an older game version triggers this as well as a newer one.
    return DataManager::Instance->AppVersion.Get() != Service<Device>().ApplicationVersion();
}

std::string GetLocalIPAdderss() {
    return Service<Device>().LocalAddress();
}

bool IsDeveloperMode() {
    return Service<Device>().IsDeveloperMode();
}

float Vector3InverseLerp(Vec2 a, Vec2 b, Vec2 c) {
    // Compares distances from `a` only and does not project onto the line: with a = (0, 0), b =
    // (10, 0) and c = (0, 5) the result is 0.5.
    return InverseLerp(0, Distance(a, b), Distance(a, c));
}

float Angle360(Vec2 from, Vec2 to, Vec2 right) {
    const float angle = Angle(Normalized(from), Normalized(to));
    // The angle between two directions has no sign, so `right` tells the sides apart. With `from`
    // up, `right` along x and `to` pointing left, the angle is 90, `to` is 180 from `right`, and
    // the result is 270.
    return Angle(right, to) > 90 ? 360 - angle : angle;
}

LayerMask LayerNumbersToMask(std::initializer_list<int> layers) {
    LayerMask mask = 0;
    for (const int layer : layers) mask |= MaskOf(layer);
    return mask;
}

}  // namespace game::core::Utility
