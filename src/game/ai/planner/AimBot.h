#pragma once

#include "game/ai/planner/AIShot.h"

namespace game::rules {
class BasePlayer;
}

namespace game::ai {

class PathValidator;
struct BaseBehaviourProfile;

/// Searches for a seat's shots, one fan of directions in each frame. For every target and pocket it finds where the
/// coin must be struck, and walks the striker's path backwards from there to the baseline.
class AimBot final : public Component {
public:
    AimBot(GameObject& object, rules::BasePlayer& player) : Component(object), player(player) {}

    /// The profile gives the scan angles and the priorities, and must outlive the planner.
    void Init(const BaseBehaviourProfile& newProfile) { profile = &newProfile; }

    /// Replaces any search under way. Without a profile or a rule variant nothing starts and nothing is called.
    void StartCalculation(Action onComplete);
    /// Leaves the candidates found so far.
    void Stop() { search.Stop(); }
    bool IsSearching() const { return search.IsRunning(); }

    /// The coins worth playing, with the queen first when she is one of them.
    std::vector<Ref<board::Coin>> FindTargets() const;

    /// In the order found while the search runs, and best first once it is complete.
    std::vector<AIShot> aiShots;
    /// The coin of the shot that the seat chose last.
    Ref<board::Coin> lastPlayedCoin;

private:
    using Coins = std::vector<Ref<board::Coin>>;
    using Validation = std::function<bool(const PathValidator&, AIShot&)>;

    Routine Search(Coins targets, Action onComplete);
    Routine SearchPots(AIShot pot);
    Routine SearchFollows(AIShot pot);
    Routine SearchReboundHits(Coins targets, bool isClearShot);
    void AddClearHits(const Coins& targets);
    void AddBlindHits(const Coins& targets);
    /// Tries `shot` with each direction of a fan around `contact` as its next contact.
    void Sweep(const AIShot& shot, const IntermediateHit& contact, const Validation& validation);

    rules::BasePlayer& player;
    const BaseBehaviourProfile* profile = nullptr;
    RoutineHandle search;
};

}  // namespace game::ai
