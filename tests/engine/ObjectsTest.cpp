/*
 * Pins down the order in which the engine wakes, starts, updates and destroys components, and how
 * transforms, events and dates behave. Probes write each callback into a journal shared through
 * the fixture; a test changes the scene, steps the world and compares the journal with the exact
 * sequence expected. Events and dates are tested without a world.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

class Probe : public Component {
public:
    Probe(GameObject& object, Journal& journal) : Component(object), journal(journal) {}

    // Both run after the note of their callback, so whatever they set off is journalled behind it.
    // Probes that leave them empty still pass them to Call.
    Action whenEnabled;
    Action whenUpdated;

private:
    void Note(const char* what) { journal.push_back(gameObject.Name() + " " + what); }
    void Awake() override { Note("wake"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnEnable() override {
        Note("enable");
        Call(whenEnabled);
    }
    void Update() override {
        Note("update");
        Call(whenUpdated);
    }

    Journal& journal;
};

struct Objects : testing::Test {
    Probe& AddProbe(GameObject& parent, const char* name, bool active = true) {
        return parent.CreateChild(name, active).Add<Probe>(journal);
    }
    // Empties the journal as it reads it, so each expectation sees only what was noted since the
    // last Take.
    Journal Take() { return std::exchange(journal, {}); }

    // Declared before the world and so destroyed after it: probes hold a reference to the journal
    // and may still note something while the world goes down.
    Journal journal;
    support::TestWorld test;
};

TEST_F(Objects, WakeInSceneOrderOnlyOnceAllAreWired) {
    {
        const WiringScope wiring;
        GameObject& parent = test.Root().CreateChild("parent");
        AddProbe(parent, "child");
        AddProbe(parent, "hidden", false);
        // Added last, yet expected to wake first: the order follows the tree, not the order of
        // adding. "hidden" is inactive and must not wake at all.
        parent.Add<Probe>(journal);
        EXPECT_THAT(journal, IsEmpty());
    }
    EXPECT_THAT(Take(), ElementsAre("parent wake", "parent enable", "child wake", "child enable"));
    test.Step();
    // All starts come before the first update, whereas waking and enabling go in pairs, object by
    // object.
    EXPECT_THAT(Take(), ElementsAre("parent start", "child start", "parent update", "child update"));
}

TEST_F(Objects, EnabledDuringAFrameUpdatesFromTheNext) {
    Probe& opener = AddProbe(test.Root(), "opener");
    Probe& view = AddProbe(test.Root(), "view");
    test.Step();
    // The opener updates before the view, so the view is switched off and on again before its own
    // turn in the same frame. It must then miss that frame and update only in the second. Clearing
    // the action keeps the second frame free of another switch.
    opener.whenUpdated = [&] {
        view.gameObject.SetActive(false);
        view.gameObject.SetActive(true);
        opener.whenUpdated = nullptr;
    };
    Take();
    test.Step(2);
    EXPECT_THAT(Take(), ElementsAre("opener update", "view disable", "view enable", "opener update", "view update"));
}

TEST_F(Objects, AViewMayHideItselfWhileBeingEnabled) {
    Probe& view = AddProbe(test.Root(), "view", false);
    AddProbe(view.gameObject, "child");
    // Hides the view halfway through its own activation. The child beneath it must then never
    // wake, and the view never start.
    view.whenEnabled = [&] { view.gameObject.SetActive(false); };
    view.gameObject.SetActive(true);
    test.Step();
    EXPECT_THAT(Take(), ElementsAre("view wake", "view enable", "view disable"));
}

TEST_F(Objects, HandlesAndListenersDieWithTheirObjectAtTheEndOfTheFrame) {
    const Ref<Probe> probe = AddProbe(test.Root(), "a");
    int calls = 0;
    Event<> event;
    event.Add(probe, [&] { ++calls; });
    Action answer = probe->Guard([&] { ++calls; });
    // Destroying twice must do no more than destroying once, and the handle stays valid until the
    // frame ends.
    probe->gameObject.Destroy();
    probe->gameObject.Destroy();
    EXPECT_TRUE(probe);
    test.Step();
    EXPECT_FALSE(probe);
    event.Raise();
    answer();
    EXPECT_EQ(calls, 0);

    // Using the dead handle inside an update must end up as a recorded fault that names the type,
    // not as a crash.
    AddProbe(test.Root(), "b").whenUpdated = [&] { probe->SetEnabled(false); };
    test.Step();
    EXPECT_THAT(test.faults.Take(), ElementsAre(AllOf(HasSubstr("used an absent"), HasSubstr("Probe*"))));
}

TEST_F(Objects, ASceneLoadKeepsOnlyThePersistent) {
    // The probe is enabled already, so SetEnabled(true) must not add a second "new enable" to the
    // journal.
    Scenes::Register({"next", 1, [&](GameObject& root) { AddProbe(root, "new").SetEnabled(true); }});
    Probe& kept = AddProbe(test.Root(), "kept");
    kept.gameObject.DontDestroyOnLoad();
    // Disabled, so it adds no start or update of its own; its listener must hear of the load all
    // the same.
    kept.SetEnabled(false);
    AddProbe(test.Root(), "old");
    Scenes::OnLoaded().Add(&kept, [&](const Scene& scene) { journal.push_back("loaded " + scene.name); });
    Scenes::Load("next");
    // Drops the notes made so far. The load waits for the step: had it happened at once, the old
    // probe's end would be lost here.
    Take();
    test.Step();
    EXPECT_THAT(Take(), ElementsAre("old start", "old update", "old disable", "old destroy", "new wake", "new enable",
                                    "loaded next", "new start"));
}

TEST_F(Objects, NothingRunsDuringAPauseAndOnlyRealTimePasses) {
    AddProbe(test.Root(), "a");
    Take();
    test.world.SetPaused(true);
    // Posted work waits out the pause too, then runs between the pending start and the first
    // update.
    test.world.Post([&] { journal.push_back("answer"); });
    test.Wait(2);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(Time::Unscaled(), 0);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 2, 0.01);
    test.world.SetPaused(false);
    test.Step();
    EXPECT_THAT(Take(), ElementsAre("a start", "answer", "a update"));
}

TEST_F(Objects, TransformsNestAndQuarterTurnsAreExact) {
    GameObject& side = test.Root().CreateChild("side");
    side.SetLocalPosition({3.6f, 0});
    side.SetLocalRotation(90);
    GameObject& end = side.CreateChild("end");
    end.SetLocalPosition({2.95f, 0});
    // A quarter turn takes (2.95, 0) to (0, 2.95), and adding side's (3.6, 0) gives (3.6, 2.95).
    EXPECT_EQ(end.Position(), Vec2(3.6f, 2.95f));
    EXPECT_EQ(end.Up(), Vec2(-1, 0));
    end.SetPosition({3.6f, -1});
    // From side, the new place is (0, -1); turned back by 90 degrees, that is (-1, 0).
    EXPECT_EQ(end.LocalPosition(), Vec2(-1, 0));
}

TEST_F(Objects, APositionOnceReadFollowsEveryLaterMoveOfTheObjectOrOfAnyAboveIt) {
    GameObject& board = test.Root().CreateChild("board");
    GameObject& otherBoard = test.Root().CreateChild("other");
    otherBoard.SetLocalPosition({-5, 1});
    GameObject& piece = board.CreateChild("piece");
    GameObject& mark = piece.CreateChild("mark");
    mark.SetLocalPosition({0.5f, 0});
    // The moves add up, each starting from where the one before left the objects.
    const std::pair<const char*, std::function<void()>> moves[]{
        {"piece moves",
         [&] {
             piece.SetLocalPosition({1, 2});
         }},
        {"board moves",
         [&] {
             board.SetPosition({-3, 4});
         }},
        {"board turns", [&] { board.SetLocalRotation(30); }},
        {"board grows", [&] { board.SetLocalScale(2); }},
        {"piece changes boards", [&] { piece.SetParent(otherBoard); }},
        {"other board moves",
         [&] {
             otherBoard.SetLocalPosition({0, 0});
         }},
        {"mark moves",
         [&] {
             mark.SetLocalPosition({0, -1});
         }},
    };
    // Both positions are read before each move, so a value remembered from that reading and not
    // renewed would show up afterwards. The expected value starts from the current local position,
    // so it holds whichever position SetParent preserves.
    for (const auto& [move, apply] : moves) {
        (void)piece.Position();
        (void)mark.Position();
        apply();
        EXPECT_EQ(piece.Position(), piece.Parent()->TransformPoint(piece.LocalPosition())) << move;
        EXPECT_EQ(mark.Position(), piece.TransformPoint(mark.LocalPosition())) << move;
    }
}
struct Counter : Tracked {
    void Count() { ++count; }
    int count = 0;
};

TEST(Events, ARaiseWalksTheListAsItStoodWhenItBegan) {
    Event<> event;
    Counter first, second;
    auto doomed = std::make_unique<Counter>();
    // While the raise is under way, this drops its own listener, one of the second counter's two,
    // and the object behind the last one.
    event.Add(&first, [&] {
        event.RemoveAll(&first);
        event.Remove(&second, &Counter::Count);
        doomed.reset();
    });
    event.Add(&second, &Counter::Count);
    event.Add(&second, &Counter::Count);
    event.Add(doomed.get(), &Counter::Count);
    event.Raise();
    // Both of the second counter's listeners still run, since the removal counts only from the
    // next raise, which adds one more and makes 3. The destroyed counter must not be called even
    // in the first raise.
    EXPECT_EQ(second.count, 2);
    event.Raise();
    EXPECT_EQ(second.count, 3);
}

TEST(Dates, RoundTripAndRefuseWhatIsNoDate) {
    EXPECT_EQ(FormatDate(*ParseDate("29-02-2028 23:05:09")), "29-02-2028 23:05:09");
    // 2027 is no leap year, unlike 2028, so its 29 February is refused; so are a date with the
    // year first and one with text after it.
    for (const char* text : {"", "soon", "29-02-2027 10:00:00", "2027-02-01 10:00:00", "01-02-2027 10:00:00 x"}) {
        EXPECT_FALSE(ParseDate(text)) << text;
    }
}

}  // namespace
}  // namespace engine
