/*
 * Tests the helpers that the rest of the game builds on: rounding of positions, time texts, player
 * names, the server clock and the root object that persists between scenes. The clock tests start
 * DataManager's timer coroutine by hand and collect its ticks through the static time event,
 * letting the test world pass the time. The last test loads a menu scene twice and counts which
 * managers woke.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "game/core/DDOL.h"
#include "game/core/EventManager.h"
#include "game/core/Utility.h"
#include "game/core/Values.h"
#include "game/core/data/DataManager.h"
#include "support/TestWorld.h"

namespace game::core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Values, PositionsRoundToThreeDecimalsWithHalvesToTheEvenDigit) {
    // The halves here, such as 1.0625, are exact in binary, so they are true ties. Times 1000 it
    // gives 1062.5, which goes down to the even 1062, while 1187.5 goes up to 1188.
    const std::pair<Vec2, Vec2> cases[] = {
        {{1.0625f, 1.1875f}, {1.062f, 1.188f}},
        {{2.0004f, -3.0006f}, {2.0f, -3.001f}},
        {{-1.0625f, 0.3125f}, {-1.062f, 0.312f}},
    };
    for (const auto& [given, rounded] : cases) {
        const Vector vector(given);
        EXPECT_EQ(vector.GetVector3(), rounded) << given.x << ", " << given.y;
        EXPECT_EQ(RoundValueHelper::GetRoundedValue(given), rounded);
    }
}

TEST(Utility, TimeTextsDropWholeDaysAndRemainingTimesCountFromTheUptime) {
    const std::pair<std::int64_t, const char*> texts[] = {
        {0, "00:00:00"}, {3599, "00:59:59"}, {86400, "00:00:00"}, {90061, "01:01:01"}};
    for (const auto& [seconds, text] : texts) EXPECT_EQ(Utility::GetTime(seconds), text) << seconds;

    support::TestWorld world;
    const std::int64_t now = Utility::GetCurrentSystemTickTime();
    // The second argument is in minutes: 5 make 300 seconds, of which 200 have passed, so 100
    // remain. After 400 the result goes below zero and is not held at 0.
    EXPECT_EQ(Utility::GetRemainingTime(std::to_string(now - 200), 5), 100);
    EXPECT_EQ(Utility::GetRemainingTime(std::to_string(now - 400), 5), -100);
    for (const char* unreadable : {"", "12a", " 5"}) EXPECT_EQ(Utility::GetRemainingTime(unreadable, 10), 0);
}

struct Listener : Tracked {};

struct ServerClock : testing::Test {
    ServerClock() {
        EventManager::onTimeTick.Add(&listener, [this](int seconds) { ticks.push_back(seconds); });
    }
    // The event is static and outlives the fixture, so a handler left behind would write into a
    // destroyed list.
    ~ServerClock() override { EventManager::onTimeTick.RemoveAll(&listener); }

    void Start(std::string serverTime) {
        data.serverTime = std::move(serverTime);
        data.StartCoroutine(data.Timer());
    }
    // Returns the ticks and empties the list, so each check sees just those since the one before.
    std::vector<int> TakeTicks() { return std::exchange(ticks, {}); }

    support::TestWorld world;
    DataManager& data = world.Root().Add<DataManager>();
    Listener listener;
    std::vector<int> ticks;
};

TEST(Utility, AnAppleNameThatTheServerWouldRefuseGivesWayToAGuestName) {
    support::TestWorld world;
    DataManager& data = world.Root().Add<DataManager>();
    // Direction marks, names of nothing but invisible characters, control characters and 129
    // letters are each refused as a whole; nothing is cut out to rescue the rest.
    for (const std::string& name : {std::string(), std::string("Ann\u202ELIVE"), std::string("\u200B\u200B"),
                                    std::string("A\u0085"), std::string(129, 'a')}) {
        data.playerAppleName = name;
        EXPECT_THAT(Utility::GetPlayerName(), testing::MatchesRegex("GUEST_[0-9]{5}")) << name;
    }
    data.playerAppleName = "Zoë van Dijk";
    // Letters outside ASCII are kept, and spaces become hyphens.
    EXPECT_EQ(Utility::GetPlayerName(), "Zoë-van-Dijk");
}

TEST_F(ServerClock, TimeAwayIsAddedAtOnceAndTheNextTickCountsOnFromIt) {
    Start("31-01-2030 23:59:58");
    // The extra hundredth puts the wait safely past the second tick. Two seconds after 23:59:58
    // the date rolls over into February.
    world.Wait(2.01);
    EXPECT_THAT(TakeTicks(), ElementsAre(1, 2));
    EXPECT_EQ(FormatDate(data.serverDateTime), "01-02-2030 00:00:00");

    world.StayAway(10);
    // The 2 seconds counted so far and the 10 away make 12, without a tick being sent for them.
    // The next tick therefore says 13.
    EXPECT_EQ(data.totalTimeInSeconds, 12);
    EXPECT_EQ(FormatDate(data.serverDateTime), "01-02-2030 00:00:10");
    EXPECT_THAT(TakeTicks(), IsEmpty());

    world.Wait(1);
    EXPECT_THAT(TakeTicks(), ElementsAre(13));
}

TEST_F(ServerClock, AServerTimeThatCannotBeReadGivesWayToTheDevicesTime) {
    Start("soon");
    world.Wait(1.01);
    EXPECT_THAT(TakeTicks(), ElementsAre(1));
    // The two clocks are read at different moments, so up to a second of difference is allowed.
    EXPECT_LE(std::chrono::abs(data.serverDateTime - Time::LocalNow()), std::chrono::seconds(1));
}

/// Counts the managers that woke under a persistent root.
struct Manager : Component {
    Manager(GameObject& object, int& wakes) : Component(object), wakes(wakes) {}
    void Awake() override { ++wakes; }
    int& wakes;
};

TEST(PersistentRoot, ASecondCopyOfTheMenuDestroysItselfBeforeItsManagersWake) {
    support::TestWorld world;
    static int wakes = 0;
    // The initialiser of a static runs once per process, so this line makes a repeated run of the
    // test start from zero too.
    wakes = 0;
    const auto populate = [](GameObject& root) { root.CreateChild("manager", false).Add<Manager>(wakes); };
    Scenes::Register({"menu", 0, [&](GameObject& scene) { scene.CreateChild("Root").Add<DDOL>(populate); }});
    Scenes::Register({"other", 1, [](GameObject&) {}});
    for (const char* scene : {"menu", "other", "menu"}) {
        Scenes::Load(scene);
        world.Step(2);
    }
    // The lambda calls itself by name, which needs the declared std::function type. The count
    // starts above the world's root, so that a persistent root kept outside the loaded scene is
    // found as well.
    const std::function<int(GameObject&)> rootsIn = [&](GameObject& object) {
        int roots = object.Name() == "Root" ? 1 : 0;
        for (int i = 0; i < object.ChildCount(); ++i) roots += rootsIn(object.Child(i));
        return roots;
    };
    EXPECT_EQ(rootsIn(*world.Root().Parent()), 1);
    EXPECT_EQ(wakes, 1);
}

}  // namespace
}  // namespace game::core
