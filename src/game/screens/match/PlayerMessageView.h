#pragma once

#include "game/Game.h"

namespace game::screens {

/// The speech bubble of one seat.
class PlayerMessageView : public Component {
public:
    using Component::Component;

    /// Does nothing while the seat is hidden.
    void ShowMessage(float seconds, std::string_view term);

private:
    void OnDisable() override { gameObject.SetActive(false); }
    Routine ShowFor(float seconds);
    Routine Fade(float from, float to);

    CanvasGroup canvasGroupOfView{gameObject};
    Text messageText{Find("messageText")};
};

}  // namespace game::screens
