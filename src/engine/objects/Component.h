#pragma once

#include <cstdint>
#include <string_view>

#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Routine.h"

namespace engine {

class GameObject;

/// Behaviour attached to a `GameObject`. The constructor only wires: it finds items, adds components and binds buttons.
/// Nothing wakes until the outermost constructor has returned.
class Component : public Tracked {
public:
    explicit Component(GameObject& gameObject) : gameObject(gameObject) {}
    virtual ~Component() = default;

    /// Stops or resumes the frame callbacks; routines go on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return isEnabled; }
    bool IsActiveAndEnabled() const { return isLive; }

    /// Runs the routine up to its first wait. Does nothing while the object is inactive.
    RoutineHandle StartCoroutine(Routine routine);
    /// Stops the routine behind `handle`, if any, and starts this one in its place.
    void Restart(RoutineHandle& handle, Routine routine);
    /// A routine that only waits, in game time, and calls.
    RoutineHandle Invoke(float seconds, Action action);
    void StopAllCoroutines();

    // The engine's callbacks. Overrides may be private.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

    /// Frame and fixed-step callbacks run by ascending order, and within one order as the components were enabled.
    virtual int ExecutionOrder() const { return 0; }

    GameObject& gameObject;

protected:
    GameObject& Find(std::string_view path) const;

private:
    friend class GameObject;
    friend class World;

    enum Hook : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

    /// Runs whichever of Awake, OnEnable and OnDisable the current state calls for.
    void Reconcile();

    std::int64_t firstFrame = 0;
    std::uint8_t hooks = 0;
    std::uint8_t listedHooks = 0;
    bool isWired = false;
    bool isEnabled = true;
    bool isAwake = false;
    bool isLive = false;
    bool isStarted = false;
    bool hasStartedRoutines = false;
};

}  // namespace engine
