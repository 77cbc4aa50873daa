/*
 * Damages, replaces or links away the built-in server's database, then starts the game on the
 * result and checks the message shown, the files moved and the coins left. The first fixture's
 * constructor plays one run to its end, so a test finds a closed database with a known balance,
 * alters files through File() and only then creates its own Player on the same options. A second
 * fixture moves that database elsewhere and puts a symbolic link in its place, once for each kind
 * of target. The last test needs no fixture: it damages the kept list of purchases between
 * restarts of one Player.
 */
#include <filesystem>
#include <fstream>
#include <map>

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

// Reads the instance pointer anew at each call, so the tests hold no reference to it across a
// restart.
core::DataManager& Data() {
    return *core::DataManager::Instance;
}

// An empty player id counts as not logged in yet. Coins are compared only after this has returned,
// when the record belongs to the player.
void AwaitLogin(Player& player) {
    player.WaitUntil([] { return !Data().playerData._id.empty(); }, "the login");
    support::AwaitHome(player);
}

// The expectations do not end the test, so the popup is closed even when a text differs and the
// steps that follow are not blocked by it.
void ExpectMessage(Player& player, std::string_view title, std::string_view message) {
    player.Until("PopupSingleButton");
    EXPECT_EQ(player.TextOf("PopupSingleButton/textTitle"), title);
    EXPECT_EQ(player.TextOf("PopupSingleButton/textMessage"), message);
    player.TapWhenReady("buttonOK");
}

/// The message of a database that the game leaves as it is, after which the player stays offline.
void ExpectMessageAndOfflineHome(Player& player, std::string_view title, std::string_view message) {
    ExpectMessage(player, title, message);
    // Looks only after five seconds, so an offline view that had given way to a login by then
    // would fail.
    player.Wait(5);
    EXPECT_TRUE(player.Sees("OfflineView"));
}

/// A guest who has played on the built-in server, whose run has ended.
class BuiltInDatabase : public testing::Test {
protected:
    // The Player is local, so its run ends with the constructor and the database is free for the
    // test to alter.
    BuiltInDatabase() {
        Player first(options);
        support::EnterAsReturningGuest(first);
        core::UserHandler::Instance->UpdateCoinsAndGemsData(777, 0, true);
        first.Wait(1);
        // Holds what a fresh guest owns: if the balance now reads 1777, this is 1000. A game that
        // starts afresh must show that amount, one that kept its progress 777 more.
        startingCoins = Data().zaridePlayerData.coins - 777;
    }

    // The suffix goes straight behind the name: "-wal" gives SQLite's log of this database,
    // ".damaged-1" the first name for one that is set aside.
    std::string File(std::string_view suffix = "") const {
        return folder / ("default/servers/built-in/server.sqlite" + std::string(suffix));
    }

    // Must stand before the options, which take their path from it: members are built in the order
    // of their declaration.
    test::ScratchFolder folder;
    const support::PlayerOptions options{.game = {.dataDir = folder.Path()}};
    int startingCoins = 0;
};

// The database and its log have to move together, under the first number that is free for both.
// Here a file takes number 1 and a link under the log's name spoils number 2, so both are expected
// under 3.
TEST_F(BuiltInDatabase, ADamagedOneIsKeptWholeAndTheGameStartsAfreshOnceThePlayerKnows) {
    const std::string garbage = "whatever this was, it is no database";
    std::ofstream(File(), std::ios::binary | std::ios::trunc) << garbage;
    // A log that outlived it would be read into the new database.
    std::ofstream(File("-wal"), std::ios::binary) << garbage;
    std::ofstream(File(".damaged-1"), std::ios::binary) << "set aside before";
    // A link takes its name, wherever it leads.
    std::filesystem::create_symlink("nowhere", File(".damaged-2-wal"));

    Player player(options);
    ExpectMessage(player, "Progress Set Aside",
                  "The progress kept on this device could not be read, so it has been set aside. The game starts "
                  "afresh.");
    EXPECT_EQ(base::ReadFile(File(".damaged-1")), "set aside before");
    // Read as a link, because it leads to nothing and following it would find no file.
    EXPECT_EQ(std::filesystem::read_symlink(File(".damaged-2-wal")).string(), "nowhere");
    EXPECT_EQ(base::ReadFile(File(".damaged-3")), garbage);
    EXPECT_EQ(base::ReadFile(File(".damaged-3-wal")), garbage);
    AwaitLogin(player);
    EXPECT_EQ(Data().zaridePlayerData.coins, startingCoins);

    // The new database must itself last: after five more coins and a restart the sum is there, no
    // popup comes up and no fourth name is taken.
    core::UserHandler::Instance->UpdateCoinsAndGemsData(5, 0, true);
    player.Wait(1);
    player.Restart();
    AwaitLogin(player);
    EXPECT_EQ(Data().zaridePlayerData.coins, startingCoins + 5);
    EXPECT_FALSE(player.Sees("PopupSingleButton"));
    EXPECT_FALSE(std::filesystem::exists(File(".damaged-4")));
}

TEST_F(BuiltInDatabase, AnotherProgramsIsSetAsideLikeADamagedOne) {
    // Without this the foreign table would only join the game's own tables, and the file would
    // still be the game's.
    std::filesystem::remove(File());
    // The Sql object is a temporary and is gone when the statement ends, before the bytes are read
    // for the comparison below.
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
        // The copies are made while this connection is open: SQLite by default folds the log into
        // the database and removes it when the last connection closes, which would leave no log to
        // test with.
        server::Sql newer(File());
        // One component whose version is one too high is enough to make the whole database count
        // as newer.
        newer.Execute("UPDATE schema_versions SET version = version + 1 WHERE component = 'receipts'");
        // As a kill would leave them: the last change still in the log.
        std::filesystem::copy_file(File(), File(".newer"));
        std::filesystem::copy_file(File("-wal"), File(".newer-wal"));
    }
    // Put in place only after the block has closed the connection, so that closing it cannot touch
    // the copies.
    std::filesystem::rename(File(".newer"), File());
    std::filesystem::rename(File(".newer-wal"), File("-wal"));
    const auto written = base::ReadFile(File());
    const auto log = base::ReadFile(File("-wal"));
    // Guards the test itself: with an absent or empty log, the comparison at the end would prove
    // nothing about unsaved changes.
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
    // The second run is left with its popup open for a second, so the files are compared after two
    // starts and one retry, while the game still runs.
    player.Restart();
    player.Until("PopupSingleButton");
    player.Wait(1);
    // Byte for byte, and not printed when they differ.
    EXPECT_TRUE(base::ReadFile(File()) == written);
    EXPECT_TRUE(base::ReadFile(File("-wal")) == log);
    EXPECT_FALSE(std::filesystem::exists(File(".damaged-1")));
}

// Empty files take the numbers 1 to 999, and the search for a free name is expected to give up
// there: no number 1000 appears, number 1 stays empty and the damaged database keeps its bytes and
// its name.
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

namespace fs = std::filesystem;

/// What the game makes of a link in the database's place: it moves only the link, never what the link leads to.
enum class LinkOutcome { Used, SetAside, LeftOffline };

// One case of the link tests: where the link leads and what the game should make of it.
struct LinkInPlace {
    std::string_view name;
    /// What `server.sqlite` leads to: a name beside it, or one under `elsewhere`, the folder that holds the progress
    /// of the run before as `kept.sqlite`, a damaged `damaged.sqlite` and no `gone`.
    std::string_view target;
    LinkOutcome outcome;
};

// GoogleTest finds this through the argument's namespace and prints the case by its name instead
// of by its raw bytes.
void PrintTo(const LinkInPlace& link, std::ostream* out) {
    *out << link.name;
}

// The base constructor runs first, so the database of the earlier run exists by the time this one
// moves it away.
class BuiltInDatabaseLink : public BuiltInDatabase, public testing::WithParamInterface<LinkInPlace> {
protected:
    BuiltInDatabaseLink() {
        fs::create_directory(elsewhere);
        // SQLite finds the log and the shared memory file by the database's name, so all three are
        // renamed alike. The last two may be absent after a clean close, hence the check.
        for (const std::string_view suffix : {"", "-wal", "-shm"}) {
            if (fs::exists(File(suffix))) fs::rename(File(suffix), elsewhere / ("kept.sqlite" + std::string(suffix)));
        }
        std::ofstream(elsewhere / "damaged.sqlite", std::ios::binary) << "whatever this was, it is no database";
        const std::string_view target = GetParam().target;
        // A target under the folder becomes a path from the scratch folder. The others stay
        // relative and are resolved from the link's own folder, so "server.sqlite" leads to
        // itself.
        link = target.starts_with("elsewhere") ? (folder / std::string(target)) : std::string(target);
        fs::create_symlink(link, File());
        // Leads back to the database's own name, and so round when the database leads to it.
        fs::create_symlink("server.sqlite", Other());
    }

    std::string Other() const { return fs::path(File()).replace_filename("other.sqlite"); }

    /// Every file and folder under `elsewhere`, with the contents of each file.
    std::map<std::string, std::optional<std::string>> Elsewhere() const {
        std::map<std::string, std::optional<std::string>> found;
        for (const auto& entry : fs::recursive_directory_iterator(elsewhere)) {
            // A folder has no contents and stands as nullopt, so one that appears or vanishes
            // changes the map as well.
            found[entry.path()] = entry.is_directory() ? std::nullopt : base::ReadFile(entry.path());
        }
        return found;
    }

    const fs::path elsewhere = folder / "elsewhere";
    // The link's text exactly as it was created, which read_symlink must return wherever the link
    // ends up.
    std::string link;
};

// The snapshot is taken before the game starts. It is compared only where the game must not write
// through the link; a link in use leads to a database that changes.
TEST_P(BuiltInDatabaseLink, IsFollowedOrSetAsideAloneOrLeftAsItIs) {
    const auto before = Elsewhere();
    Player player(options);
    switch (GetParam().outcome) {
        case LinkOutcome::Used: {
            AwaitLogin(player);
            EXPECT_FALSE(player.Sees("PopupSingleButton"));
            // Only the earlier run's database brings its 777 coins along, and then startingCoins +
            // 782 is expected after the restart. A file yet to be made starts from startingCoins
            // alone.
            const int kept = GetParam().target == "elsewhere/kept.sqlite" ? 777 : 0;
            EXPECT_EQ(Data().zaridePlayerData.coins, startingCoins + kept);
            core::UserHandler::Instance->UpdateCoinsAndGemsData(5, 0, true);
            player.Wait(1);
            player.Restart();
            AwaitLogin(player);
            EXPECT_EQ(Data().zaridePlayerData.coins, startingCoins + kept + 5);
            // canonical follows the link to its end and throws if nothing is there, so this also
            // proves that the missing file was created at the target.
            EXPECT_TRUE(fs::is_regular_file(fs::canonical(File())));
            break;
        }
        case LinkOutcome::SetAside:
            ExpectMessage(player, "Progress Set Aside",
                          "The progress kept on this device could not be read, so it has been set aside. The game "
                          "starts afresh.");
            AwaitLogin(player);
            EXPECT_EQ(Data().zaridePlayerData.coins, startingCoins);
            // symlink_status does not follow links, so this holds only if a real file has replaced
            // the link.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File())));
            EXPECT_EQ(fs::read_symlink(File(".damaged-1")).string(), link);
            EXPECT_TRUE(Elsewhere() == before);
            break;
        case LinkOutcome::LeftOffline:
            // The second start shows that the first one left things as they were and that the
            // answer does not change.
            for (int start = 0; start < 2; ++start) {
                if (start > 0) player.Restart();
                ExpectMessageAndOfflineHome(
                    player, "Progress Unreadable",
                    "The progress kept on this device could not be read, nor set aside. It is left as it is, and you "
                    "can play offline.");
            }
            EXPECT_TRUE(Elsewhere() == before);
            break;
    }
    // Where nothing is set aside, the link must stand unaltered. symlink_status also notices a
    // dangling link under the set-aside name, which a plain exists would miss.
    if (GetParam().outcome != LinkOutcome::SetAside) {
        EXPECT_EQ(fs::read_symlink(File()).string(), link);
        EXPECT_FALSE(fs::exists(fs::symlink_status(File(".damaged-1"))));
    }
    EXPECT_EQ(fs::read_symlink(Other()).string(), "server.sqlite");
}

// The lambda makes each case's name a part of the test's name, so the names must differ and hold
// only characters that GoogleTest allows there.
INSTANTIATE_TEST_SUITE_P(
    , BuiltInDatabaseLink,
    testing::Values(LinkInPlace{"ToAGoodDatabase", "elsewhere/kept.sqlite", LinkOutcome::Used},
                    LinkInPlace{"ToAFileYetToBeMade", "elsewhere/new.sqlite", LinkOutcome::Used},
                    LinkInPlace{"ToAFolderThatIsGone", "elsewhere/gone/new.sqlite", LinkOutcome::LeftOffline},
                    LinkInPlace{"ToItself", "server.sqlite", LinkOutcome::SetAside},
                    LinkInPlace{"ToALinkBackToItself", "other.sqlite", LinkOutcome::SetAside},
                    LinkInPlace{"ToADamagedFile", "elsewhere/damaged.sqlite", LinkOutcome::SetAside},
                    LinkInPlace{"ToAFolder", "elsewhere", LinkOutcome::SetAside}),
    [](const testing::TestParamInfo<LinkInPlace>& info) { return std::string(info.param.name); });

TEST(KeptFiles, ADamagedReceiptCostsNoOtherAndAnUnreadableListNoLogin) {
    Player player;
    support::EnterAsReturningGuest(player);
    const services::ProductData product =
        services::IAPManager::Instance->products[services::IAPManager::kFirstCoinsIndex];
    const int before = Data().zaridePlayerData.coins;
    const std::string sound = base::ToJson(services::KeptReceipt{R"({"TransactionID": "T-sound"})", product.productId});
    core::Preference<std::string> kept("UnsavedPurchases");
    // The first entry has a number for a receipt, the second names the product "x", and only the
    // third is sound. That one must be delivered although it comes last, and the list must end up
    // empty.
    kept = R"([{"receipt": 7}, {"receipt": "{}", "productId": "x"}, )" + sound + "]";
    player.Restart();
    player.WaitUntil([&] { return Data().zaridePlayerData.coins == before + product.value && kept.Get().empty(); },
                     "the delivery");

    // Cut off in the middle of an entry, so the list as a whole is not valid JSON.
    kept = "[{\"receipt\": ";
    player.Restart();
    AwaitLogin(player);
    player.Wait(2);
    EXPECT_FALSE(player.Reads("Server Error"));
    // The unchanged sum shows that the sound receipt was not delivered a second time.
    EXPECT_EQ(Data().zaridePlayerData.coins, before + product.value);
}

}  // namespace
}  // namespace game
