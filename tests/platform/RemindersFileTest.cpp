/*
 * Schedules two reminders, the later one first, and reads them back through a second object on the
 * same file, as after a restart.
 */
#include <gmock/gmock.h>

#include "platform/device/DesktopNotifications.h"
#include "server_support/ScratchFolder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

TEST(DesktopNotifications, KeepTheScheduleOnDiskInTheOrderOfTheirTimes) {
    const test::ScratchFolder folder;
    const std::string file = folder / "reminders.json";
    const engine::DateTime noon{std::chrono::sys_days(2026y / 6 / 15).time_since_epoch() + 12h};
    {
        // The inner block destroys this object before the next one opens the file, so the two
        // never share it.
        DesktopNotifications running(file);
        running.Schedule({.title = "Free Gems!", .fireTime = noon + 305s, .launchData = "Free_Gems"}, "Free_Gems");
        running.Schedule({.title = "Oops!", .fireTime = noon + 10s, .launchData = "Chest"}, "Chest");
    }
    DesktopNotifications restarted(file);
    const auto scheduled = restarted.Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].launchData, "Chest");
    EXPECT_EQ(scheduled[0].fireTime, noon + 10s);
    EXPECT_EQ(scheduled[1].title, "Free Gems!");

    // The cancellation must reach the disk too, which only a newly made object can show.
    restarted.CancelAll();
    EXPECT_TRUE(DesktopNotifications(file).Scheduled().empty());
}

}  // namespace
}  // namespace platform
