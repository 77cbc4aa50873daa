/*
 * Drives a whole game through its first login, restarts, lost servers, kept purchases and the
 * booking of results, and compares what the game holds in memory with what the server has stored.
 * Tests on the Login fixture can stop the server, start it again on the same ports and read or
 * alter its database through a connection of their own. Restarts separate what was saved from what
 * was merely in memory. After one, the login has to be awaited before the record is read: Relaunch
 * does so, while Player::Restart leaves it to the test.
 */
#include <random>
#include <stdexcept>

#include <gmock/gmock.h>

#include "app/Application.h"
#include "base/Strings.h"
#include "game/core/Constants.h"
#include "game/core/configuration/RoomManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/match/GameManager.h"
#include "game/core/views/UIManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/PurchaseDelivery.h"
#include "player/Player.h"
#include "player/Screens.h"
#include "server/Server.h"
#include "server/storage/Sql.h"
#include "server_support/ScratchFolder.h"

namespace game::core {
namespace {

using support::Player;
using testing::ElementsAre;

constexpr double kDay = 24 * 60 * 60;

DataManager& Data() {
    return *DataManager::Instance;
}

ZaridePlayerData& Record() {
    return Data().zaridePlayerData;
}

void AwaitLogin(Player& player) {
    // The account id stays empty until the login has gone through, and the loading screen can
    // outlast it, so both are awaited.
    player.WaitUntil([] { return !Data().playerData._id.empty(); }, "the login");
    player.UntilGone("LoadingPercentage");
}

void LogInAsGuest(Player& player) {
    player.TapWhenReady("buttonGuest");
    AwaitLogin(player);
}

void Relaunch(Player& player, double secondsAway = 1) {
    // secondsAway is the time that passes for the game between the two runs;
    // CountsTheDaysSinceTheLastSave passes whole days.
    player.Restart(secondsAway);
    AwaitLogin(player);
}

const RoomModel& SelectRoom(int roomId) {
    // Booking a result depends on the room selected here, so this comes first. The id must exist,
    // since what FindRoom returns is dereferenced.
    return *(GameManager::Instance->currentSelectedRoom = RoomManager::Instance->FindRoom(roomId));
}

TEST(FirstLogin, MakesAGuestWhoIsStillThereAfterARestart) {
    Player player;
    LogInAsGuest(player);
    const std::string name = Data().playerData.playerName();
    EXPECT_THAT(name, testing::MatchesRegex("GUEST_[0-9]{5}"));
    EXPECT_EQ(std::tuple(Record().coins, Record().gems, Record().xpLevel), std::tuple(1500, 20, 1));
    const economy::InventoryManager& owned = *economy::InventoryManager::Instance;
    EXPECT_TRUE(owned.FindStriker(0)->IsUnlocked() && owned.FindPuck(0)->IsUnlocked() &&
                owned.FindPuck(1)->IsUnlocked());
    EXPECT_EQ(owned.FindStriker(0)->currentLevel, 1);
    EXPECT_FALSE(player.Sees("buttonDeveloper"));

    // Moves the record away from a new guest's values, to 1400 coins and 25 gems, so that a second
    // new guest could not pass for the first.
    UserHandler::Instance->UpdateCoinsAndGemsData(-100, 5, true);
    const std::string record = base::ToJson(Record());
    player.Restart();
    // Ends on either outcome, so that a forgotten guest shows as a failed expectation on LoginView
    // and not as a timeout.
    player.WaitUntil([&] { return player.Sees("LoginView") || !Data().playerData._id.empty(); }, "the login");
    EXPECT_FALSE(player.Sees("LoginView"));
    EXPECT_EQ(Data().playerData.playerName(), name);
    EXPECT_EQ(base::ToJson(Record()), record);
}

TEST(DeveloperPanel, SavesOnlySoundStatistics) {
    Player player({.game = {.isDeveloper = true}});
    LogInAsGuest(player);
    player.TapWhenReady("buttonDeveloper");
    const auto save = [&](std::string_view field, std::string_view digits) {
        player.TapWhenReady(field);
        player.Type(digits);
        player.TapWhenReady("buttonSaveStatistics");
        player.UntilGone("ProcessView");
    };
    save("inputTotalWin", "7");
    // Nobody can win 11 of the last ten games, so this must not get into the list, while the 7
    // above is kept. The relaunch makes both come from the saved record.
    save("inputTotalLastTenGamesWin", "11");
    Relaunch(player);
    EXPECT_EQ(Record().totalWin, 7);
    EXPECT_THAT(Record().lastPlayedGames, ElementsAre(0));
}

TEST(DeveloperPanel, StaysOnAMissingSceneAndWorksOutUpgradePrices) {
    Player player({.game = {.isDeveloper = true}});
    LogInAsGuest(player);
    player.TapWhenReady("buttonDeveloper");
    player.TapWhenReady("buttonTestNextScene");
    player.Wait(1);
    EXPECT_EQ(engine::Scenes::Active().name, Constants::SCENE_UI);

    player.TapWhenReady("buttonUpgradePrice");
    player.TapWhenReady("buttonRarityRARE");
    // Six cards needed and one held leave five to buy: 4 + 7 + 7 + 7 + 7 = 32.
    for (const auto& [field, cards] :
         {std::pair{"inputRequiredCardsToUpgrade", "6"}, {"inputCurrentNumberOfCards", "1"}}) {
        player.TapWhenReady(field);
        player.Type(cards);
    }
    player.TapWhenReady("buttonCalculatePrice");
    // The missing five cost 4, then 7 each: the ceiling is one step away.
    EXPECT_EQ(player.TextOf("textFinalPrice"), "32");
    EXPECT_EQ(player.TextOf("textMaxIncrease"), "1");
}

// A plain connection to a server that is not on this machine's loopback can be read on the way, and the window says so
// as the game opens, in the player's language, without holding up the login or hiding what the player needs.
class PlainConnection : public testing::TestWithParam<support::Screen> {
protected:
    // Declared before the server and so destroyed after it: the folder has to outlast the open
    // database.
    test::ScratchFolder folder;
    // Port 0 lets the system choose a free one; server.Ports() tells which it was.
    server::Server server{{.ports = {0, 0, 0}, .database = folder / "server.sqlite"}};
};

TEST_P(PlainConnection, IsToldInTheWindowAsTheGameOpens) {
    support::PlayerOptions options = GetParam().Options();
    // This machine answers at 0.0.0.0, but nothing in the address says that the traffic stays on it.
    options.game.server = fmt::format("0.0.0.0:{}", server.Ports().game);
    Player player(options);
    // The limit of one second ties the notice to the opening of the game, before any login.
    player.Until("goPanelPlainConnection", 1);
    const auto expectClearOf = [&player](std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            // Checked first, because an overlap means something just for what is on the screen.
            // ASSERT_TRUE leaves the lambda here, not the test.
            ASSERT_TRUE(player.Sees(name)) << name;
            EXPECT_FALSE(support::Overlap(player.PlaceOf("goPanelPlainConnection"), player.PlaceOf(name))) << name;
        }
    };
    player.Until("buttonQuitLogin");
    expectClearOf({"buttonQuitLogin"});
    LogInAsGuest(player);
    EXPECT_TRUE(player.Sees("goPanelPlainConnection"));
    expectClearOf({"buttonProfile", "textCoins", "buttonAddCoins", "textGems", "buttonAddGems", "buttonSettings",
                   "luckyShotSlot", "freeRewardSlot"});
    // The notice goes by itself within this time, and a new run brings it back.
    player.Wait(8);
    EXPECT_FALSE(player.Sees("goPanelPlainConnection"));
    player.Restart();
    EXPECT_TRUE(player.Sees("goPanelPlainConnection")) << "in every run";
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, PlainConnection, support::EveryScreen(), support::ScreenName);

TEST(PlainConnection, IsNotToldOfTheBuiltInServerOrALoopbackOne) {
    test::ScratchFolder folder;
    server::Server server{{.ports = {0, 0, 0}, .database = folder / "server.sqlite"}};
    for (const std::string& address : {std::string(), fmt::format("localhost:{}", server.Ports().game)}) {
        Player player({.game = {.server = address}});
        LogInAsGuest(player);
        EXPECT_FALSE(player.Sees("goPanelPlainConnection")) << address;
    }
}

/// A logged-in guest on a server that the test can stop, and whose database it can tamper with.
struct Login : testing::Test {
    Login() { LogInAsGuest(player); }

    /// Always on the same ports, so that the game finds it again. They lie below the range that the system hands to
    /// outgoing connections, so that no other test's connection can be holding one when the server comes back.
    std::string StartServer() {
        // The ports are set from the second start on. emplace ends a server that is still running
        // before it makes the new one, which frees its ports.
        if (options.ports.game != 0) {
            server.emplace(options);
        } else {
            std::mt19937 pick(std::random_device{}());
            for (int attempt = 0; !server; ++attempt) {
                // Three ports in a row, such as 24000, 24001 and 24002; the highest possible is
                // 32002. A failed emplace leaves the optional empty, so the loop draws again, and
                // a failure at attempt 50, the 51st try, is passed on.
                const auto first = static_cast<std::uint16_t>(std::uniform_int_distribution(20000, 32000)(pick));
                options.ports = {first, static_cast<std::uint16_t>(first + 1), static_cast<std::uint16_t>(first + 2)};
                try {
                    server.emplace(options);
                } catch (const std::runtime_error&) {
                    if (attempt == 50) throw;
                }
            }
        }
        return fmt::format("127.0.0.1:{}", options.ports.game);
    }

    // No WHERE is needed, as the database of this fixture holds one player. value() throws when
    // there is no row.
    std::string Stored() { return sql.Value<std::string>("SELECT attachment FROM player_data").value(); }
    ZaridePlayerData StoredRecord() { return base::FromJson<ZaridePlayerData>(Stored()); }
    // Writes past the server, and so works while it is stopped too.
    void Store(const std::string& record) { sql.Execute("UPDATE player_data SET attachment = ?", record); }

    void ExpectLoginError() {
        player.Until("PopupSingleButton");
        EXPECT_EQ(player.TextOf("PopupSingleButton/textTitle"), "Server Error");
        EXPECT_EQ(player.TextOf("PopupSingleButton/textMessage"), "Something went wrong");
        player.TapWhenReady("buttonOK");
        player.WaitUntil([&] { return player.CanTap("buttonGuest"); }, "the login screen");
    }

    // The order of the members matters: options needs folder, the initialiser of player calls
    // StartServer, which uses options and server, and sql opens the database after the server has
    // started on it.
    test::ScratchFolder folder;
    server::ServerOptions options{.ports = {0, 0, 0}, .database = folder / "server.sqlite"};
    std::optional<server::Server> server;
    Player player{{.game = {.server = StartServer()}}};
    server::Sql sql{options.database};
};

TEST_F(Login, WithoutAServerOffersRetryAndOfflinePlay) {
    server.reset();
    player.Restart();
    // The server is still away, so this retry fails too, and the player is then offered the
    // offline game.
    player.TapWhenReady("buttonRetry");
    player.TapWhenReady("buttonPlayOffline");
    // Long enough for a late answer or another attempt to bring a dialog back over the offline
    // home.
    player.Wait(10);
    EXPECT_TRUE(player.Sees("OfflineView"));
    EXPECT_FALSE(player.Sees("NoInternetConnectionView") || player.Sees("LoadingPercentage"));

    player.Restart();
    player.Until("NoInternetConnectionView");
    StartServer();
    player.TapWhenReady("buttonRetry");
    AwaitLogin(player);
}

TEST_F(Login, PlayOfflineAfterTheMenuHasGoneOpensTheOfflineHomeInANewMenu) {
    server.reset();
    player.Restart();
    player.Until("NoInternetConnectionView");
    // The dialog is shared by every scene, so it can still be up when the menu under it has gone.
    GameManager::Instance->LoadScene(Constants::SCENE_TUTORIAL, {}, false);
    // An empty Instance means that the menu is gone, so the offline button has to bring up a new
    // one before it can show the offline home.
    player.WaitUntil([] { return !UIManager::Instance; }, "the menu to go");
    player.TapWhenReady("buttonPlayOffline");
    player.Until("OfflineView");
    EXPECT_TRUE(UIManager::Instance);
    EXPECT_FALSE(player.Sees("NoInternetConnectionView"));
}

TEST_F(Login, ALossRightAfterARetryIsSeenToo) {
    server.reset();
    player.Until("NoInternetConnectionView");
    EXPECT_EQ(UserHandler::Instance->lastOpenedScene, "UI");
    StartServer();
    player.TapWhenReady("buttonRetry");
    player.WaitUntil([] { return GameManager::Instance->isConnectedToInternet; }, "the connection");
    server.reset();
    // With polls 2 s apart, nothing may show after 3 s, and the dialog then has to come within 4 s
    // more.
    player.Wait(options.pollSeconds * 1.5);
    EXPECT_FALSE(player.Sees("NoInternetConnectionView"));
    player.Until("NoInternetConnectionView", options.pollSeconds * 2);
}

TEST_F(Login, APurchaseMadeWhileTheServerIsAwayIsKeptAndArrivesSoonAfterItIsBack) {
    using services::IAPManager;
    // Polls far apart, so that the game does not count the server as lost while it is away.
    options.pollSeconds = 30;
    // The new interval takes a new server, and the game is relaunched to log in to it.
    server.reset();
    StartServer();
    Relaunch(player);
    // What the start of a run shows behind the loading screen.
    player.UntilGone("ProcessView");
    const auto kept = [] { return IAPManager::Instance->gameObject.Get<services::PurchaseDelivery>()->Kept(); };
    const std::string guest = Data().playerData._id;
    const int gems = Record().gems;
    const int index = IAPManager::kFirstGemsIndex + 1;
    const int value = IAPManager::Instance->products[index].value;
    const auto isClosed = [&] {
        return sql.Value<int64_t>("SELECT count(*) FROM receipts WHERE is_granted = 1").value_or(0) == 1;
    };

    server.reset();
    player.App().store.autoAnswer = true;
    IAPManager::Instance->OnItemPurchase(index);
    player.Until("PopupSingleButton");
    EXPECT_EQ(player.TextOf("PopupSingleButton/textTitle"), "Purchase Kept");
    EXPECT_EQ(player.TextOf("PopupSingleButton/textMessage"),
              "The server cannot be reached just now. Your purchase is safe and will arrive as soon as the connection "
              "is back.");
    EXPECT_FALSE(player.Sees("ProcessView"));
    player.TapWhenReady("buttonOK");
    player.UntilGone("PopupSingleButton");
    // An ASSERT, because kept()[0] below needs the entry to exist.
    ASSERT_EQ(kept().size(), 1);
    EXPECT_EQ(kept()[0].account, guest);
    EXPECT_FALSE(kept()[0].isGranted);
    // Tried again while the server is away, without a word more to the player.
    player.Wait(8);
    EXPECT_FALSE(player.Sees("PopupSingleButton"));
    EXPECT_EQ(Record().gems, gems);

    StartServer();
    player.WaitUntil(
        [&] {
            // Four things finish at their own pace: the message, the emptied list of kept
            // purchases, the closed receipt and the stored record. Waiting for one would not vouch
            // for the others.
            return player.Reads("Purchase Success") && kept().empty() && isClosed() &&
                   StoredRecord().gems == gems + value;
        },
        "the grant, its save and its reports", 15);
    player.TapWhenReady("buttonOK");
    // Leaves time for a second grant, if one were to come: 20 gems and a product of 100 must end
    // at 120, not at 220.
    player.Wait(4);
    EXPECT_EQ(Record().gems, gems + value);
    EXPECT_EQ(StoredRecord().gems, gems + value);
    EXPECT_FALSE(player.Sees("PopupSingleButton"));
}

TEST_F(Login, APurchaseKeptWhileTheServerIsLostArrivesWithTheLoginOfTheRetry) {
    using services::IAPManager;
    const int coins = Record().coins;
    const int index = IAPManager::kFirstCoinsIndex;
    // The polls keep their default interval here, so the game does notice the loss, and the goods
    // come with the login that the retry starts.
    server.reset();
    player.App().store.autoAnswer = true;
    IAPManager::Instance->OnItemPurchase(index);
    player.WaitUntil([&] { return player.Reads("Purchase Kept"); }, "the purchase kept");
    player.TapWhenReady("buttonOK");
    player.Until("NoInternetConnectionView");

    StartServer();
    player.TapWhenReady("buttonRetry");
    player.WaitUntil([&] { return player.Reads("Purchase Success"); }, "the delivery", 15);
    player.TapWhenReady("buttonOK");
    player.WaitUntil([&] { return StoredRecord().coins == coins + IAPManager::Instance->products[index].value; },
                     "the save", 15);
    EXPECT_EQ(Record().coins, coins + IAPManager::Instance->products[index].value);
}

// Another device saves while this one's purchase waits: the save that holds the goods is refused, and they come again
// on the newer record, once.
TEST_F(Login, APurchaseKeptWhileAnotherDeviceSavedArrivesOnceOnTheNewerRecord) {
    using services::IAPManager;
    options.pollSeconds = 30;
    server.reset();
    StartServer();
    Relaunch(player);
    const auto kept = [] { return IAPManager::Instance->gameObject.Get<services::PurchaseDelivery>()->Kept(); };
    const int index = IAPManager::kFirstGemsIndex;
    const int value = IAPManager::Instance->products[index].value;
    server.reset();
    player.App().store.autoAnswer = true;
    IAPManager::Instance->OnItemPurchase(index);
    player.WaitUntil([&] { return player.Reads("Purchase Kept"); }, "the purchase kept");
    player.TapWhenReady("buttonOK");

    // Read as raw fields, so that those not touched here go back as they were. Coins fall by 30
    // and gems rise by 7: 1500 and 20 would become 1470 and 27.
    auto record = base::FromJson<std::map<std::string, base::RawJson>>(Stored());
    const int coins = base::FromJson<int>(record.at("coins").text) - 30;
    const int gems = base::FromJson<int>(record.at("gems").text) + 7;
    record["coins"].text = base::ToJson(coins);
    record["gems"].text = base::ToJson(gems);
    Store(base::ToJson(record));
    // Makes the stored record belong to another login, which is why the next save from this device
    // is refused.
    sql.Execute("UPDATE player_data SET login_id = 'another-device', sequence = 1");

    StartServer();
    const auto isDelivered = [&] {
        return kept().empty() && StoredRecord().gems == gems + value && Record().gems == gems + value;
    };
    // Whatever the device shows on the way, the newer record and the goods on it.
    player.WaitUntil(
        [&] {
            if (player.CanTap("buttonOK")) player.Tap("buttonOK");
            return isDelivered();
        },
        "the goods on the newer record", 30);
    player.Wait(4);
    EXPECT_TRUE(isDelivered()) << "granted once";
    // The coins show which record the goods came on: this device's older one would have put the 30
    // back.
    EXPECT_EQ(StoredRecord().coins, coins);
    EXPECT_EQ(sql.Value<int64_t>("SELECT count(*) FROM receipts WHERE is_granted = 1"), 1);
}

TEST_F(Login, AFailedLoginOrReadLeavesTheRecordAlone) {
    UserHandler::Instance->UpdateCoinsAndGemsData(777, 0, true);
    player.Wait(1);
    const std::string stored = Stored();
    const struct {
        server::Statement breakIt, mendIt;
    } breakages[] = {{"ALTER TABLE players RENAME TO away", "ALTER TABLE away RENAME TO players"},
                     {"ALTER TABLE player_data RENAME TO away", "ALTER TABLE away RENAME TO player_data"}};
    // The first pair breaks the table of the players, the second that of their records, so the
    // login fails at two different points.
    for (const auto& [breakIt, mendIt] : breakages) {
        sql.Execute(breakIt);
        player.Restart();
        ExpectLoginError();
        sql.Execute(mendIt);
        // With the table back, a save could go through, but the game must hold it back because it
        // never got the record. Otherwise values that are not the player's would replace the
        // stored ones.
        UserHandler::Instance->SaveZarideData();
        player.Wait(1);
        EXPECT_EQ(Stored(), stored);
    }
    LogInAsGuest(player);
    EXPECT_EQ(Record().coins, 1500 + 777);
}

TEST_F(Login, AnUnreadableRecordIsNeverReplaced) {
    // Broken off, a list instead of an object, a word for a number, a word for a nested part. Each
    // time the login has to fail and the stored text must stay the same to the letter.
    for (const char* record : {"{\"coins\": 9", "[]", R"({"coins": "many"})", R"({"inventoryData": "bad"})"}) {
        Store(record);
        Data().InventoryString = "";
        player.Restart();
        ExpectLoginError();
        EXPECT_EQ(Stored(), record);
    }
}

TEST_F(Login, AnUnacceptedStoreVersionForcesTheUpdate) {
    options.storeVersion = "9.9.9";
    // The option takes effect with a new server, so that is started before the game is.
    StartServer();
    player.Restart();
    player.Until("PopupSingleButton");
    EXPECT_EQ(player.TextOf("PopupSingleButton/textTitle"), "Update App");
    player.TapWhenReady("buttonOK");
    EXPECT_TRUE(player.App().device.WantsToQuit());
    EXPECT_EQ(Data().playerData._id, "");
}

TEST_F(Login, ReportsTheNewPlayerAndItsLoginToTheServer) {
    const auto reports = [&] { return sql.Rows<std::string, std::string>("SELECT kind, fields FROM reports"); };
    player.WaitUntil([&] { return reports().size() >= 2; }, "the reports");
    const auto fromThisPlayer = testing::HasSubstr(fmt::format(R"("account":"{}")", Data().playerData._id));
    // Exactly these two reports, in either order; a second login report would fail the match.
    EXPECT_THAT(reports(), testing::UnorderedElementsAre(testing::FieldsAre("roleReg", fromThisPlayer),
                                                         testing::FieldsAre("roleLogin", fromThisPlayer)));
}

TEST_F(Login, UsesASoundCacheAndFetchesABadOneAgain) {
    const std::string fetched = Data().ServerData;
    // The changed name exists in the cache alone, so seeing it proves that the cache was used.
    Data().ServerData = base::ReplaceAll(fetched, "Peacock Court", "Cached Court");
    Relaunch(player);
    EXPECT_EQ(RoomManager::Instance->rooms[0]->roomName, "Cached Court");

    // One copy has a section under a wrong name, the other breaks off after 999 characters. Both
    // must be replaced by the fetched text.
    for (const std::string& damaged : {base::ReplaceAll(fetched, "pucksData", "lostData"), fetched.substr(0, 999)}) {
        Data().ServerData = damaged;
        Relaunch(player);
        EXPECT_EQ(Data().ServerData.Get(), fetched);
    }
}

TEST_F(Login, CountsTheDaysSinceTheLastSave) {
    SelectRoom(0);
    UserHandler::Instance->AddGameDataToVavaduZozudud(false);
    Relaunch(player, 2 * kDay);
    // One game on the first day, then two days without: 1, 0, 0. Eight days more would make eleven
    // entries, of which the newest five stay, so the 1 is gone. activeDays comes to 3 for the
    // three days with a login.
    EXPECT_THAT(StoredRecord().gamesPerDay, ElementsAre(1, 0, 0));
    Relaunch(player, 8 * kDay);
    EXPECT_THAT(StoredRecord().gamesPerDay, ElementsAre(0, 0, 0, 0, 0));
    EXPECT_EQ(StoredRecord().activeDays, 3);
}

TEST_F(Login, BooksResultsIntoTheRecord) {
    const RoomModel& room = SelectRoom(1);
    // Eleven results, so the list of ten drops the first L. W comes 3 + 2 = 5 times, the last
    // streak is 2 and the best 3. Coins come from the 5 wins, experience from all 11 games.
    for (const char result : std::string_view("LWWWLLLLLWW"))
        UserHandler::Instance->AddGameDataToVavaduZozudud(result == 'W');
    player.Wait(1);
    const ZaridePlayerData record = StoredRecord();
    EXPECT_THAT(record.lastPlayedGames, ElementsAre(1, 1, 1, 0, 0, 0, 0, 0, 1, 1));
    EXPECT_EQ(std::tuple(record.history.size(), record.totalWin, record.currentWinStreak, record.bestWinStreak),
              std::tuple(11, 5, 2, 3));
    EXPECT_EQ(record.coins, 1500 + 5 * room.winCoins);
    EXPECT_EQ(record.totalxp, 5 * room.winXP + 6 * room.loseXP);
    EXPECT_EQ(Data().PackStates.Get(), "01");
}

TEST_F(Login, BooksANotedResultExactlyOnce) {
    // Each result is merely noted when the game restarts, and the next login books it: three
    // notes, three entries.
    for (const auto& [roomId, isWin] : {std::pair(0, true), {0, false}, {3, false}}) {
        SelectRoom(roomId);
        UserHandler::Instance->NoteResult(isWin);
        Relaunch(player);
    }
    EXPECT_THAT(StoredRecord().history, ElementsAre(1, 0, 0));

    // The save reaches the server, but the game ends before it hears so.
    SelectRoom(0);
    UserHandler::Instance->AddGameDataToVavaduZozudud(true);
    // The login after this save must not book the same win again: four entries, not five.
    Relaunch(player);
    EXPECT_THAT(Record().history, ElementsAre(1, 0, 0, 1));

    // Neither the match's save nor that of the next login gets through.
    sql.Execute("CREATE TRIGGER refuse BEFORE UPDATE ON player_data BEGIN SELECT RAISE(ABORT, 'full'); END");
    UserHandler::Instance->OnAddGameData(true, 2);
    player.Restart();
    ExpectLoginError();
    // With saving possible again, the login books the win that was held up, and the relaunch after
    // it must not add it a second time: five entries.
    sql.Execute("DROP TRIGGER refuse");
    LogInAsGuest(player);
    Relaunch(player);
    EXPECT_THAT(StoredRecord().history, ElementsAre(1, 0, 0, 1, 1));
}

}  // namespace
}  // namespace game::core
