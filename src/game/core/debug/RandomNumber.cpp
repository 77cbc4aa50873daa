/*
 * Shuffles a list of integers, either into a second list or in place.
 */
#include "game/core/debug/RandomNumber.h"

#include "engine/services/Keyboard.h"

namespace game::core {

void RandomNumber::Generate() {
    while (!filledList.empty()) {
        // `DrawIndex` reads the size anew, so the range shrinks with the list.
        const auto drawn = filledList.begin() + DrawIndex();
        emptyList.push_back(*drawn);
        filledList.erase(drawn);
    }
}

void RandomNumber::Update() {
    if (!Service<Keyboard>().WentDown(KeyCode::Space)) return;
    for (int& entry : filledList) std::swap(entry, filledList[DrawIndex()]);
}

}  // namespace game::core
