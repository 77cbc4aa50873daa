/*
 * Follows a purchase from the store's sheet through redemption, grant, save and reports, and
 * breaks that path at different points to see that the goods and the reports still arrive exactly
 * once. The game keeps a receipt under the preference "UnsavedPurchases" until everything owed for
 * it is done, and much of what follows reads or plants those receipts. Results are checked in the
 * player's record, in the telemetry file and directly in the database of the server that runs
 * inside the game. Faults are made by renaming database tables, by standing in front of the
 * backend or the network, or by killing the game. After a restart the game's objects are new ones,
 * so the helpers look them up at each call.
 */
#include <fstream>
#include <map>

#include <gmock/gmock.h>

#include "app/Application.h"
#include "engine/math/Random.h"
#include "game/challenge/luckyshot/SkillShotManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/views/CommonUIManager.h"
#include "game/core/views/ProcessView.h"
#include "game/economy/catalogue/StrikerAndPucksManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/services/backend/ServerContants.h"
#include "game/services/backend/VavaduZozududManager.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/PurchaseDelivery.h"
#include "player/MenuPlay.h"
#include "player/Player.h"
#include "server/storage/Sql.h"

namespace game::services {
namespace {

core::ZaridePlayerData& Record() {
    return core::DataManager::Instance->zaridePlayerData;
}

IAPManager& Store() {
    return *IAPManager::Instance;
}

// The receipts belong to the PurchaseDelivery component on the store manager's own object, so this
// needs a running game with a store.
std::vector<KeptReceipt> Kept() {
    return IAPManager::Instance->gameObject.Get<PurchaseDelivery>()->Kept();
}

/// Paid for, and not yet saved or not yet reported.
bool HasUnsavedPurchases() {
    return !Kept().empty();
}

// Refers to the live player data, which changes with the account. Tests that compare accounts copy
// it into a string first.
const std::string& Account() {
    return core::DataManager::Instance->playerData._id;
}

/// A receipt as older builds kept it.
struct OlderKeptReceipt {
    // Has neither the account nor the progress flags of KeptReceipt, so its JSON lacks those
    // fields.
    std::string receipt;
    std::string productId;
};
// The description gives the JSON functions the member names; a member left out of this list would
// be missing from the JSON.
BOOST_DESCRIBE_STRUCT(OlderKeptReceipt, (), (receipt, productId))

void KeepReceipts(const std::vector<KeptReceipt>& receipts) {
    // Writes the stored preference directly. The tests restart the game afterwards, so that the
    // next login finds these receipts.
    core::Preference<std::string>("UnsavedPurchases") = base::ToJson(receipts);
}

/// The database of the server inside the game.
std::string DatabaseOf(const support::Player& player) {
    return player.App().server.StateFolder() + "/server.sqlite";
}

/// The transactions that the server has seen redeemed.
std::vector<std::string> Transactions(const support::Player& player) {
    // A second connection to the file that the running server uses, so the rows are seen as the
    // server has stored them.
    server::Sql sql{DatabaseOf(player)};
    std::vector<std::string> ids;
    for (auto& [id] : sql.Rows<std::string>("SELECT transaction_id FROM receipts")) ids.push_back(std::move(id));
    return ids;
}

struct TelemetryLine {
    std::string kind;
    std::string name;
    std::map<std::string, std::string> parameters;
};
BOOST_DESCRIBE_STRUCT(TelemetryLine, (), (kind, name, parameters))

/// The price in every copy of a transaction's four reports that has arrived: the payment record and "af_purchase" in
/// the telemetry file, the payment relay and the payment report on the publisher's server.
struct Reports {
    // One price per copy, so an empty list means a report that has not arrived and two entries
    // mean one sent twice.
    std::vector<std::string> payment, attribution, relay, paymentReport;
};

Reports ReportsOf(const support::Player& player, const std::string& transactionId) {
    using Fields = std::map<std::string, std::string>;
    // A missing field reads as an empty text, so a report without an order id simply matches no
    // transaction instead of failing the test.
    const auto valueOf = [](const Fields& fields, const std::string& key) {
        const auto found = fields.find(key);
        return found == fields.end() ? std::string() : found->second;
    };
    Reports reports;
    std::ifstream file(player.App().profileFolder + "/telemetry.jsonl");
    for (std::string text; std::getline(file, text);) {
        // A line that does not parse, such as one not yet written to its end, is skipped.
        const auto line = base::TryFromJson<TelemetryLine>(text);
        if (!line) continue;
        if (line->kind == "payment" && valueOf(line->parameters, "transactionId") == transactionId) {
            reports.payment.push_back(valueOf(line->parameters, "price"));
        }
        if (line->name == "af_purchase" && valueOf(line->parameters, "af_order_id") == transactionId) {
            reports.attribution.push_back(valueOf(line->parameters, "af_price"));
        }
    }
    server::Sql sql{DatabaseOf(player)};
    for (const auto& [kind, text] : sql.Rows<std::string, std::string>("SELECT kind, fields FROM reports")) {
        const auto fields = base::FromJson<Fields>(text);
        // The four reports name the order and the price differently: this one carries order_id and
        // money, the next pay_orderid and pay_money.
        if (kind == "recharge_relay" && valueOf(fields, "order_id") == transactionId) {
            reports.relay.push_back(valueOf(fields, "money"));
        }
        if (kind == "rolePayRecharge" && valueOf(fields, "pay_orderid") == transactionId) {
            reports.paymentReport.push_back(valueOf(fields, "pay_money"));
        }
    }
    return reports;
}

/// The only purchase that the server has seen was reported exactly once in each of the four ways, at this price.
void ExpectReportedOnce(const support::Player& player, const std::string& price) {
    const std::vector<std::string> transactions = Transactions(player);
    // Ends this helper only; the test that called it goes on, already marked as failed.
    ASSERT_EQ(transactions.size(), 1);
    const Reports reports = ReportsOf(player, transactions.front());
    // Matches a list with exactly this one price, so a missing report, a second copy and a wrong
    // price all fail.
    const auto once = testing::ElementsAre(price);
    EXPECT_THAT(reports.payment, once);
    EXPECT_THAT(reports.attribution, once);
    EXPECT_THAT(reports.relay, once);
    EXPECT_THAT(reports.paymentReport, once);
}

// Formatting a float gives the shortest digits that identify it, so 2.99F becomes "2.99". Widened
// to double first, it would bring the rounding digits along and no longer match the reports.
std::string PriceText(float dollars) {
    return fmt::format("{}", dollars);
}

/// The game's backend, except that the answers to redemptions, and to saves when asked, wait until the test hands them
/// on. The requests themselves go at once, for whoever is signed in when they are made.
class HeldRedemptions final : public engine::Backend {
public:
    /// Puts itself in front of the backend of the player's game, for as long as that game runs.
    explicit HeldRedemptions(const support::Player& player)
        : player(player), inner(*static_cast<Backend*>(World().FindService(typeid(Backend)))) {
        // The initialiser of inner has already looked up the backend in place; after this line the
        // same lookup would find this object.
        World().Provide<Backend>(*this);
    }
    // Steps back only where it is still in front. After a restart the world is a new one with a
    // backend of its own, and putting inner there would hand it the backend of the run that ended.
    ~HeldRedemptions() override {
        if (World().FindService(typeid(Backend)) == this) World().Provide<Backend>(inner);
    }

    void Connect(std::string gameToken) override { inner.Connect(std::move(gameToken)); }
    void LoginWithDevice(const DeviceLogin& device, Answer<Login> answer) override {
        inner.LoginWithDevice(device, std::move(answer));
    }
    void LoginWithSocialToken(std::string accessToken, Answer<Login> answer) override {
        inner.LoginWithSocialToken(std::move(accessToken), std::move(answer));
    }
    void LinkSocialAccount(std::string accessToken, Answer<SocialIdentity> answer) override {
        inner.LinkSocialAccount(std::move(accessToken), std::move(answer));
    }
    void UnlinkDevice(const DeviceLogin& device, Answer<> answer) override {
        inner.UnlinkDevice(device, std::move(answer));
    }
    void GetPlayerDetails(Answer<PlayerDetails> answer) override { inner.GetPlayerDetails(std::move(answer)); }
    void SetDisplayName(std::string name, Answer<PlayerDetails> answer) override {
        inner.SetDisplayName(std::move(name), std::move(answer));
    }
    void QueryCollection(std::string name, Answer<Documents> answer) override {
        inner.QueryCollection(std::move(name), std::move(answer));
    }
    void GetCatalogueMetadata(std::string key, Answer<Documents> answer) override {
        inner.GetCatalogueMetadata(std::move(key), std::move(answer));
    }
    void GetAttachment(std::string key, Answer<std::string> answer) override {
        inner.GetAttachment(std::move(key), std::move(answer));
    }
    void SetPlayerData(Save save, Answer<> answer) override {
        // Saves pass straight through unless the test asks otherwise, so most tests hold
        // redemptions alone.
        if (!holdsSaves) return inner.SetPlayerData(std::move(save), std::move(answer));
        inner.SetPlayerData(std::move(save), Hold(std::move(answer)));
    }
    void RedeemReceipt(std::string receipt, Answer<> answer) override {
        // The request leaves at once and the server redeems the receipt; what waits is the news of
        // it.
        inner.RedeemReceipt(std::move(receipt), Hold(std::move(answer)));
    }
    void ListFriends(Answer<std::vector<Friend>> answer) override { inner.ListFriends(std::move(answer)); }
    void ListFriendEntries(std::string key, Answer<std::vector<FriendEntry>> answer) override {
        inner.ListFriendEntries(std::move(key), std::move(answer));
    }
    void GetFriendAttachment(std::string playerId, std::string key, Answer<std::string> answer) override {
        inner.GetFriendAttachment(std::move(playerId), std::move(key), std::move(answer));
    }
    std::optional<std::string> FindConfigurationFault(std::string_view document) const override {
        return inner.FindConfigurationFault(document);
    }

    /// Hands the held answers to the game, in the order they came.
    void Release() {
        // The list is emptied before the answers are posted. Acting on an answer may lead to
        // another request, and its answer then lands in the new list and waits for the next
        // Release.
        for (auto& success : std::exchange(held, {})) World().Post(std::move(success));
    }

    /// Saves are held too.
    bool holdsSaves = false;
    /// The successful redemptions, and saves, not yet heard of by the game.
    std::vector<std::function<void()>> held;

private:
    engine::World& World() const { return player.App().world; }
    // Wraps the success so that it is stored in place of being called, and leaves the failure as
    // it is, so errors reach the game without delay. The wrapper refers to this object, which must
    // therefore still exist when the answer comes.
    Answer<> Hold(Answer<> answer) {
        return {[this, success = answer.success] { held.push_back(success); }, answer.failure};
    }

    // Has to be declared before inner, whose initialiser calls World() and so already reads this
    // reference.
    const support::Player& player;
    Backend& inner;
};

class Purchases : public testing::Test {
protected:
    explicit Purchases(std::vector<std::string> failing = {})
        : player({.game = {.failingStandIns = std::move(failing)}}) {
        support::SkipFirstTimeGuidance();
        player.TapWhenReady("buttonGuest");
        AwaitMenu();
    }

    void AwaitMenu() {
        player.Until("HomeView");
        player.UntilGone("LoadingPercentage");
        player.Wait(1.2);
    }

    void Buy(int index) {
        // The store then pays by itself, without a sheet to tap. It is set at each purchase, as a
        // restart may lie between two of them.
        player.App().store.autoAnswer = true;
        Store().OnItemPurchase(index);
    }

    // Also closes the message and waits until it is gone, so that a second success message cannot
    // be confused with the first.
    void AwaitSuccess() {
        player.WaitUntil([this] { return player.Reads("Purchase Success"); }, "the success message");
        player.TapWhenReady("buttonOK");
        player.UntilGone("PopupSingleButton");
    }

    void ExpectRefusal() {
        player.Until("PopupSingleButton");
        EXPECT_EQ(player.TextOf("PopupSingleButton/textTitle"), "Server Error");
        EXPECT_EQ(player.TextOf("PopupSingleButton/textMessage"), "Something went wrong");
        player.TapWhenReady("buttonOK");
        player.UntilGone("PopupSingleButton");
    }

    /// Signs out, and in again as the device's guest.
    void SignInAsGuest() {
        // The offer shown at the start of a run would lie over the settings button and keep the
        // tap from it.
        support::CloseStartOfRunOffer(player);
        player.TapWhenReady("buttonSettings");
        player.TapWhenReady("buttonLogout");
        player.TapWhenReady("buttonGuest");
        AwaitMenu();
    }

    support::Player player;
};

TEST_F(Purchases, GemsArePaidForOnTheSheetAndSavedAndACancelChangesNothing) {
    const int before = Record().gems;
    // A copy, because the store manager that holds the product is gone after the restart below.
    const ProductData pack = Store().products[IAPManager::kFirstGemsIndex];

    Store().OnItemPurchase(IAPManager::kFirstGemsIndex);
    EXPECT_TRUE(player.Reads("Processing..."));
    player.Until("TestStoreSheet");
    EXPECT_TRUE(player.Reads("Test store: no money is charged"));
    EXPECT_TRUE(player.Reads("$0.99"));
    player.TapWhenReady("buttonBuy");
    player.WaitUntil([this] { return player.Reads("Purchase Success"); }, "the success message");
    EXPECT_FALSE(player.Sees("ProcessView"));
    EXPECT_EQ(Record().gems, before + pack.value);
    player.TapWhenReady("buttonOK");

    // The same pack again, this time cancelled: the overlay must go and the balance must keep the
    // one pack bought before.
    Store().OnItemPurchase(IAPManager::kFirstGemsIndex);
    player.TapWhenReady("buttonCancel");
    player.UntilGone("ProcessView");
    EXPECT_EQ(Record().gems, before + pack.value);

    // Killed before this point, the game would deliver from the kept receipt at the next login.
    // Here the gems must come from the saved record.
    player.WaitUntil([] { return !HasUnsavedPurchases(); }, "the save");
    player.KillAndRestart();
    AwaitMenu();
    EXPECT_EQ(Record().gems, before + pack.value);
}

/// Where the game is stopped on the way from the payment to the saved goods.
enum class Moment { BeforeTheGameHears, BeforeTheRedemption, BeforeTheSave, AfterTheSave };

/// A coin pack, and the starter pack, whose striker is in the inventory text before the save that holds its coins.
constexpr std::array kKilledProducts{IAPManager::kFirstCoinsIndex + 2, IAPManager::kStarterPackIndex};

// Runs once for each moment with each product, which makes eight tests from four moments and two
// products.
class KilledPurchases : public Purchases, public testing::WithParamInterface<std::tuple<Moment, int>> {};

TEST_P(KilledPurchases, DeliverTheGoodsOnceAtTheNextLogin) {
    const auto [moment, index] = GetParam();
    const bool isStarterPack = index == IAPManager::kStarterPackIndex;
    const int before = Record().coins;
    // The expected amounts are read before the purchase, so they do not depend on what the next
    // run loads.
    const int value = isStarterPack ? Store().starterPack.coins : Store().products[index].value;
    const int striker = Store().starterPack.strikerId;
    const int unlockCards =
        economy::StrikerAndPucksManager::Instance->strikerData.GetUpgradeInfo(economy::RarityType::EPIC)
            .numberOfRequiredCardsToUnlockStriker;
    player.App().store.autoAnswer = true;
    // Set for the first moment only: the store leaves the payment open, and the stopped run has
    // not heard of it.
    player.App().store.faults.keepsPurchasesOpen = moment == Moment::BeforeTheGameHears;

    Store().OnItemPurchase(index);
    switch (moment) {
        case Moment::BeforeTheGameHears:
        // Both early moments stop after the same two steps; what tells them apart is the store
        // fault set above.
        case Moment::BeforeTheRedemption: player.Step(2); break;
        case Moment::BeforeTheSave:
            // The coins are in the record in memory at this point, and stopping here loses them
            // unless the receipt brings them back.
            player.WaitUntil([&] { return Record().coins == before + value; }, "the grant");
            break;
        case Moment::AfterTheSave:
            // An empty receipt list alone would not do, since it is also empty before the payment
            // arrives. With the coins granted as well, it means that the purchase is finished.
            player.WaitUntil([&] { return Record().coins == before + value && !HasUnsavedPurchases(); }, "the save");
            break;
    }
    player.KillAndRestart();
    AwaitMenu();

    // The balance must be above zero too, because receipts alone may look settled before the
    // player's record has loaded.
    player.WaitUntil([] { return !HasUnsavedPurchases() && Record().coins > 0; }, "the delivery", 20);
    // Leaves time for a second, unwanted delivery to show itself before the goods are counted.
    player.Wait(2);
    const auto expectGoodsOnce = [&] {
        EXPECT_EQ(Record().coins, before + value);
        if (!isStarterPack) return;
        const auto owned = economy::InventoryManager::Instance->FindStriker(striker);
        ASSERT_TRUE(owned);
        // Counting the cards reveals a double grant that finding the striker would not: if
        // unlocking takes 10 cards, a second delivery would leave 20.
        EXPECT_EQ(owned->totalStrikerCards, unlockCards);
    };
    expectGoodsOnce();
    const std::string price =
        PriceText(isStarterPack ? Store().starterPack.defaultPrice : Store().products[index].defaultPrice);
    ExpectReportedOnce(player, price);
    // One more login, with nothing owed any longer, must change neither the goods nor the reports.
    player.Restart();
    AwaitMenu();
    expectGoodsOnce();
    ExpectReportedOnce(player, price);
}

// The names must stay in the order of Moment, whose value is the index: BeforeTheSave is 2, so
// with the starter pack the test is called BeforeTheSaveStarterPack.
std::string NameOf(const testing::TestParamInfo<std::tuple<Moment, int>>& info) {
    constexpr std::array names{"BeforeTheGameHears", "BeforeTheRedemption", "BeforeTheSave", "AfterTheSave"};
    const auto [moment, index] = info.param;
    return std::string(names.at(static_cast<size_t>(moment))) +
           (index == IAPManager::kStarterPackIndex ? "StarterPack" : "Coins");
}

INSTANTIATE_TEST_SUITE_P(Store, KilledPurchases,
                         testing::Combine(testing::Values(Moment::BeforeTheGameHears, Moment::BeforeTheRedemption,
                                                          Moment::BeforeTheSave, Moment::AfterTheSave),
                                          testing::ValuesIn(kKilledProducts)),
                         NameOf);

TEST_F(Purchases, APurchaseWhoseSaveFailedIsGrantedOnceAndReportedOnceAfterTheNextLogin) {
    const int index = IAPManager::kFirstCoinsIndex + 1;
    const ProductData pack = Store().products[index];
    const int before = Record().coins;
    server::Sql sql{DatabaseOf(player)};
    // Without its table the server cannot store a player's record, while receipts, which have a
    // table of their own, can still be redeemed.
    sql.Execute("ALTER TABLE player_data RENAME TO away");

    Buy(index);
    player.WaitUntil(
        [] {
            // Waits for the state in between: the goods are granted in memory and the telemetry is
            // written, but the save has not succeeded.
            const auto kept = Kept();
            return kept.size() == 1 && kept[0].isGranted && kept[0].isLogged;
        },
        "the grant and its events");
    EXPECT_EQ(Record().coins, before + pack.value);
    player.Wait(1);
    // Looked at a second later, so that a save wrongly counted as done would have been noted by
    // now.
    EXPECT_FALSE(Kept().at(0).isSaved);
    // The requests wait for the save.
    const Reports reports = ReportsOf(player, PurchaseDelivery::TransactionIdOf(Kept().at(0).receipt));
    EXPECT_THAT(reports.payment, testing::ElementsAre(PriceText(pack.defaultPrice)));
    EXPECT_TRUE(reports.relay.empty() && reports.paymentReport.empty());
    // The table returns before the kill, so the next login finds the record from before the
    // purchase. The pack is granted on that one, which leaves it counted once.
    sql.Execute("ALTER TABLE away RENAME TO player_data");
    player.KillAndRestart();
    AwaitMenu();

    player.WaitUntil([] { return !HasUnsavedPurchases() && Record().coins > 0; }, "the delivery", 20);
    EXPECT_EQ(Record().coins, before + pack.value);
    ExpectReportedOnce(player, PriceText(pack.defaultPrice));
}

TEST_F(Purchases, TwoPurchasesAfterTheSameSeedBothArrive) {
    const int index = IAPManager::kFirstCoinsIndex;
    const int before = Record().coins;
    // Both passes seed the generator alike, so a transaction id drawn from it would come out the
    // same twice and the second payment would look like one already redeemed.
    for (int purchase = 0; purchase < 2; ++purchase) {
        // As every match search does.
        engine::Random::Seed(7);
        Buy(index);
        AwaitSuccess();
        player.WaitUntil([] { return !HasUnsavedPurchases(); }, "the save");
    }
    EXPECT_EQ(Record().coins, before + 2 * Store().products[index].value);
    // Two rows show that the server took the payments for different transactions.
    EXPECT_EQ(Transactions(player).size(), 2);
    player.Restart();
    AwaitMenu();
    EXPECT_EQ(Record().coins, before + 2 * Store().products[index].value);
}

TEST_F(Purchases, TheStarterPacksFourReportsCarryItsOwnPrice) {
    // The pack's price exists in two places. Making them differ shows which one the reports use,
    // as with equal prices either would pass.
    Store().products[IAPManager::kStarterPackIndex].defaultPrice = 4.99F;
    Store().starterPack.defaultPrice = 2.99F;
    Buy(IAPManager::kStarterPackIndex);
    AwaitSuccess();
    player.WaitUntil([] { return !HasUnsavedPurchases(); }, "the save and the reports");
    ExpectReportedOnce(player, "2.99");
}

/// The game's requests, except that the payment relay and the payment report get `answer` and are not recorded.
class LostPaymentReports final : public engine::Http {
public:
    LostPaymentReports(engine::World& world, engine::HttpReply answer)
        : world(world), inner(*static_cast<Http*>(world.FindService(typeid(Http)))), answer(std::move(answer)) {
        // From here on requests come through this object, and inner, found just before, still
        // leads to the real network.
        world.Provide<Http>(*this);
    }
    // Gives the place back only if this object still holds it, so that a service provided since is
    // not replaced.
    ~LostPaymentReports() override {
        if (world.FindService(typeid(Http)) == this) world.Provide<Http>(inner);
    }

    void Get(ServerPath path, const Fields& query, std::chrono::milliseconds timeout, Callback done) override {
        if (IsLost(path)) return Lose(std::move(done));
        inner.Get(path, query, timeout, std::move(done));
    }
    void PostForm(ServerPath path, const Fields& form, Callback done) override {
        if (IsLost(path)) return Lose(std::move(done));
        inner.PostForm(path, form, std::move(done));
    }
    void DownloadImage(std::string_view url, std::function<void(const std::string&)> done) override {
        inner.DownloadImage(url, std::move(done));
    }

    // Counts the requests turned away, so that a test can wait until both reports have been tried.
    int lost = 0;

private:
    static bool IsLost(const ServerPath& path) {
        return path.path == ServerContants::kPaymentRelay.path || path.path == ServerContants::kPaymentReport.path;
    }
    void Lose(Callback done) {
        ++lost;
        // Posted to the world and not called here, so the answer arrives after the request has
        // returned, as one from a network would.
        world.Post(std::bind_front(std::move(done), answer));
    }

    engine::World& world;
    Http& inner;
    engine::HttpReply answer;
};

/// What a report may meet on its way that leaves it unrecorded.
struct LostReport {
    // Also becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    engine::HttpReply answer;
};

const LostReport kLostReports[] = {
    {"NeverReachedTheServer", {.error = "The network is down"}},
    {"TurnedAwayForNow",
     {.status = 429, .text = R"({"code":1007,"description":"Too many reports; try again later"})", .error = "429"}},
    {"MetAServerFault", {.status = 503, .text = "Service Unavailable", .error = "503"}},
};

// GoogleTest finds this function by the argument's type and then prints the case by its name in
// place of its raw bytes.
void PrintTo(const LostReport& lost, std::ostream* out) {
    *out << lost.name;
}

class LostPaymentReport : public Purchases, public testing::WithParamInterface<LostReport> {};

TEST_P(LostPaymentReport, GoesAtTheNextLogin) {
    const int index = IAPManager::kFirstCoinsIndex;
    const ProductData pack = Store().products[index];
    {
        // Lives in a block of its own, so that the real network is back in place before the
        // restart.
        LostPaymentReports network(player.App().world, GetParam().answer);
        Buy(index);
        AwaitSuccess();
        // One loss each for the relay and the payment report. A repeated attempt may raise the
        // count further, hence at least two.
        player.WaitUntil([&network] { return network.lost >= 2; }, "the relay and the payment report");
        player.Wait(1);
        // The goods are saved; the receipt stays for what never arrived.
        ASSERT_EQ(Kept().size(), 1u);
        EXPECT_TRUE(Kept()[0].isSaved);
        // The kept receipt gives the transaction id, under which neither of the two lost reports
        // may be found on the server.
        const Reports reports = ReportsOf(player, PurchaseDelivery::TransactionIdOf(Kept()[0].receipt));
        EXPECT_TRUE(reports.relay.empty() && reports.paymentReport.empty());
    }
    player.Restart();
    AwaitMenu();
    player.WaitUntil([] { return !HasUnsavedPurchases(); }, "the reports", 20);
    // The payment record and "af_purchase" went out in the first run, so this also shows that the
    // next login did not write them again.
    ExpectReportedOnce(player, PriceText(pack.defaultPrice));
}

INSTANTIATE_TEST_SUITE_P(Store, LostPaymentReport, testing::ValuesIn(kLostReports),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Purchases, ARefusedRedemptionShowsTheFailureAndKeepsTheReceiptForThatAccountAlone) {
    const std::string guest = Account();
    const int index = IAPManager::kFirstCoinsIndex;
    const int before = Record().coins;
    server::Sql sql{DatabaseOf(player)};
    // With the receipts table away the server cannot redeem, so the purchase fails after the
    // payment was made.
    sql.Execute("ALTER TABLE receipts RENAME TO away");

    Buy(index);
    ExpectRefusal();
    EXPECT_EQ(Record().coins, before);
    ASSERT_EQ(Kept().size(), 1);
    // The account stored with the receipt is what later keeps other accounts on the device from
    // redeeming it.
    EXPECT_EQ(Kept()[0].account, guest);
    // Tried again at the account's next login.
    player.Restart();
    AwaitMenu();
    ExpectRefusal();
    EXPECT_EQ(Kept().size(), 1);

    // Another account on the device neither hears of it nor redeems it, though the server would now take it.
    sql.Execute("ALTER TABLE away RENAME TO receipts");
    // With an Apple user set, the restart signs in to another account; the check of Account()
    // below makes sure that it did.
    core::DataManager::Instance->AppleUserId = "apple-asha";
    player.Restart();
    AwaitMenu();
    ASSERT_NE(Account(), guest);
    const int theirs = Record().coins;
    player.Wait(3);
    EXPECT_FALSE(player.Sees("PopupSingleButton"));
    // The table is back and a redemption would succeed, so an empty list shows that none was
    // tried.
    EXPECT_TRUE(Transactions(player).empty());
    EXPECT_EQ(Kept().size(), 1);
    EXPECT_EQ(Record().coins, theirs);

    // Back on the account that paid, the receipt is redeemed without a new purchase, and the coins
    // are counted from the balance before it.
    SignInAsGuest();
    ASSERT_EQ(Account(), guest);
    AwaitSuccess();
    player.WaitUntil([] { return !HasUnsavedPurchases(); }, "the save");
    EXPECT_EQ(Record().coins, before + Store().products[index].value);
}

TEST_F(Purchases, ARefusalAtLoginIsShownUnlessTheRecordHoldsTheGoods) {
    const std::string guest = Account();
    const int coins = Record().coins;
    server::Sql sql{DatabaseOf(player)};
    // The third case names this player as the owner of its receipt, so the account is added first.
    sql.Execute("INSERT INTO players VALUES ('someone-else', 'Someone', 0)");
    // What decides is whose the transaction is and whether this receipt was already granted. Own,
    // closed and granted means the goods are in the record: dropped in silence. Own and closed but
    // not granted is shown and kept. Another account's is shown once and dropped.
    const struct {
        std::string_view what;
        /// The server's row: whose the transaction is, and whether a save has closed it.
        std::string owner;
        bool isClosed;
        bool isGrantedHere;
        bool isShown;
        bool isKept;
    } cases[] = {
        {"the goods of this very payment were saved before the run ended", guest, true, true, false, false},
        {"the account saved another payment under the same transaction", guest, true, false, true, true},
        {"another account took the transaction, so it can never be redeemed", "someone-else", false, false, true,
         false},
    };
    int number = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const std::string id = fmt::format("T-refused-{}", ++number);
        // Doubled braces stand for single ones in a format string, so the first case gives
        // {"TransactionID": "T-refused-1"}.
        const std::string receipt = fmt::format(R"({{"TransactionID": "{}"}})", id);
        sql.Execute("INSERT INTO receipts VALUES (?, ?, 0, ?)", id, each.owner, each.isClosed ? 1 : 0);
        // The telemetry and both requests are marked as done, so the outcome depends on the
        // redemption alone.
        KeepReceipts({{.receipt = receipt,
                       .productId = Store().products[IAPManager::kFirstGemsIndex].productId,
                       .account = guest,
                       .isGranted = each.isGrantedHere,
                       .isLogged = true,
                       .isRelayed = true,
                       .isReported = true}});
        player.Restart();
        AwaitMenu();
        if (each.isShown) ExpectRefusal();
        player.Wait(2);
        // After the refusal, if one was due, no further message may follow.
        EXPECT_FALSE(player.Sees("PopupSingleButton"));
        EXPECT_EQ(HasUnsavedPurchases(), each.isKept);
        // The balance stays as it was in all three cases, including the one whose goods count as
        // granted.
        EXPECT_EQ(Record().coins, coins);

        // Told once; a receipt that is kept is tried again at the next login.
        player.Restart();
        AwaitMenu();
        if (each.isKept) ExpectRefusal();
        player.Wait(2);
        EXPECT_FALSE(player.Sees("PopupSingleButton"));
        // Cleared so that a receipt kept by this case does not bring up its refusal in the next
        // one.
        KeepReceipts({});
    }
}

TEST_F(Purchases, TheSpecialPacksDeliverTheirItemsAndFlagsOnce) {
    player.App().store.autoAnswer = true;
    const IAPManager& store = Store();
    // Waits for the save after each purchase, so that the next one starts with no receipt left
    // over.
    const auto buy = [&](int index) {
        Store().OnItemPurchase(index);
        player.WaitUntil([this] { return player.Reads("Purchase Success"); }, "the success message");
        player.TapWhenReady("buttonOK");
        player.WaitUntil([] { return !HasUnsavedPurchases(); }, "the save");
    };
    // Valid until the restart at the end, after which the inventory is looked up afresh.
    auto& inventory = *economy::InventoryManager::Instance;
    const int coins = Record().coins;
    const int gems = Record().gems;

    buy(IAPManager::kStarterPackIndex);
    EXPECT_TRUE(Record().iapPacks.isStarterPackPurchased);
    ASSERT_TRUE(inventory.FindStriker(store.starterPack.strikerId));
    EXPECT_TRUE(inventory.FindStriker(store.starterPack.strikerId)->IsUnlocked());
    EXPECT_EQ(Record().coins, coins + store.starterPack.coins);
    EXPECT_EQ(Record().gems, gems + store.starterPack.gems);

    // A second one finds the striker owned, and brings only its coins and gems.
    buy(IAPManager::kStarterPackIndex);
    EXPECT_EQ(Record().coins, coins + 2 * store.starterPack.coins);
    // Still exactly the number that unlocks the striker, so the second pack added no cards to the
    // one already owned.
    EXPECT_EQ(inventory.FindStriker(store.starterPack.strikerId)->totalStrikerCards,
              economy::StrikerAndPucksManager::Instance->strikerData.GetUpgradeInfo(economy::RarityType::EPIC)
                  .numberOfRequiredCardsToUnlockStriker);

    buy(IAPManager::kRemoveAdsIndex);
    EXPECT_TRUE(Record().iapPacks.isRemoveAdPurchased);
    ASSERT_TRUE(inventory.FindPuck(store.noAdsPack.puckId));
    EXPECT_TRUE(inventory.FindPuck(store.noAdsPack.puckId)->IsUnlocked());

    // The flags and the puck must come from what was saved, as the new run starts without the old
    // one's memory.
    player.Restart();
    AwaitMenu();
    EXPECT_TRUE(Record().iapPacks.isStarterPackPurchased && Record().iapPacks.isRemoveAdPurchased);
    EXPECT_TRUE(economy::InventoryManager::Instance->FindPuck(Store().noAdsPack.puckId));
}

TEST_F(Purchases, WhatCannotBeGrantedIsRefusedWithoutHarm) {
    const int gems = Record().gems;
    // The text is not a JSON receipt, so it has no transaction to redeem.
    IAPManager::RaisePurchaseSuccess("no receipt", Store().GetProductData(ProductType::Carrom_Gems1));
    player.WaitUntil([this] { return player.Reads("Server Error"); }, "the refusal");
    player.TapWhenReady("buttonOK");
    // This call and the two purchases after it lack a usable product: a null one, an id that is
    // not sold and the index 99. They must pass without disturbing the purchase that follows.
    IAPManager::RaisePurchaseSuccess(R"({"TransactionID": "T-1"})", nullptr);
    Store().OnItemPurchase("qznosuchthing");
    Store().OnItemPurchase(99);

    // A pack without a striker is still sold, and the rest of its contents must arrive.
    Store().starterPack.strikerId = StarterPack::kNoStriker;
    player.App().store.autoAnswer = true;
    Store().OnItemPurchase(IAPManager::kStarterPackIndex);
    player.WaitUntil([this] { return player.Reads("Purchase Success"); }, "the success message");
    // Exactly the gems of the last pack, so none of the refused attempts above added any.
    EXPECT_EQ(Record().gems, gems + Store().starterPack.gems);
    EXPECT_FALSE(player.Sees("ProcessView"));
}

TEST_F(Purchases, AReceiptKeptForAnotherAccountWaitsForItsOwnerUnannounced) {
    // An account signed in with Apple redeems, and its run ends before the goods are granted. An older build kept the
    // receipt, without noting whose it was.
    core::DataManager::Instance->AppleUserId = "apple-asha";
    player.Restart();
    AwaitMenu();
    const std::string receipt = R"({"TransactionID": "T-asha"})";
    bool isRedeemed = false;
    // Asks the server directly and does nothing on success, which leaves a redeemed transaction
    // whose goods were never granted.
    VavaduZozududManager::Instance->RedeemReceipt(
        receipt, [&] { isRedeemed = true; }, [](const BackendError&) {});
    player.WaitUntil([&] { return isRedeemed; }, "the redemption");
    // Planted in the old form, so the game has no account to go by when the next player signs in.
    core::Preference<std::string>("UnsavedPurchases") =
        base::ToJson(std::vector{OlderKeptReceipt{receipt, Store().products[0].productId}});

    // The device's guest signs in next.
    support::CloseStartOfRunOffer(player);
    player.TapWhenReady("buttonSettings");
    player.TapWhenReady("buttonLogout");
    player.TapWhenReady("buttonGuest");
    AwaitMenu();
    player.Wait(3);
    EXPECT_FALSE(player.Reads("Server Error"));
    // The receipt must outlast the guest's login, or its owner would lose what was paid for.
    EXPECT_TRUE(HasUnsavedPurchases());
}

TEST_F(Purchases, ARedemptionAnsweredAfterTheAccountChangedWaitsForTheAccountThatMadeIt) {
    const int index = IAPManager::kFirstCoinsIndex;
    const std::string guest = Account();
    const int guestCoins = Record().coins;
    core::DataManager::Instance->AppleUserId = "apple-asha";
    player.Restart();
    AwaitMenu();
    const std::string asha = Account();
    ASSERT_NE(asha, guest);
    const int ashaCoins = Record().coins;
    // Made after the restart, because it takes its place in front of the backend of the run in
    // progress.
    HeldRedemptions backend{player};
    Buy(index);
    // The server has redeemed the receipt by now, but the game has not been told.
    player.WaitUntil([&] { return backend.held.size() == 1; }, "the redemption");

    // The answer arrives only once the device's guest has signed in. The busy overlay goes, as it is never up for the
    // receipts that a login redeems.
    core::CommonUIManager::Instance->processView->HideView();
    SignInAsGuest();
    ASSERT_EQ(Account(), guest);
    // The answer reaches the game under the guest's account, which neither paid nor asked for it.
    backend.Release();
    player.Wait(3);
    EXPECT_FALSE(player.Sees("PopupSingleButton"));
    EXPECT_EQ(Record().coins, guestCoins);
    ASSERT_EQ(Kept().size(), 1);
    EXPECT_EQ(Kept()[0].account, asha);
    // Still not granted, so the goods remain owed to the account noted with the receipt.
    EXPECT_FALSE(Kept()[0].isGranted);

    core::DataManager::Instance->AppleUserId = "apple-asha";
    // The new run brings its own backend, so its redemption is answered at once although the
    // holding object still exists.
    player.Restart();
    AwaitMenu();
    ASSERT_EQ(Account(), asha);
    AwaitSuccess();
    player.WaitUntil([] { return !HasUnsavedPurchases(); }, "the save");
    EXPECT_EQ(Record().coins, ashaCoins + Store().products[index].value);
}

TEST_F(Purchases, APaymentSavedAfterItsAccountSignedOutIsReportedAtThatAccountsNextLogin) {
    const int index = IAPManager::kFirstCoinsIndex;
    core::DataManager::Instance->AppleUserId = "apple-asha";
    player.Restart();
    AwaitMenu();
    const std::string asha = Account();
    HeldRedemptions backend{player};
    // Now saves wait as well, so the goods can be granted while their save is still unanswered.
    backend.holdsSaves = true;
    Buy(index);
    player.WaitUntil([&] { return !backend.held.empty(); }, "the redemption");
    backend.Release();
    AwaitSuccess();
    // The redemption's answer was released above, so what is held now is a save.
    player.WaitUntil([&] { return !backend.held.empty(); }, "the save");
    // Taken while the receipt is still kept; once the reports are out, it is gone.
    const std::string transactionId = PurchaseDelivery::TransactionIdOf(Kept().at(0).receipt);

    // The save that holds the goods is answered once the player has signed out.
    support::CloseStartOfRunOffer(player);
    player.TapWhenReady("buttonSettings");
    player.TapWhenReady("buttonLogout");
    player.Until("LoginView");
    // The save is confirmed with nobody signed in. The receipt must note it, yet the reports wait
    // until their account is back.
    backend.Release();
    player.Wait(2);
    ASSERT_EQ(Kept().size(), 1);
    EXPECT_TRUE(Kept()[0].isSaved);
    EXPECT_TRUE(ReportsOf(player, transactionId).relay.empty());

    // Signed in with Apple again.
    core::DataManager::Instance->VavaduZozududID = asha;
    player.Restart();
    AwaitMenu();
    ASSERT_EQ(Account(), asha);
    player.WaitUntil([] { return !HasUnsavedPurchases(); }, "the reports");
    ExpectReportedOnce(player, PriceText(Store().products[index].defaultPrice));
    server::Sql sql{DatabaseOf(player)};
    for (const auto& [text] : sql.Rows<std::string>("SELECT fields FROM reports WHERE kind = 'recharge_relay'")) {
        using Fields = std::map<std::string, std::string>;
        // The relay must name the account that paid, although the save was confirmed after it had
        // signed out.
        EXPECT_EQ(base::FromJson<Fields>(text).at("account"), asha);
    }
}

TEST_F(Purchases, ReportsThatARunLeftOwedGoOutAtTheNextLoginWithoutAGrant) {
    // The starter pack's goods are saved, and the run ended before the relay and the report were answered.
    const std::string receipt = R"({"TransactionID": "T-reports-owed"})";
    // The last value marks the receipt as closed by a save, in keeping with isSaved on the receipt
    // planted below.
    server::Sql{DatabaseOf(player)}.Execute("INSERT INTO receipts VALUES ('T-reports-owed', ?, 0, 1)", Account());
    // isRelayed and isReported are left out, and these two requests are what the next login owes.
    KeepReceipts({{.receipt = receipt,
                   .productId = Store().products[IAPManager::kStarterPackIndex].productId,
                   .account = Account(),
                   .isGranted = true,
                   .isSaved = true,
                   .isLogged = true}});
    const int coins = Record().coins;
    // The catalogue's price is not what the pack sells for.
    player.onFrame = [this](auto) {
        // Repeated on each frame because the restart builds a new store manager, whose price must
        // be changed before the login sends the reports. While there is none yet, the instance is
        // null and the frame is skipped.
        if (IAPManager::Instance) Store().products[IAPManager::kStarterPackIndex].defaultPrice = 4.99F;
    };
    player.Restart();
    AwaitMenu();
    player.onFrame = {};
    player.WaitUntil([] { return !HasUnsavedPurchases(); }, "the reports");
    EXPECT_EQ(Record().coins, coins);
    const Reports reports = ReportsOf(player, "T-reports-owed");
    const std::string price = PriceText(Store().starterPack.defaultPrice);
    // If the pack itself sold for 4.99, the comparison below could not tell the two prices apart.
    ASSERT_NE(price, "4.99");
    // The receipt says that the telemetry was written in the earlier run, so it must not be
    // written again.
    EXPECT_TRUE(reports.payment.empty() && reports.attribution.empty());
    EXPECT_THAT(reports.relay, testing::ElementsAre(price));
    EXPECT_THAT(reports.paymentReport, testing::ElementsAre(price));
}

TEST_F(Purchases, AShopChestOpensAtTheOkAndALimitedOfferGivesItsItem) {
    player.App().store.autoAnswer = true;
    Store().OnItemPurchase("qzchest01");
    player.WaitUntil([this] { return player.Reads("Purchase Success"); }, "the success message");
    // Stopped before the OK: the chest is still owed.
    player.KillAndRestart();
    AwaitMenu();
    // The same message returns at the next login without a new payment, and the chest opens once
    // it is confirmed.
    player.WaitUntil([this] { return player.Reads("Purchase Success"); }, "the chest again", 20);
    player.TapWhenReady("buttonOK");
    player.Until("RewardsClaimView");
    player.WaitUntil([] { return !HasUnsavedPurchases(); }, "the save");

    const int striker = 13;
    // Were the striker owned already, the wait below would end at once and prove nothing.
    ASSERT_FALSE(economy::InventoryManager::Instance->FindStriker(striker));
    // Set again, as the game was restarted since the first time.
    player.App().store.autoAnswer = true;
    Store().OnItemPurchase("qzlimitedtime01");
    player.WaitUntil([] { return economy::InventoryManager::Instance->FindStriker(striker) != nullptr; },
                     "the striker");
    player.WaitUntil([] { return !HasUnsavedPurchases(); }, "the save");
}

TEST_F(Purchases, PlatinumShotsBoughtOutsideTheChallengeWaitInTheSavedRecord) {
    player.App().store.autoAnswer = true;
    Store().OnItemPurchase(challenge::SkillShotManager::PLATINUM_IAP_INDEX);
    player.WaitUntil([this] { return player.Reads("Platinum shots purchased Successfully"); }, "the message");
    player.WaitUntil([] { return !HasUnsavedPurchases(); }, "the save");
    // The shots must be available from the saved record alone, since the new run keeps nothing
    // else of the purchase.
    player.Restart();
    AwaitMenu();
    EXPECT_TRUE(challenge::SkillShotManager::Instance->IsPlatinumShotAvailable());
}

class DeadStore : public Purchases {
protected:
    DeadStore() : Purchases({"store"}) {}
};

TEST_F(DeadStore, AnswersServerErrorAfterFiveSeconds) {
    const int before = Record().gems;
    Store().OnItemPurchase(IAPManager::kFirstGemsIndex);
    // The two waits stand on either side of five seconds: at 4.5 the overlay must still be up, and
    // at 5.5 the error must have taken its place.
    player.Wait(4.5);
    EXPECT_TRUE(player.Sees("ProcessView"));
    EXPECT_FALSE(player.Reads("Server Error"));
    player.Wait(1);
    EXPECT_TRUE(player.Reads("Server Error"));
    EXPECT_FALSE(player.Sees("ProcessView"));
    EXPECT_EQ(Record().gems, before);
}

class DecliningStore : public Purchases {
protected:
    DecliningStore() : Purchases({"payments"}) {}
};

TEST_F(DecliningStore, GrantsNothingAndTakesTheOverlayAway) {
    const int gems = Record().gems;
    Store().OnItemPurchase(IAPManager::kFirstGemsIndex);
    // The store itself works and shows its sheet; the payment fails only after the player has
    // agreed to it.
    player.TapWhenReady("buttonBuy");
    player.UntilGone("ProcessView");
    player.Wait(1);
    EXPECT_EQ(Record().gems, gems);
    // A declined payment leaves no receipt behind, so there is nothing to deliver at a later
    // login.
    EXPECT_FALSE(HasUnsavedPurchases());
    EXPECT_FALSE(player.Reads("Purchase Success"));
}

}  // namespace
}  // namespace game::services
