/*
 * Builds a scene's cameras, physics and board, in that order, and returns the board of the
 * requested type.
 */
#include "game/board/BoardScene.h"

#include "game/board/Layers.h"
#include "game/core/match/CameraManager.h"
#include "game/physics/PhysicsManager.h"

namespace game::board {

// Objects wake in this order, and each needs the ones before it.
Carrom& BuildBoard(GameObject& root, const BoardOptions& options) {
    const WiringScope wiring;
    const auto viewport = [&](std::string_view layout) {
        // Without drawing, no layout is loaded and the camera manager gets empty widgets.
        return options.isDrawn ? Widget(root.Load(layout)) : Widget();
    };
    const Widget boardViewport = viewport("board/BoardViewport");
    const Widget demonstrationViewport = viewport("board/DemonstrationViewport");
    root.CreateChild("Cameras").Add<core::CameraManager>(kMaskDemonstration, boardViewport, demonstrationViewport);
    root.CreateChild("Physics").Add<physics::PhysicsManager>();
    // The type is used twice: to set up the holder and to look up the board in it.
    return *root.CreateChild("Boards").Add<CarromsHolder>(options.type, options.addHole).GetCarrom(options.type);
}

}  // namespace game::board
