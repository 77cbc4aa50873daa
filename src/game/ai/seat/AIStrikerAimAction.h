#pragma once

#include "game/ai/planner/AIShot.h"
#include "game/board/actions/StrikerAimAction.h"

namespace game::ai {

class AIPlayer;

/// The computer searches, chooses a shot and aims it. It belongs to an `AIPlayer` and ignores touches.
class AIStrikerAimAction : public board::StrikerAimAction {
public:
    using StrikerAimAction::StrikerAimAction;

    void Activate() override;
    void Deactivate() override;
    void InputManager_onPointerDown() override {}
    void InputManager_onPointerUp() override {}

    /// The planner's completion. It ends in `OnShoot`, unless the planner found nothing.
    void CallAIProfileToMakeShot();
    /// Chooses among the planner's candidates; false when there are none.
    bool SetRandomShot();
    /// Makes this the shot to play, with its angle and power worked out.
    void SetAIShot(AIShot shot) { aiShot = Prepared(std::move(shot)); }
    AIShot Prepared(AIShot shot) const;
    float CalculatePower(const AIShot& shot) const;
    void Shoot() { OnShoot(aiShot.power); }

    /// A copy of this turn's candidate, which behaviours and errors change.
    AIShot aiShot;
    /// Where the choice stood in the planner's list.
    size_t chosenIndex = 0;

protected:
    /// Whether this device does the seat's thinking. If not, `Activate` only shows the aim line.
    virtual bool IsPlannedHere() const { return true; }

private:
    AIPlayer& Computer() const;
};

}  // namespace game::ai
