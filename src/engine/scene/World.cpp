/*
 * Drives a run of the game frame by frame and owns its object tree. Components that become enabled
 * wait in `unstarted` and `newlyEnabled` until `RunStarts` and `RefreshCallLists` take them up, so
 * the call lists stay fixed while callbacks run. Destruction and scene loads are likewise put off
 * to the end of `Tick`. Game callbacks go through `ContainFaults`, and `current` gives static
 * access to the running world.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/objects/Faults.h"
#include "engine/objects/PerRun.h"
#include "engine/services/Service.h"
#include "engine/ui/Stage.h"

namespace engine {
namespace {

// After a stall the game slows down for a moment instead of running a burst of fixed steps.
constexpr double kLongestFrame = 0.25;
constexpr double kFixedStep = 1.0 / 120;
// Rounding can leave the time owed a hair short of a whole step, which would otherwise slip to the
// next frame.
constexpr double kStepTolerance = 1e-7;

std::vector<Action>& RunResets() {
    static std::vector<Action> resets;
    return resets;
}

// The sibling indices from the root down to the object. Compared as vectors they give the order of
// the tree, parents first: {1, 0} comes before {1, 0, 2}, and that before {1, 1}.
std::vector<int> PlaceInScene(const GameObject& object) {
    if (!object.Parent()) return {};
    std::vector<int> place = PlaceInScene(*object.Parent());
    place.push_back(object.SiblingIndex());
    return place;
}

}  // namespace

void ResetAfterEveryRun(Action reset) {
    RunResets().push_back(std::move(reset));
}

void* detail::FindService(const std::type_info& interface) {
    return World::Current().FindService(interface);
}

World::World(const Clock& clock, Stage* stage)
    : clock(clock),
      stage(stage),
      time{.startUptime = clock.Uptime()},
      persistentRoot(&root.CreateChild("Persistent")),
      sceneRoot(&root.CreateChild("Scene")),
      callLists{{{Component::kFixedUpdate, &Component::FixedUpdate},
                 {Component::kUpdate, &Component::Update},
                 {Component::kLateUpdate, &Component::LateUpdate}}} {
    if (current) throw std::logic_error("a world is already running");
    current = this;
}

World::~World() {
    // The scene goes before the persistent objects, so its `OnDestroy` calls still find them.
    // `current` is cleared last because these callbacks may reach for the world.
    DestroyNow(*sceneRoot);
    DestroyNow(*persistentRoot);
    posted.clear();
    for (const Action& reset : RunResets()) reset();
    current = nullptr;
}

void* World::FindService(const std::type_info& interface) const {
    const auto found = services.find(interface);
    return found == services.end() ? nullptr : found->second;
}

void World::Tick(double seconds) {
    if (isPaused || hasQuit) return;
    // Before the frame number advances, so whatever is enabled by now, even by a `Start`, gets its
    // first callbacks in this frame.
    RunStarts();
    RefreshCallLists();
    AdvanceTime(seconds);

    // Position and held state last from frame to frame; the rest of the input starts afresh.
    input = {.pointerPosition = input.pointerPosition, .isPointerHeld = input.isPointerHeld};
    if (stage) stage->DeliverInput(input);
    // The queue is swapped out first, so an action that posts another leaves it for the next
    // frame.
    for (const Action& action : std::exchange(posted, {})) ContainFaults(action);

    RunFixedSteps();
    Run(callLists[1]);
    if (stage) stage->Advance(seconds);
    scheduler.Run(Scheduler::Phase::Frame);
    Run(callLists[2]);

    // Objects made during this frame start before its end-of-frame routines run.
    RunStarts();
    scheduler.Run(Scheduler::Phase::EndOfFrame);
    DestroyDoomed();
    LoadRequestedScene();
}

void World::AdvanceTime(double seconds) {
    // A stall of one second at scale 1 advances scaled time by 0.25, or 30 fixed steps, while
    // unscaled time gets the full second.
    const double scaled = std::min(seconds, kLongestFrame) * time.scale;
    ++time.frame;
    time.unscaledDelta = static_cast<float>(seconds);
    time.unscaled += seconds;
    time.delta = static_cast<float>(scaled);
    time.scaled += scaled;
    time.owedToFixedSteps += scaled;
}

void World::RunFixedSteps() {
    // During the steps `time.delta` holds the step length; the frame's own delta returns for the
    // frame callbacks.
    const float frameDelta = std::exchange(time.delta, Time::kFixedDeltaTime);
    // A frame of 0.02 seconds owes 2.4 steps: two run and the remainder waits for later frames.
    for (; time.owedToFixedSteps >= kFixedStep - kStepTolerance; time.owedToFixedSteps -= kFixedStep) {
        Run(callLists[0]);
        scheduler.Run(Scheduler::Phase::FixedStep);
    }
    time.delta = frameDelta;
}

void World::Run(const CallList& list) const {
    for (Component* component : list.members) {
        // A listed component that is switched off and on again during frame 7 has a `firstFrame`
        // of 8, so it sits out the rest of frame 7.
        if (component->isLive && component->firstFrame <= time.frame)
            ContainFaults([&] { (component->*list.callback)(); });
    }
}

void World::Enlist(Component& component) {
    component.firstFrame = time.frame + 1;
    if (!component.isStarted) unstarted.emplace_back(component);
    if (component.hooks) newlyEnabled.emplace_back(component);
}

void World::RunStarts() {
    // A `Start` may enable further components, so this repeats until none is left. One that is no
    // longer live is dropped unstarted, and `Enlist` queues it again when it is next enabled.
    while (!unstarted.empty()) {
        for (const Ref<Component>& component : std::exchange(unstarted, {})) {
            if (!component || !component->isLive || std::exchange(component->isStarted, true)) continue;
            ContainFaults([&] { component->Start(); });
        }
    }
}

// The lists change only here and when objects are destroyed, never while they are being walked.
void World::RefreshCallLists() {
    Delist();
    for (const Ref<Component>& component : std::exchange(newlyEnabled, {})) {
        if (!component || !component->isLive) continue;
        for (CallList& list : callLists) {
            if (!(component->hooks & list.hook)) continue;
            // A component enabled again may still be listed, or be queued twice; removing it first
            // keeps it from being called twice.
            if (component->listedHooks & list.hook) std::erase(list.members, component.Get());
            // Goes behind its equals, so components of the same order run in the order they were
            // enabled: a 0 joining 0, 0, 5 becomes the third.
            const auto place =
                std::ranges::upper_bound(list.members, component->ExecutionOrder(), {}, &Component::ExecutionOrder);
            list.members.insert(place, component);
        }
        component->listedHooks = component->hooks;
    }
}

void World::Delist() {
    for (CallList& list : callLists) {
        std::erase_if(list.members, [](Component* component) {
            if (!component->isLive) component->listedHooks = 0;
            return !component->isLive;
        });
    }
}

void World::WakeWired() {
    std::vector<std::pair<std::vector<int>, Component*>> wired;
    for (Component* component : std::exchange(unwired, {})) {
        // Inactive objects' components are marked too, though they are not reconciled here.
        component->isWired = true;
        if (component->gameObject.IsActiveInHierarchy())
            wired.emplace_back(PlaceInScene(component->gameObject), component);
    }
    std::ranges::stable_sort(
        wired, {}, [](const auto& entry) -> const auto& { return entry.first; });
    for (const auto& [place, component] : wired) component->Reconcile();
}

void World::DestroyDoomed() {
    // An `OnDestroy` may doom more objects, hence the loop. A reference is empty if its object
    // already went, for example with its parent.
    while (!doomed.empty()) {
        for (const Ref<GameObject>& object : std::exchange(doomed, {})) {
            if (object) DestroyNow(*object);
        }
    }
}

void World::DestroyNow(GameObject& object) {
    object.isBeingDestroyed = true;
    // Activity is refreshed first, so that `Delist` finds these components no longer live. The
    // call lists hold plain pointers and must let go of them before the last line frees the tree.
    object.RefreshActivity();
    std::vector<Component*> components;
    object.CollectComponents(components);
    for (Component* component : components) {
        if (component->isAwake) ContainFaults([&] { component->OnDestroy(); });
    }
    Delist();
    object.ExpireTree();
    object.Detach().reset();
}

void World::LoadRequestedScene() {
    // Taken before anything is built, so a `Load` made by the new scene stays requested for the
    // next frame.
    const Scene* scene = std::exchange(scenes.requested, nullptr);
    if (!scene) return;
    DestroyNow(*sceneRoot);
    sceneRoot = &root.CreateChild(scene->name);
    scenes.active = scene;
    // Counted before the build, so a build that fails still releases a waiting `LoadAsync`.
    ++scenes.loadCount;
    ContainFaults([&] {
        const WiringScope wiring;
        scene->build(*sceneRoot);
    });
    ContainFaults([&] { scenes.onLoaded.Raise(*scene); });
    RunStarts();
    DestroyDoomed();
}

void World::SetPaused(bool paused) {
    // Setting the present state again notifies nobody.
    if (hasQuit || std::exchange(isPaused, paused) == paused) return;
    Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::Quit() {
    if (!std::exchange(hasQuit, true)) Broadcast(&Component::OnApplicationQuit);
}

void World::Broadcast(const std::function<void(Component&)>& notify) const {
    // Gathered beforehand, so a callback that adds objects does not disturb the walk.
    std::vector<Component*> components;
    root.CollectComponents(components);
    for (Component* component : components) {
        if (component->isAwake && component->gameObject.IsActiveInHierarchy())
            ContainFaults([&] { notify(*component); });
    }
}

}  // namespace engine
