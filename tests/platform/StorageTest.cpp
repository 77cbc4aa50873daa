/*
 * Exercises the classes that keep state in files, mostly by writing through one object and reading
 * through a new one, as a restart would. Much of it concerns damage: an unreadable file is moved
 * to a numbered ".damaged-" name, a warning is logged, and a fresh file takes its place. Log
 * listeners live only as long as their scope and let the tests count warnings and check that file
 * contents do not leak into them. Each test has its own scratch folder.
 */
#include <filesystem>
#include <fstream>

#include "base/Files.h"
#include "engine/Log.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/DesktopNotifications.h"
#include "platform/device/FilePreferences.h"
#include "platform/net/InstallSecret.h"
#include "platform/net/ServerLink.h"
#include "platform/net/SocialClient.h"
#include "platform/net/TelemetryFile.h"
#include "server_support/ScratchFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(FilePreferences, EveryWriteIsStoredAtOnceInAPrivateFile) {
    const test::ScratchFolder folder;
    FilePreferences running(folder / "profile");
    running.SetInt("Coins", -7);
    running.SetString("Name", "आशा \"A\"\n");
    running.SetString("Empty", "");
    running.SetInt("Gone", 1);
    running.DeleteKey("Gone");

    // `running` is still alive here, so the values must already be on disk and cannot depend on
    // its destructor.
    const FilePreferences restarted(folder / "profile");
    EXPECT_EQ(restarted.GetInt("Coins", 0), -7);
    EXPECT_EQ(restarted.GetString("Name"), "आशा \"A\"\n");
    // An empty string is a stored value, distinct from a deleted key, for which the caller's
    // fallback of 5 comes back below.
    EXPECT_TRUE(restarted.HasKey("Empty"));
    EXPECT_EQ(restarted.GetInt("Gone", 5), 5);
    EXPECT_EQ(fs::status(folder / "profile/preferences.json").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    // The preferences file must be the only entry, with no temporary file left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "profile"), {}), 1);
}

TEST(FilePreferences, EachDamagedFileIsSetAsideWithoutBeingLogged) {
    const test::ScratchFolder folder;
    std::string log;
    const engine::Log::Listener listener([&](auto, std::string_view message) { log += message; });
    // One file is cut off inside a string, the other is empty. Both rounds use the same folder, so
    // the second must take the name ending in 2 and leave the first one's contents alone.
    for (const char* contents : {R"({"Token": "secret)", ""}) {
        std::ofstream(folder / "preferences.json") << contents;
        // The write and the read use separate temporary objects, so the value can only come from
        // the new file.
        FilePreferences(folder.Path()).SetInt("Sound", 1);
        EXPECT_EQ(FilePreferences(folder.Path()).GetInt("Sound", 0), 1);
    }
    EXPECT_EQ(base::ReadFile(folder / "preferences.json.damaged-1"), R"({"Token": "secret)");
    EXPECT_TRUE(fs::exists(folder / "preferences.json.damaged-2"));
    EXPECT_EQ(log.find("secret"), std::string::npos);
}

TEST(DeviceFiles, EachOneThatCannotBeReadIsSetAsideWithAWarningAndANewOneServes) {
    ServerLink link(ServerAddress::Loopback({1, 1, 1}), [](auto) {});
    // `serves` tells whether the reader of that file gives a usable fresh state: a new secret or
    // identifier of the right length, no login, or an empty schedule.
    const struct {
        std::string name, damage;
        std::function<bool(const std::string& file)> serves;
    } files[] = {
        {"secret", "\xff\xfe\" all that was left",
         [](const std::string& file) { return LoadInstallSecret(file).value_or("").size() == 64; }},
        {"push-token", "not a token at all",
         [](const std::string& file) { return LoadInstallSecret(file).has_value(); }},
        {"device-id", "{not-an-identifier}",
         [](const std::string& file) {
             return DesktopDevice({fs::path(file).parent_path()}).UniqueIdentifier().size() == 32;
         }},
        {"social-login", R"({"accessToken": "tok)",
         [&](const std::string& file) { return !SocialClient(link, file).CurrentLogin(); }},
        {"reminders.json", R"([{"title": "Free)",
         [](const std::string& file) { return DesktopNotifications(file).Scheduled().empty(); }},
    };
    for (const auto& [name, damage, serves] : files) {
        // Damaged contents, and a folder in the file's place, which cannot be read at all.
        for (const bool isFolder : {false, true}) {
            SCOPED_TRACE(name + (isFolder ? " as a folder" : ""));
            const test::ScratchFolder folder;
            const std::string file = folder / name;
            // Both arms must be bool for the conditional to compile, hence the cast. The temporary
            // stream closes at the end of the statement, so the damage is on disk before anything
            // reads it.
            isFolder ? fs::create_directory(file) : static_cast<bool>(std::ofstream(file) << damage);
            std::vector<std::string> warnings;
            const engine::Log::Listener listener([&](engine::Log::Level level, std::string_view message) {
                if (level == engine::Log::Level::Warning) warnings.emplace_back(message);
            });
            EXPECT_TRUE(serves(file));
            // The second call must find the replacement readable. If it did not, another warning
            // would break the count of one below.
            EXPECT_TRUE(serves(file));
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_THAT(warnings[0], testing::HasSubstr(name + ".damaged-1"));
            if (isFolder) {
                EXPECT_TRUE(fs::is_directory(file + ".damaged-1"));
            } else {
                EXPECT_EQ(base::ReadFile(file + ".damaged-1"), damage);
                // Six characters from inside the damage stand for all of it: for "not a token at
                // all" they are " a tok".
                EXPECT_THAT(warnings[0], testing::Not(testing::HasSubstr(damage.substr(3, 6))));
            }
        }
    }
}

// Where a file system cannot rename without replacing, setting aside looks before it moves.
TEST(SetFileAside, WithoutARenameThatRefusesToReplaceAFreeNameIsTakenAndATakenOneNever) {
    const test::ScratchFolder folder;
    const std::string from = folder / "server.sqlite";
    std::ofstream(from) << "damaged";
    // The link's target does not exist, so a check that follows links would take the name for a
    // free one.
    fs::create_symlink(folder / "nowhere", folder / "linked");
    std::ofstream(folder / "kept") << "kept";

    for (const char* taken : {"linked", "kept"}) {
        SCOPED_TRACE(taken);
        // Cleared in each round, so that EEXIST from the first cannot pass for the result of the
        // second.
        errno = 0;
        EXPECT_FALSE(base::MoveAfterLooking(from, folder / taken));
        EXPECT_EQ(errno, EEXIST);
    }
    EXPECT_TRUE(fs::is_symlink(folder / "linked"));
    EXPECT_EQ(base::ReadFile(folder / "kept"), "kept");

    EXPECT_TRUE(base::MoveAfterLooking(from, folder / "server.sqlite.damaged-1"));
    EXPECT_EQ(base::ReadFile(folder / "server.sqlite.damaged-1"), "damaged");
    EXPECT_FALSE(fs::exists(from));
}

TEST(TelemetryFile, ALineCutShortCostsNoOtherAndAFileThatCannotBeWrittenOnlyItsEvents) {
    const test::ScratchFolder folder;
    // The cut line has no line end, so the logger must start a new line before its event or the
    // two would run together.
    std::ofstream(folder / "telemetry.jsonl") << R"({"time": "2026-)";
    TelemetryFile(folder / "telemetry.jsonl").LogEvent(engine::Telemetry::Channel::Analytics, "Session_Start", {});
    const std::string text = base::ReadFile(folder / "telemetry.jsonl").value();
    // Without any line end, npos + 1 wraps to 0 and the whole text is parsed, which fails on the
    // cut line.
    EXPECT_TRUE(base::TryFromJson<base::RawJson>(text.substr(text.find('\n') + 1)));

    fs::create_directory(folder / "taken");
    int warnings = 0;
    const engine::Log::Listener listener(
        [&](engine::Log::Level level, auto) { warnings += level == engine::Log::Level::Warning; });
    TelemetryFile unwritable(folder / "taken");
    // One object logs all three events, and only the first failure may warn.
    for (int i = 0; i < 3; ++i) unwritable.LogEvent(engine::Telemetry::Channel::Analytics, "Session_Start", {});
    EXPECT_EQ(warnings, 1);
}

TEST(DesktopDevice, AnIdentifierFileThatCannotBeReadIsSetAsideOnceAndTheNewOneKept) {
    const test::ScratchFolder folder;
    fs::create_directory(folder / "device-id");
    // Each call makes a new device, so the second can match only by reading the file that the
    // first wrote in place of the folder.
    const std::string first = DesktopDevice({folder.Path()}).UniqueIdentifier();
    EXPECT_EQ(DesktopDevice({folder.Path()}).UniqueIdentifier(), first);
    EXPECT_TRUE(fs::is_directory(folder / "device-id.damaged-1"));
}

TEST(DesktopDevice, TheIdentifierBelongsToTheDataFolder) {
    const test::ScratchFolder folder;
    // Nothing is shared between calls but the folder's name, so equal identifiers must come from
    // what is stored there.
    const auto identifierIn = [&](const char* name) { return DesktopDevice({folder / name}).UniqueIdentifier(); };
    EXPECT_EQ(identifierIn("a"), identifierIn("a"));
    EXPECT_NE(identifierIn("a"), identifierIn("b"));
}

TEST(DesktopDevice, OpensOnlyWebAndMailAddresses) {
    const test::ScratchFolder folder;
    DesktopDevice device({.dataFolder = folder.Path(), .isOffscreen = true});
    // The accepted address comes first, so LastUrl would show it if either of the two file paths
    // after it were taken.
    for (const char* url : {"mailto:help@example.com?subject=A b", "file:///bin/sh", "/bin/sh"}) device.OpenUrl(url);
    EXPECT_EQ(device.LastUrl(), "mailto:help@example.com?subject=A b");
}

}  // namespace
}  // namespace platform
