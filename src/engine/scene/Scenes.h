#pragma once

#include <deque>
#include <string>

#include "engine/objects/GameObject.h"

namespace engine {

struct Scene {
    std::string name;
    int buildIndex = -1;
    /// Creates the scene's objects under the given root. Nothing wakes until it returns.
    std::function<void(GameObject&)> build;
};

/// A load happens at the end of the frame. It destroys all but the persistent objects; then come wake and enable, the
/// loaded notice, and start.
class Scenes {
public:
    static void Register(Scene scene);

    /// Whether a scene of that name has been registered.
    static bool Exists(std::string_view name);
    static void Load(std::string_view name);
    /// Loads and waits for it. The routine's owner must be persistent.
    static Routine LoadAsync(std::string name);

    /// Nameless before the first load.
    static const Scene& Active();
    static GameObject& Root();
    static Event<const Scene&>& OnLoaded();

private:
    friend class World;

    std::deque<Scene> known;
    const Scene* active = nullptr;
    const Scene* requested = nullptr;
    int loadCount = 0;
    Event<const Scene&> onLoaded;
};

}  // namespace engine
