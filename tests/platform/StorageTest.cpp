#include <filesystem>
#include <fstream>

#include "base/Files.h"
#include "engine/Log.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/FilePreferences.h"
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

    const FilePreferences restarted(folder / "profile");
    EXPECT_EQ(restarted.GetInt("Coins", 0), -7);
    EXPECT_EQ(restarted.GetString("Name"), "आशा \"A\"\n");
    EXPECT_TRUE(restarted.HasKey("Empty"));
    EXPECT_EQ(restarted.GetInt("Gone", 5), 5);
    EXPECT_EQ(fs::status(folder / "profile/preferences.json").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "profile"), {}), 1);
}

TEST(FilePreferences, EachDamagedFileIsSetAsideWithoutBeingLogged) {
    const test::ScratchFolder folder;
    std::string log;
    const engine::Log::Listener listener([&](auto, std::string_view message) { log += message; });
    for (const char* contents : {R"({"Token": "secret)", ""}) {
        std::ofstream(folder / "preferences.json") << contents;
        FilePreferences(folder.Path()).SetInt("Sound", 1);
        EXPECT_EQ(FilePreferences(folder.Path()).GetInt("Sound", 0), 1);
    }
    EXPECT_EQ(base::ReadFile(folder / "preferences.json.damaged-1"), R"({"Token": "secret)");
    EXPECT_TRUE(fs::exists(folder / "preferences.json.damaged-2"));
    EXPECT_EQ(log.find("secret"), std::string::npos);
}

TEST(DesktopDevice, TheIdentifierBelongsToTheDataFolder) {
    const test::ScratchFolder folder;
    const auto identifierIn = [&](const char* name) { return DesktopDevice({folder / name}).UniqueIdentifier(); };
    EXPECT_EQ(identifierIn("a"), identifierIn("a"));
    EXPECT_NE(identifierIn("a"), identifierIn("b"));
}

TEST(DesktopDevice, OpensOnlyWebAndMailAddresses) {
    const test::ScratchFolder folder;
    DesktopDevice device({.dataFolder = folder.Path(), .isOffscreen = true});
    for (const char* url : {"mailto:help@example.com?subject=A b", "file:///bin/sh", "/bin/sh"}) device.OpenUrl(url);
    EXPECT_EQ(device.LastUrl(), "mailto:help@example.com?subject=A b");
}

}  // namespace
}  // namespace platform
