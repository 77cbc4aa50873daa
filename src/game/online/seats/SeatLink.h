#pragma once

#include "engine/services/NetworkObject.h"
#include "game/Game.h"

namespace game::rules {
class BasePlayer;
}

namespace game::online {

class PositionSyncher;
class ShotReplay;
class ShotSender;
class TurnVotes;
struct TrajectoryData;

/// Makes a seat, a person's or the computer's, one of a set of copies. The copy on the owner's client decides; the
/// others replay it, and all of them vote on the end of each turn.
class SeatLink final : public Component {
public:
    /// `endTurn` judges the shot and starts the next turn, once the master has said so.
    SeatLink(GameObject& object, rules::BasePlayer& seat, std::shared_ptr<NetworkObject> view, Action endTurn);

    static SeatLink& Of(const rules::BasePlayer& seat);

    /// A computer seat belongs to whoever is master now.
    bool IsMine() const { return view->IsMine(); }
    /// Whether a shot has been told of and has not yet been voted on.
    bool IsShotUnderWay() const;

    /// Forgets what came for the last turn. That is done as a turn ends, since what belongs to the next one can
    /// arrive before it has begun here.
    void Reset();
    /// The turn's shot is over. A resumed turn may get there with its aim action on.
    void StopAiming();
    /// The owner's shot, along the aim line as it stands. False when it is too weak or the time is over.
    bool Shoot(float power);
    /// Strikes from exactly these values, wherever the striker stood and whatever lies there.
    void Strike(const TrajectoryData& shot);

    rules::BasePlayer& seat;
    const std::shared_ptr<NetworkObject> view;
    Ref<ShotSender> sender;
    Ref<ShotReplay> replay;
    Ref<PositionSyncher> positionSyncher;
    Ref<TurnVotes> votes;
    /// From the striker's arrival on the baseline until the strike or the end of the turn.
    bool isAiming = false;
};

}  // namespace game::online
