/*
 * Claims the object's name before populate runs, so a second copy finds it taken and leaves
 * unbuilt.
 */
#include "game/core/DDOL.h"

namespace game::core {

void DDOL::Awake() {
    if (std::ranges::count(*objs, gameObject.Name()) > 0) return gameObject.Destroy();
    objs->push_back(gameObject.Name());
    gameObject.DontDestroyOnLoad();
    populate(gameObject);
    for (int i = 0; i < gameObject.ChildCount(); ++i) gameObject.Child(i).SetActive(true);
}

}  // namespace game::core
