/*
 * Checks when coroutines resume, and what stops them. The fixture's routines write to a shared
 * journal, mostly with the frame number, so its order shows the order in which they ran. Tests
 * start them on a component, advance the world and compare the whole journal, which also catches
 * notes that should not be there.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Routines : testing::Test {
    // With no wait inside, the note is written as soon as the routine is started or awaited.
    Routine Note(std::string what) {
        journal.push_back(fmt::format("{} {}", what, Time::FrameCount()));
        co_return;
    }
    // Taken by value, because the text must outlive the caller's temporary while the routine is
    // suspended.
    Routine NoteAfter(Wait wait, std::string what) {
        co_await wait;
        co_await Note(what);
    }
    Routine Nested() {
        co_await Note("first");
        co_await NoteAfter(NextFrame(), "child");
        co_await Note("last");
    }
    Routine Interrupt(Action interruption) {
        co_await NextFrame();
        interruption();
        journal.push_back("rest of the step");
    }
    Routine InterruptedParent(Action interruption) {
        co_await Interrupt(interruption);
        co_await Note("parent");
    }
    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }
    Routine FailingParent() {
        co_await Fail();
        co_await Note("parent");
    }

    support::TestWorld test;
    // Must follow `test`, whose root it is spawned from.
    Component& owner = test.Root().Spawn<Component>();
    std::vector<std::string> journal;
};

TEST_F(Routines, RunAtOnceAndChildrenCostNoFrame) {
    const RoutineHandle handle = owner.StartCoroutine(Nested());
    EXPECT_THAT(journal, ElementsAre("first 0"));
    // Disabling the component, unlike deactivating its object, leaves the routine running.
    owner.SetEnabled(false);
    test.Step();
    EXPECT_THAT(journal, ElementsAre("first 0", "child 1", "last 1"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, EachWaitEndsWhenItShould) {
    Time::SetScale(0.5f);
    owner.StartCoroutine(NoteAfter(Seconds(1), "scaled"));
    owner.StartCoroutine(NoteAfter(RealSeconds(1), "real"));
    owner.StartCoroutine(NoteAfter(Until([] { return Time::FrameCount() == 7; }), "condition"));
    owner.StartCoroutine(NoteAfter(EndOfFrame(), "end"));
    owner.StartCoroutine(NoteAfter(NextFrame(), "frame"));
    owner.StartCoroutine(NoteAfter(FixedStep(), "fixed"));
    // At 60 frames a second and half speed, one scaled second takes 120 frames and a real one 60.
    // Within frame 1 the kind of wait sets the order, not the order of starting.
    test.Wait(3);
    EXPECT_THAT(journal, ElementsAre("fixed 1", "frame 1", "end 1", "condition 7", "real 60", "scaled 120"));
}

TEST_F(Routines, MayStopThemselvesOrHideTheirOwnObject) {
    RoutineHandle handle;
    // Captured by reference, as `handle` is assigned only when StartCoroutine returns; the wait in
    // Interrupt delays the call until then.
    const Action interruptions[] = {[&] { handle.Stop(); }, [&] { owner.StopAllCoroutines(); },
                                    [&] {
                                        owner.gameObject.SetActive(false);
                                        owner.gameObject.SetActive(true);
                                    }};
    for (const Action& interruption : interruptions) {
        journal.clear();
        handle = owner.StartCoroutine(InterruptedParent(interruption));
        test.Step(3);
        // The step under way runs to its end, but the parent never resumes, even if the object is
        // active again.
        EXPECT_THAT(journal, ElementsAre("rest of the step"));
    }
}

TEST_F(Routines, DoNotStartOnAnInactiveObjectNorOutliveADestroyedOne) {
    owner.StartCoroutine(NoteAfter(Seconds(1), "late"));
    owner.gameObject.Destroy();
    // Note would write at once if it were started, so an empty journal proves the refusal.
    test.Root().CreateChild("off", false).Add<Component>().StartCoroutine(Note("off"));
    test.Wait(2);
    EXPECT_THAT(journal, testing::IsEmpty());
}

TEST_F(Routines, AFailureEndsOnlyItsOwnRoutine) {
    owner.StartCoroutine(FailingParent());
    owner.StartCoroutine(NoteAfter(NextFrame(), "other"));
    test.Step(2);
    EXPECT_THAT(journal, ElementsAre("other 1"));
    // The exception ends the awaiting parent too, yet is reported once, not once per level.
    EXPECT_THAT(test.faults.Take(), ElementsAre("broken"));
}

}  // namespace
}  // namespace engine
