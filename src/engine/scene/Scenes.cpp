/*
 * Keeps the scenes by name in the current world and records which one to load next. `Load` merely
 * leaves a request, which the world carries out at the end of its tick; a later request before
 * then replaces it.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/World.h"

namespace engine {

void Scenes::Register(Scene scene) {
    World::Current().scenes.known.push_back(std::move(scene));
}

bool Scenes::Exists(std::string_view name) {
    const auto& known = World::Current().scenes.known;
    return std::ranges::find(known, name, &Scene::name) != known.end();
}

void Scenes::Load(std::string_view name) {
    Scenes& scenes = World::Current().scenes;
    const auto found = std::ranges::find(scenes.known, name, &Scene::name);
    if (found == scenes.known.end()) throw std::logic_error("there is no scene named " + std::string(name));
    // The pointer stays good while more scenes are registered, because a deque does not move its
    // elements when it grows at the end.
    scenes.requested = &*found;
}

Routine Scenes::LoadAsync(std::string name) {
    const Scenes& scenes = World::Current().scenes;
    // Counting loads, not comparing names, lets a reload of the active scene end the wait too.
    const int loadsBefore = scenes.loadCount;
    Load(name);
    co_await Until([&] { return scenes.loadCount != loadsBefore; });
}

const Scene& Scenes::Active() {
    static const Scene none;
    const Scene* active = World::Current().scenes.active;
    return active ? *active : none;
}

GameObject& Scenes::Root() {
    return World::Current().SceneRoot();
}

Event<const Scene&>& Scenes::OnLoaded() {
    return World::Current().scenes.onLoaded;
}

}  // namespace engine
