#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/Application.h"
#include "base/Files.h"
#include "game/core/data/DataManager.h"
#include "game/core/data/Preference.h"
#include "game/core/login/UserHandler.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/PurchaseDelivery.h"
#include "player/MenuPlay.h"
#include "player/Player.h"
#include "server/storage/Sql.h"
#include "server_support/ScratchFolder.h"

// Whatever the device keeps may be damaged between two runs, and none of it may keep the game shut.

namespace game {
namespace {

using support::Player;

core::DataManager& Data() {
    return *core::DataManager::Instance;
}

void AwaitLogin(Player& player) {
    player.WaitUntil([] { return !Data().playerData._id.empty(); }, "the login");
    support::AwaitHome(player);
}

void ExpectMessage(Player& player, std::string_view title, std::string_view message) {
    player.Until("PopupSingleButton");
    EXPECT_EQ(player.TextOf("PopupSingleButton/textTitle"), title);
    EXPECT_EQ(player.TextOf("PopupSingleButton/textMessage"), message);
    player.TapWhenReady("buttonOK");
}

/// The message of a database that the game leaves as it is, after which the player stays offline.
void ExpectMessageAndOfflineHome(Player& player, std::string_view title, std::string_view message) {
    ExpectMessage(player, title, message);
    player.Wait(5);
    EXPECT_TRUE(player.Sees("OfflineView"));
}

/// A guest who has played on the built-in server, whose run has ended.
class BuiltInDatabase : public testing::Test {
protected:
    BuiltInDatabase() {
        Player first(options);
        support::EnterAsReturningGuest(first);
        core::UserHandler::Instance->UpdateCoinsAndGemsData(777, 0, true);
        first.Wait(1);
        startingCoins = Data().zaridePlayerData.coins - 777;
    }

    std::string File(std::string_view suffix = "") const {
        return folder / ("default/servers/built-in/server.sqlite" + std::string(suffix));
    }

    test::ScratchFolder folder;
    const support::PlayerOptions options{.game = {.dataDir = folder.Path()}};
    int startingCoins = 0;
};

TEST_F(BuiltInDatabase, ADamagedOneIsKeptWholeAndTheGameStartsAfreshOnceThePlayerKnows) {
    const std::string garbage = "whatever this was, it is no database";
    std::ofstream(File(), std::ios::binary | std::ios::trunc) << garbage;
    // A log that outlived it would be read into the new database.
    std::ofstream(File("-wal"), std::ios::binary) << garbage;
    std::ofstream(File(".damaged-1"), std::ios::binary) << "set aside before";

    Player player(options);
    ExpectMessage(player, "Progress Set Aside",
                  "The progress kept on this device could not be read, so it has been set aside. The game starts "
                  "afresh.");
    EXPECT_EQ(base::ReadFile(File(".damaged-1")), "set aside before");
    EXPECT_EQ(base::ReadFile(File(".damaged-2")), garbage);
    EXPECT_EQ(base::ReadFile(File(".damaged-2-wal")), garbage);
    AwaitLogin(player);
    EXPECT_EQ(Data().zaridePlayerData.coins, startingCoins);

    core::UserHandler::Instance->UpdateCoinsAndGemsData(5, 0, true);
    player.Wait(1);
    player.Restart();
    AwaitLogin(player);
    EXPECT_EQ(Data().zaridePlayerData.coins, startingCoins + 5);
    EXPECT_FALSE(player.Sees("PopupSingleButton"));
    EXPECT_FALSE(std::filesystem::exists(File(".damaged-3")));
}

TEST_F(BuiltInDatabase, AnotherProgramsIsSetAsideLikeADamagedOne) {
    std::filesystem::remove(File());
    server::Sql(File()).Execute("CREATE TABLE players (name TEXT)");
    const auto foreign = base::ReadFile(File());

    Player player(options);
    ExpectMessage(player, "Progress Set Aside",
                  "The progress kept on this device could not be read, so it has been set aside. The game starts "
                  "afresh.");
    EXPECT_TRUE(base::ReadFile(File(".damaged-1")) == foreign);
    AwaitLogin(player);
}

TEST_F(BuiltInDatabase, ANewerBuildsIsLeftAsItIsAndThePlayerMayPlayOffline) {
    {
        server::Sql newer(File());
        newer.Execute("UPDATE schema_versions SET version = version + 1 WHERE component = 'receipts'");
        // As a kill would leave them: the last change still in the log.
        std::filesystem::copy_file(File(), File(".newer"));
        std::filesystem::copy_file(File("-wal"), File(".newer-wal"));
    }
    std::filesystem::rename(File(".newer"), File());
    std::filesystem::rename(File(".newer-wal"), File("-wal"));
    const auto written = base::ReadFile(File());
    const auto log = base::ReadFile(File("-wal"));
    ASSERT_NE(log.value_or(""), "");

    constexpr std::string_view kMessage =
        "The progress on this device was saved by a newer version of Tovenmark. Update the app to play online with "
        "it; until then you can play offline.";
    Player player(options);
    ExpectMessageAndOfflineHome(player, "Update App", kMessage);
    EXPECT_FALSE(player.Sees("NoInternetConnectionView"));
    // Leaving the offline modes offers the connection again, and the answer is the same.
    player.TapWhenReady("OfflineModesView/buttonClose");
    player.TapWhenReady("buttonRetry");
    ExpectMessage(player, "Update App", kMessage);
    player.Until("OfflineView");
    player.Restart();
    player.Until("PopupSingleButton");
    player.Wait(1);
    // Byte for byte, and not printed when they differ.
    EXPECT_TRUE(base::ReadFile(File()) == written);
    EXPECT_TRUE(base::ReadFile(File("-wal")) == log);
    EXPECT_FALSE(std::filesystem::exists(File(".damaged-1")));
}

TEST_F(BuiltInDatabase, ADamagedOneThatCannotBeMovedAsideIsLeftAsItIsAndThePlayerMayPlayOffline) {
    const std::string garbage = "whatever this was, it is no database";
    std::ofstream(File(), std::ios::binary | std::ios::trunc) << garbage;
    // As good as a file that may not be moved: every name that it could take is taken.
    for (int number = 1; number < 1000; ++number) std::ofstream(File(fmt::format(".damaged-{}", number)));

    constexpr std::string_view kMessage =
        "The progress kept on this device could not be read, nor set aside. It is left as it is, and you can play "
        "offline.";
    Player player(options);
    ExpectMessageAndOfflineHome(player, "Progress Unreadable", kMessage);
    player.Restart();
    ExpectMessage(player, "Progress Unreadable", kMessage);
    EXPECT_EQ(base::ReadFile(File()), garbage);
    EXPECT_EQ(base::ReadFile(File(".damaged-1")), "");
    EXPECT_FALSE(std::filesystem::exists(File(".damaged-1000")));
}

TEST(KeptFiles, ADamagedReceiptCostsNoOtherAndAnUnreadableListNoLogin) {
    Player player;
    support::EnterAsReturningGuest(player);
    const services::ProductData product =
        services::IAPManager::Instance->products[services::IAPManager::kFirstCoinsIndex];
    const int before = Data().zaridePlayerData.coins;
    const std::string sound = base::ToJson(services::KeptReceipt{R"({"TransactionID": "T-sound"})", product.productId});
    core::Preference<std::string> kept("UnsavedPurchases");
    kept = R"([{"receipt": 7}, {"receipt": "{}", "productId": "x"}, )" + sound + "]";
    player.Restart();
    player.WaitUntil([&] { return Data().zaridePlayerData.coins == before + product.value && kept.Get().empty(); },
                     "the delivery");

    kept = "[{\"receipt\": ";
    player.Restart();
    AwaitLogin(player);
    player.Wait(2);
    EXPECT_FALSE(player.Reads("Server Error"));
    EXPECT_EQ(Data().zaridePlayerData.coins, before + product.value);
}

}  // namespace
}  // namespace game
