/*
 * Checks what the service wrappers send out and how they react to the answers, with recorders in
 * place of the network, the backend and the telemetry. The fixture provides these recorders to a
 * test world and fills in one player, whose values then turn up in the expected requests. A test
 * starts a routine or calls a manager, steps the world so that posted answers arrive, and compares
 * the recorded text. The recorders are emptied or indexed by hand, so the order of calls within a
 * test matters.
 */
#include <deque>

#include <gmock/gmock.h>

#include "engine/services/Notifications.h"
#include "engine/services/Telemetry.h"
#include "game/core/data/DataManager.h"
#include "game/services/backend/APIManager.h"
#include "game/services/backend/VavaduZozududManager.h"
#include "game/services/notifications/NotificationManager.h"
#include "game/services/telemetry/FlurryManager.h"
#include "support/QuietBackend.h"
#include "support/TestWorld.h"

namespace {

using namespace game;
using namespace game::services;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Joins the fields as "name=value" with single blanks between them, in the order given, so that a
// comparison of the text also checks the order.
std::string Spell(const Http::Fields& fields) {
    std::string text;
    for (const auto& [name, value] : fields) text += fmt::format("{}{}={}", text.empty() ? "" : " ", name, value);
    return text;
}

/// Answers every request with `reply`.
class ScriptedHttp final : public Http {
public:
    void Get(ServerPath path, const Fields& query, std::chrono::milliseconds, Callback done) override {
        // A query is recorded in the same way as a form, so the tests see one list of requests
        // whichever method was used.
        PostForm(path, query, done);
    }
    void PostForm(ServerPath path, const Fields& form, Callback done) override {
        requests.push_back(fmt::format("{} {}", path.path, Spell(form)));
        // The answer is posted to the world instead of being given inside the call, so it arrives
        // only when the world is stepped. bind_front copies the reply, so a later change to it
        // does not alter an answer already on its way.
        World::Current().Post(std::bind_front(done, reply));
    }
    void DownloadImage(std::string_view, std::function<void(const std::string&)>) override {}

    HttpReply reply;
    std::vector<std::string> requests;
};

/// Keeps saves for the test to answer and ignores the rest.
class SaveRecorder final : public support::QuietBackend {
public:
    // The answer is kept uncalled, which leaves the save pending until a test calls success on it.
    void SetPlayerData(Save save, Answer<> answer) override { saves.emplace_back(save, answer); }

    std::deque<std::pair<Save, Answer<>>> saves;
};

class EventRecorder final : public Telemetry {
public:
    void LogEvent(Channel, std::string_view name, const Parameters& parameters) override {
        events.push_back(fmt::format("{} {}", name, Spell(parameters)));
    }
    void StartAnalytics(std::string_view) override {}
    void StartAttribution(std::string_view, std::string_view) override {}
    void LogPayment(const Payment&) override {}

    std::vector<std::string> events;
};

class Wrappers : public testing::Test {
protected:
    Wrappers() {
        // The three recorders are declared before the world and so outlive it, since members are
        // destroyed in reverse order.
        test.world.Provide<Http>(http);
        test.world.Provide<Backend>(backend);
        test.world.Provide<Telemetry>(telemetry);
        data.VavaduZozududID = "P1";
        data.playerData.SetPlayerName("Asha");
        data.zaridePlayerData = {.coins = 1500, .gems = 20, .xpLevel = 3, .isPaidUser = true, .regTime = "77"};
    }

    /// The requests that a routine makes when each is answered so.
    std::vector<std::string> Requests(Routine routine, HttpReply reply = {}) {
        http.reply = reply;
        api.StartCoroutine(std::move(routine));
        // Leaves time for the posted answers to arrive and for any repeated request to be made and
        // answered in turn.
        test.Step(10);
        // Taking the list out leaves it empty, so the next call returns only its own requests.
        return std::exchange(http.requests, {});
    }

    ScriptedHttp http;
    SaveRecorder backend;
    EventRecorder telemetry;
    support::TestWorld test;
    core::DataManager& data = test.Root().Add<core::DataManager>();
    APIManager& api = test.Root().Add<APIManager>();
};

TEST_F(Wrappers, ReportsKeepThePublishersFieldsAndOrder) {
    // The player's values come from the fixture: gems 20 appear as diamond, coins 1500 as money,
    // xpLevel 3 as role_level and regTime as role_regtime.
    EXPECT_THAT(Requests(api.LoginUserDTS()),
                ElementsAre("/game/roleLogin log_type=RoleLogin game_id=1 ver=1.0.26 op_id=1 opgame_id=1 server_id=1 "
                            "client_ip=127.0.0.1 device=test-device account=P1 role_id=P1 role_type=1 role_name=Asha "
                            "role_career=0 role_level=3 role_vip=0 role_unionid=0 role_regtime=77 role_paid=1 "
                            "role_exp=0 role_energy=0 diamond=20 blackdiamond=0 money=1500 channel_id=1 "
                            "multiscreen_type=app"));

    using enum core::CurrencyType;
    // The pack's 80 is reported as pay_diamond only when the currency is GEMS; for coins and the
    // special currency the field stays 0.
    for (const auto& [currency, type, gems] : {std::tuple(GEMS, 1, 80), {COIN, 2, 0}, {SPECIAL, 3, 0}}) {
        const ProductData product{.currencyType = currency, .productId = "qz1", .value = 80, .defaultPrice = 0.99f};
        EXPECT_THAT(Requests(api.PurchaseItemDTS("T", product)),
                    ElementsAre(HasSubstr(fmt::format("role_paid=1 pay_type={} pay_orderid=T pay_discount=0 pay_way=0 "
                                                      "pay_itemid=qz1 pay_money=0.99 pay_currency=USD pay_diamond={} ",
                                                      type, gems))));
    }
}

TEST_F(Wrappers, OnlyAReportThatIsTurnedDownIsRepeatedAndOnlyOnceARun) {
    // An empty answer, one that is not JSON and an acceptance all leave it at one request, so an
    // unreadable answer does not count as a refusal.
    for (const char* text : {"", "<html>", R"({"status":"200"})"}) {
        EXPECT_EQ(Requests(api.LoginUserDTS(), {200, text}).size(), 1u) << text;
    }
    const HttpReply refusal{200, R"({"status":"500"})"};
    // The first refusal is followed by one repeat, which makes two requests. The same report
    // refused again goes out once, because its repeat is already used up.
    EXPECT_EQ(Requests(api.LoginUserDTS(), refusal).size(), 2u);
    EXPECT_EQ(Requests(api.LoginUserDTS(), refusal).size(), 1u);
    // The registration report still gets its repeat after the login report has spent its own, so
    // the two are counted apart.
    EXPECT_EQ(Requests(api.RegisterUserDTS(), refusal).size(), 2u);
    // This report reads a numeric status, where 0 is accepted and 4 is refused, unlike the quoted
    // "200" and "500" above.
    EXPECT_EQ(Requests(api.PurchaseItemADM("T", "qz1", "1"), {200, R"({"status":0})"}).size(), 1u);
    EXPECT_EQ(Requests(api.PurchaseItemADM("T", "qz1", "1"), {200, R"({"status":4})"}).size(), 2u);
}

TEST_F(Wrappers, TheDeviceClockStandsInForABadServerTime) {
    std::vector<bool> answers;
    const auto note = [&](bool isNew) { answers.push_back(isNew); };
    for (const char* text : {"", "<html>", R"({"dateTime":"soon"})"}) {
        // A time that is already held suppresses the request, so it is cleared to make each bad
        // answer count.
        data.serverTime.clear();
        Requests(api.CallGetCurrentTimeAPI(note), {200, text});
        // Calling value() on the parsed date also requires that the stored text is readable, so
        // "soon" must not have been kept.
        EXPECT_LE(Time::LocalNow() - ParseDate(data.serverTime).value(), std::chrono::seconds(1)) << text;
    }
    data.serverTime.clear();
    Requests(api.CallGetCurrentTimeAPI(note), {200, R"({"dateTime":"31-01-2030 23:59:58"})"});
    // The time from the call before is still held, so no request goes out, the time stays as it
    // was and the callback gets false, the last of the five answers.
    EXPECT_THAT(Requests(api.CallGetCurrentTimeAPI(note)), IsEmpty());
    EXPECT_EQ(data.serverTime, "31-01-2030 23:59:58");
    EXPECT_THAT(answers, ElementsAre(true, true, true, true, false));
}

TEST_F(Wrappers, APushTokenCallSucceedsOnlyWhenTheServerSaysSo) {
    const std::string yes = R"({"response":{"status":true}})";
    std::vector<bool> answers;
    // Only the first reply has a good code together with a status of true. The second carries the
    // same body under a failed code, and the rest have no status to read.
    for (const HttpReply& reply : {HttpReply{200, yes}, {500, yes, "failed"}, {200, "{}"}, {200, "<html>"}, {}}) {
        Requests(api.DoSetFCMToken("push", [&](bool isSet) { answers.push_back(isSet); }), reply);
    }
    EXPECT_THAT(answers, ElementsAre(true, false, false, false, false));
}

TEST_F(Wrappers, NothingIsSavedBetweenALoginAndItsRecord) {
    auto& manager = test.Root().Add<VavaduZozududManager>();
    manager.AllowSaves();
    // The login shuts saving off again although AllowSaves was called just before.
    manager.LoginWithFacebook({}, {});
    int failures = 0;
    // The refused save must still report to its failure callback, once, and must not reach the
    // backend.
    manager.SetPlayerData({}, [&](const BackendError&) { ++failures; });
    test.Step(2);
    EXPECT_EQ(failures, 1);
    EXPECT_THAT(backend.saves, IsEmpty());

    manager.AllowSaves();
    // No step is needed before the record is read, because the save reaches the backend within
    // this call.
    manager.SetPlayerData();
    const Backend::Save& save = backend.saves.at(0).first;
    // The 3 matches the xpLevel that the fixture gave the player.
    EXPECT_EQ(save.value, 3);
    // The first ten characters are the date, as in "31-01-2030", so the saved login date is today
    // with its time set to midnight.
    EXPECT_EQ(base::FromJson<core::ZaridePlayerData>(save.attachment).lastLoginDate,
              FormatDate(Time::LocalNow()).substr(0, 10) + " 00:00:00");
}

TEST_F(Wrappers, AGrantRidesWithEverySaveUntilOneThatHoldsItSucceeds) {
    auto& manager = test.Root().Add<VavaduZozududManager>();
    manager.AllowSaves();
    const auto save = [&] {
        manager.SetPlayerData();
        return backend.saves.back().first.grantedTransactions;
    };
    // Made before the grant is noted, so this save does not hold "T" and its success below must
    // not clear it.
    save();
    manager.NoteGranted("T");
    backend.saves[0].second.success();
    EXPECT_THAT(save(), ElementsAre("T"));
    EXPECT_THAT(save(), ElementsAre("T"));
    // Saves 1 and 2 both carry "T". The success of save 2 is enough to drop it, although save 1 is
    // still unanswered, and so the fourth save is empty.
    backend.saves[2].second.success();
    EXPECT_THAT(save(), IsEmpty());
}

TEST_F(Wrappers, AnalyticsAreSafeBeforeTheStartAndSpellValuesForTheDashboards) {
    // No FlurryManager exists yet, so the call must return quietly and leave nothing among the
    // recorded events.
    FlurryManager::LogEvent("TooEarly");
    test.Root().Add<FlurryManager>();
    // One parameter of each kind: a negative number stays as it is, an enum value becomes its
    // name, a bool becomes "True" and text is unchanged.
    FlurryManager::LogEvent("Chest", {{"n", -2}, {"type", core::ChestType::GOLD}, {"again", true}, {"at", "Home"}});
    FlurryManager::LogEvent("One", {{"result", "win"}});
    EXPECT_THAT(telemetry.events, ElementsAre("Chest n=-2 type=GOLD again=True at=Home", "One result=win"));
}

class TokenSource final : public engine::PushMessages {
public:
    void Listen(Listener subscriber) override { listener = std::move(subscriber); }

    Listener listener;
};

TEST_F(Wrappers, OnlyASocialPlayersPushTokenIsRegisteredOnceAndRetriedThreeTimesARun) {
    // Outlives the world, which lets go of it as it ends.
    static TokenSource tokens;
    test.world.Provide<engine::PushMessages>(tokens);
    NotificationManager& manager = test.Root().Add<NotificationManager>();
    // The manager starts these requests itself, so they are collected by stepping the world and
    // not through the fixture's Requests.
    const auto requests = [&] {
        test.Step(10);
        return std::exchange(http.requests, {});
    };
    http.reply = {200, R"({"response": {"status": true, "message": "Token set"}})"};

    data.playerData.loginType = core::LoginType::GUEST;
    // The token reaches a guest, so nothing is sent, but the manager keeps it and sends it at the
    // social login below.
    tokens.listener.onToken("token-1");
    EXPECT_THAT(requests(), IsEmpty());

    data.playerData.loginType = core::LoginType::FB;
    data.playerData.facebookId = "F1";
    manager.UserLogin();
    EXPECT_THAT(requests(),
                ElementsAre("/notification/setToken deviceId=test-device facebookId=F1 firebaseToken=token-1"));
    EXPECT_EQ(data.FCMToken.Get(), "token-1");
    // A second login with the same token sends nothing, since token-1 was stored once the server
    // had accepted it.
    manager.UserLogin();
    EXPECT_THAT(requests(), IsEmpty());

    http.reply = {200, R"({"response": {"status": false}})"};
    tokens.listener.onToken("token-2");
    // One attempt and three repeats make four. The repeats are then spent for the run, so token-3
    // gets a single attempt.
    EXPECT_EQ(requests().size(), 4u);
    tokens.listener.onToken("token-3");
    EXPECT_EQ(requests().size(), 1u);
    // Refused tokens are not stored, so the last accepted one remains.
    EXPECT_EQ(data.FCMToken.Get(), "token-1");
}

}  // namespace
