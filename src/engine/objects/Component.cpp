/*
 * Takes a component through waking, enabling and disabling, and runs its routines on the current
 * `World`'s scheduler. Changes of state set a flag and then call `Reconcile`, which runs the
 * callbacks now due.
 */
#include "engine/objects/Component.h"

#include "engine/objects/Faults.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

Routine WaitAndCall(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    Reconcile();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!gameObject.IsActiveInHierarchy()) return {};
    hasStartedRoutines = true;
    return World::Current().scheduler.Start(*this, std::move(routine));
}

void Component::Restart(RoutineHandle& handle, Routine routine) {
    // Stopping comes first, so on an inactive object the old routine ends and the handle becomes
    // empty.
    handle.Stop();
    handle = StartCoroutine(std::move(routine));
}

RoutineHandle Component::Invoke(float seconds, Action action) {
    return StartCoroutine(WaitAndCall(seconds, std::move(action)));
}

void Component::StopAllCoroutines() {
    if (std::exchange(hasStartedRoutines, false)) World::Current().scheduler.StopAll(*this);
}

GameObject& Component::Find(std::string_view path) const {
    return gameObject.Find(path);
}

void Component::Reconcile() {
    if (!isWired) return;
    if (!isAwake && gameObject.IsActiveInHierarchy()) {
        // Set before the call, so `Awake` is not repeated if it throws or re-enters here.
        isAwake = true;
        ContainFaults([this] { Awake(); });
    }
    if (isLive == (isEnabled && gameObject.IsActiveInHierarchy())) return;
    // Flipped before the callback, which may itself switch the component and re-enter.
    isLive = !isLive;
    if (isLive) World::Current().Enlist(*this);
    ContainFaults([this] { isLive ? OnEnable() : OnDisable(); });
}

}  // namespace engine
