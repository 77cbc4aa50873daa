/*
 * Converts dates to and from their stored text and reads time from the current `World`. Frame
 * values come from its `time` fields, while uptime and the present instant come from its `clock`,
 * so replacing that clock also moves `RealtimeSinceStartup` and local time.
 */
#include "engine/Time.h"

#include <ctime>

#include <fmt/chrono.h>

#include "base/Dates.h"
#include "engine/scene/World.h"

namespace engine {

std::string FormatDate(DateTime date) {
    // The count is already local time, so gmtime splits it without a second zone shift.
    return base::FormatDate(fmt::gmtime(date.time_since_epoch().count()));
}

std::optional<DateTime> ParseDate(const std::string& text) {
    std::optional<std::tm> parsed = base::ParseDateFields(text);
    if (!parsed) return std::nullopt;
    std::tm& fields = *parsed;
    // Saved first because timegm rewrites the fields in place: 31-04 comes back as day 1 and is
    // refused.
    const int day = fields.tm_mday;
    const std::time_t seconds = timegm(&fields);
    // timegm carries a day that the month lacks over into the next month.
    if (fields.tm_mday != day) return std::nullopt;
    return DateTime(std::chrono::seconds(seconds));
}

namespace Time {

float DeltaTime() {
    return World::Current().time.delta;
}
float UnscaledDeltaTime() {
    return World::Current().time.unscaledDelta;
}
double Scaled() {
    return World::Current().time.scaled;
}
double Unscaled() {
    return World::Current().time.unscaled;
}
double RealtimeSinceStartup() {
    return std::chrono::duration<double>(Uptime() - World::Current().time.startUptime).count();
}
void SetScale(float scale) {
    World::Current().time.scale = scale;
}
std::int64_t FrameCount() {
    return World::Current().time.frame;
}
std::chrono::milliseconds Uptime() {
    return World::Current().clock.Uptime();
}
std::chrono::system_clock::time_point UtcNow() {
    return World::Current().clock.Now();
}

DateTime LocalNow() {
    return std::chrono::floor<std::chrono::seconds>(LocalInstantNow());
}

LocalInstant LocalInstantNow() {
    const std::chrono::system_clock::time_point now = UtcNow();
    const std::time_t utc = std::chrono::system_clock::to_time_t(now);
    // The offset belongs to this very instant, so it follows daylight saving; at UTC+2 it adds
    // 7200 seconds.
    return LocalInstant(now.time_since_epoch() + std::chrono::seconds(fmt::localtime(utc).tm_gmtoff));
}

}  // namespace Time

}  // namespace engine
