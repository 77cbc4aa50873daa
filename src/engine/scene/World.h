#pragma once

#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Scheduler.h"
#include "engine/scene/Scenes.h"

namespace engine {

class Collider2D;
class Renderer;
class Stage;

/// One run of the game: its objects, routines, time and services. There is one at a time, on the main thread. Game code
/// reaches it through `Time`, `Input`, `Scenes` and `Service`; the platform drives it.
class World {
public:
    /// Without a stage there are no canvas items and nothing is drawn; everything else works.
    explicit World(const Clock& clock, Stage* stage = nullptr);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current() { return *current; }

    /// One frame: input, posted answers, fixed steps, frame callbacks, clips, routines, end of frame.
    void Tick(double seconds);
    /// Hands the cameras' and particles' pictures to the stage.
    void Draw() const { onDraw.Raise(); }

    void SetPaused(bool paused);
    bool IsPaused() const { return isPaused; }
    /// Tells every component that the application ends. No frame runs afterwards.
    void Quit();

    /// Runs `action` in the next frame. Answers from outside come this way, so none arrives during a pause.
    void Post(Action action) { posted.push_back(std::move(action)); }

    /// The service must outlive the world.
    template <class Interface>
    void Provide(Interface& service) {
        services[typeid(Interface)] = &service;
    }
    void* FindService(const std::type_info& interface) const;

    GameObject& SceneRoot() const { return *sceneRoot; }

    struct FrameTime {
        std::chrono::milliseconds startUptime;
        std::int64_t frame = 0;
        double scaled = 0;
        double unscaled = 0;
        double owedToFixedSteps = 0;
        float delta = 0;
        float unscaledDelta = 0;
        float scale = 1;
    };

    const Clock& clock;
    Stage* const stage;
    FrameTime time;
    InputState input;
    Scheduler scheduler;
    Scenes scenes;
    std::vector<Collider2D*> colliders;
    std::vector<Renderer*> renderers;
    Event<> onDraw;

private:
    friend class Component;
    friend class GameObject;
    friend class WiringScope;

    struct CallList {
        Component::Hook hook;
        void (Component::*callback)();
        std::vector<Component*> members;
    };

    void AdvanceTime(double seconds);
    void RunFixedSteps();
    void Run(const CallList& list) const;
    void RunStarts();
    void Enlist(Component& component);
    void RefreshCallLists();
    void Delist();
    void WakeWired();
    void DestroyDoomed();
    void DestroyNow(GameObject& object);
    void LoadRequestedScene();
    void Broadcast(const std::function<void(Component&)>& notify) const;

    static inline World* current = nullptr;

    std::map<std::type_index, void*> services;
    GameObject root{"World"};
    GameObject* persistentRoot;
    GameObject* sceneRoot;
    std::array<CallList, 3> callLists;
    std::vector<Ref<Component>> newlyEnabled;
    std::vector<Ref<Component>> unstarted;
    std::vector<Component*> unwired;
    std::vector<Ref<GameObject>> doomed;
    std::vector<Action> posted;
    int wiringDepth = 0;
    bool isPaused = false;
    bool hasQuit = false;
};

}  // namespace engine
