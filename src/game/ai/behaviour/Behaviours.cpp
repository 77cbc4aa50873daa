/*
 * Implements the ways in which an opponent can depart from its chosen shot. Each behaviour works
 * on the seat's aim action: it may switch to another of the aim bot's candidates, alter the shot
 * or add feints, and then has the seat take aim with `onComplete`. The behaviours are const
 * settings and hold nothing about a seat, so whatever must last beyond the shot is stored in the
 * seat's AIBehaviour. BaseBehaviour holds one kind in a variant, which its JSON names.
 */
#include "game/ai/behaviour/Behaviours.h"

#include <numeric>

#include "game/ai/behaviour/AIBehaviour.h"
#include "game/ai/planner/AimBot.h"
#include "game/ai/planner/BoardQueries.h"
#include "game/ai/seat/AIAimProfileSelector.h"
#include "game/ai/seat/AIPlayer.h"
#include "game/ai/seat/AIStrikerAimAction.h"
#include "game/board/Carrom.h"
#include "game/board/Layers.h"
#include "game/board/striker/PlayerSide.h"
#include "game/board/striker/Trajectory.h"
#include "game/core/match/GameManager.h"
#include "game/rules/modes/BaseGameMode.h"
#include "game/rules/seats/PlayerTeam.h"
#include "game/rules/variants/BaseCarromGame.h"

namespace game::ai {
namespace {

using board::Carrom;
using board::Coin;

constexpr int kFullSetOfCoins = 9;
/// Where the lazy search for the striker spot nearest the middle of the baseline begins.
constexpr float kFartherThanTheBoard = 100;

// The king counts as wanted whichever team the seat plays for.
bool IsWanted(const Coin& coin, const AIPlayer& seat) {
    return coin.type == seat.team->coinType || coin.type == core::CoinType::KING;
}

std::vector<Vec2> FindLargestGroup(const AIPlayer& seat, float reach) {
    std::vector<Vec2> places;
    for (const Coin* coin : Carrom::Instance->coins) {
        if (IsWanted(*coin, seat)) places.push_back(coin->gameObject.Position());
    }
    std::vector<Vec2> largest;
    // Tries each wanted coin as the centre. For coins at 0, 1 and 2 on a line and a reach of 1,
    // the middle one gathers all three and the outer ones two each. Of equal groups the first
    // found stays.
    for (const Vec2 centre : places) {
        std::vector<Vec2> group;
        std::ranges::copy_if(places, std::back_inserter(group),
                             [&](Vec2 place) { return Distance(centre, place) <= reach; });
        if (group.size() > largest.size()) largest = std::move(group);
    }
    return largest;
}

/// Nothing when the first coin on the way is the opponent's.
std::optional<AIShot> SmashInto(const std::vector<Vec2>& group, const AIPlayer& seat) {
    // The group must not be empty, as its size is the divisor for the middle.
    const Vec2 from = seat.striker->gameObject.Position();
    const Vec2 middle = std::accumulate(group.begin(), group.end(), Vec2(0)) / static_cast<float>(group.size());
    // The cast is as wide as the striker's clearance and sees only coins. The coin it meets need
    // not belong to the group, as long as it is wanted.
    const auto hit = Physics2D::CircleCast(from, StrikerClearance(), middle - from, Carrom::DIAGONAL, board::kMaskCoin);
    Coin* coin = hit ? CoinOf(*hit->collider) : nullptr;
    if (!coin || !IsWanted(*coin, seat)) return std::nullopt;
    return AIShot{.type = AIShotType::JUST_HIT_MY_COIN,
                  .coin = coin,
                  .hole = Carrom::Instance->holes.front(),
                  .strikerPos = from,
                  .strikerDir = Normalized(middle - from)};
}

bool IsJustHit(const AIShot& shot) {
    return shot.type == AIShotType::JUST_HIT_MY_COIN;
}

/// Switches to the worst-rated candidate that qualifies, and tells whether there is one.
bool ChooseLast(AIPlayer& seat, const std::function<bool(const AIShot&)>& qualifies) {
    const std::vector<AIShot>& shots = seat.aimBot->aiShots;
    // The candidates are ordered best first, so the search runs from the back. When none
    // qualifies, the chosen shot is left as it was.
    const auto last = std::find_if(shots.rbegin(), shots.rend(), qualifies);
    if (last != shots.rend()) seat.AimAction().SetAIShot(*last);
    return last != shots.rend();
}

}  // namespace

void CarelessBehaviour::ExecuteBehaviour(AIPlayer& seat, Action onComplete) const {
    const std::vector<Vec2> group = FindLargestGroup(seat, maxDistanceToBeDetectedInGroup);
    // The minimum of 1 keeps an empty group from SmashInto even when the setting is 0.
    const bool isCluster = std::ssize(group) >= std::max(1, minNumberOfCoinsInGroupToDetect);
    const auto smash = isCluster ? SmashInto(group, seat) : std::nullopt;
    if (!smash) return seat.aiBehaviour->ExecuteDefaultBehaviour(std::move(onComplete));
    seat.AimAction().SetAIShot(*smash);
    seat.TakeAim(std::move(onComplete));
}

void ConfusedBehaviour::ExecuteBehaviour(AIPlayer& seat, Action onComplete) const {
    const AIStrikerAimAction& action = seat.AimAction();
    const AIAimProfileSelector& selector = AIAimProfileSelector::Get();
    const std::vector<AIShot>& shots = seat.aimBot->aiShots;
    // Listing the chosen shot from the start keeps it from being drawn as a feint too.
    std::vector<size_t> drawn{action.chosenIndex};
    std::vector<Aiming> aimings;
    for (int feints = numberOfConfusions.Draw() - 1; feints > 0; --feints) {
        const size_t index = Random::Range(0, static_cast<int>(shots.size()));
        // A repeated draw still uses up its turn, so a count of 3 gives at most two feints, and
        // fewer when draws coincide.
        if (std::ranges::find(drawn, index) != drawn.end()) continue;
        drawn.push_back(index);
        aimings.push_back({*selector.confusedProfile, action.Prepared(shots.at(index))});
    }
    // The real shot goes last, after the feints, with the default aiming profile.
    aimings.push_back({*selector.defaultProfile, action.aiShot});
    seat.TakeAim(std::move(aimings), std::move(onComplete));
}

void DefaultJustHitBehaviour::ExecuteBehaviour(AIPlayer& seat, Action onComplete) const {
    AIShot& shot = seat.AimAction().aiShot;
    // Full power is set after the switch, because SetAIShot works out the power and angle anew.
    // The angle error below comes after it for the same reason, and is added whether or not a
    // candidate was found.
    if (ChooseLast(seat, IsJustHit)) shot.power = 1;
    shot.angle += EitherWay(angleErrorRange.Draw());
    seat.TakeAim(std::move(onComplete));
}

void LazyBehaviour::ExecuteBehaviour(AIPlayer& seat, Action onComplete) const {
    const Vec2 middle = seat.side->GetPosition();
    const AIShot* easiest = nullptr;
    float nearest = kFartherThanTheBoard;
    for (const AIShot& shot : seat.aimBot->aiShots) {
        const float distance = Distance(middle, shot.strikerPos);
        // Shots that merely hit a coin are passed over. The strict comparison keeps the earlier,
        // better-rated candidate when two are equally near.
        if (distance < nearest && !IsJustHit(shot)) std::tie(nearest, easiest) = std::pair(distance, &shot);
    }
    // Without a pick, the chosen shot's power and angle are worked out again all the same.
    seat.AimAction().SetAIShot(easiest ? *easiest : seat.AimAction().aiShot);
    seat.TakeAim(std::move(onComplete));
}

void LeaveMatchBehaviour::ExecuteBehaviour(AIPlayer& seat, Action onComplete) const {
    // The behaviour is copied into the action, which stays in the seat's AIBehaviour after this
    // shot until another action replaces it.
    seat.aiBehaviour->AddActionToBehaviour(std::bind_front(&LeaveMatchBehaviour::CheckIfAICanLeaveTheMatch, *this));
    seat.TakeAim(std::move(onComplete));
}

void LeaveMatchBehaviour::CheckIfAICanLeaveTheMatch(core::CoinType pocketed) const {
    core::GameManager& manager = *core::GameManager::Instance;
    const auto coinsLeft = [&](int teamIndex) {
        const rules::PlayerTeam& team = *manager.currentGameMode->teams.at(teamIndex);
        // The coin just pocketed is taken off separately. A count of 6 and a coin of the team's
        // own type leave 9 - 6 - 1 = 2; a coin of another type leaves 3.
        return kFullSetOfCoins - manager.currentCarromGame->GetCoinCount(&team) - (pocketed == team.coinType ? 1 : 0);
    };
    // Team 0 is held against the opponent's limit and team 1 against the computer's, both
    // strictly: with a maximum of 3, team 0 must be down to 2.
    if (coinsLeft(0) < maxNumberOfLeftCoinsOfOpponent && coinsLeft(1) > minNumberOfLeftCoinsOfAI)
        manager.ForceWinForAI();
}

void NoHomeShotsBehaviour::ExecuteBehaviour(AIPlayer& seat, Action onComplete) const {
    const auto isAllowed = [&](const AIShot& shot) {
        return allowedAngleRange.Contains(seat.striker->trajectory->GetAngle(shot.strikerDir));
    };
    // A chosen shot within the range stays. If no candidate is within it either, the chosen shot
    // is played after all.
    if (!isAllowed(seat.AimAction().aiShot)) ChooseLast(seat, isAllowed);
    seat.TakeAim(std::move(onComplete));
}

void ShowOffBehaviour::ExecuteBehaviour(AIPlayer& seat, Action onComplete) const {
    for (const AIShot& shot : seat.aimBot->aiShots) {
        if (shot.type != DrawFrom(shotTypesForShowOff)) continue;
        seat.AimAction().SetAIShot(shot);
        // The error goes onto the aim action's shot, so it has to follow SetAIShot. It is applied
        // as for a streak of 0, whatever the seat's own streak is.
        errorForShot.Apply(seat.AimAction().aiShot, *seat.striker, 0);
        break;
    }
    seat.TakeAim(std::move(onComplete));
}

void BaseBehaviour::ExecuteBehaviour(AIPlayer& seat, Action onComplete) const {
    // The call is resolved by type, so every kind in the variant needs an ExecuteBehaviour that
    // takes these arguments.
    std::visit([&](const auto& behaviour) { behaviour.ExecuteBehaviour(seat, std::move(onComplete)); }, kind);
}

void ReadJson(base::JsonView json, BaseBehaviour& behaviour) {
    std::string name;
    if (const auto field = json.Find("kind")) name = field->String();
    bool isKnown = false;
    // Walks the variant's own list of types, so a new kind is recognised once it is added there
    // with its `kKind`. The matching kind is constructed afresh, and its fields are then read from
    // the same JSON object.
    boost::mp11::mp_for_each<decltype(behaviour.kind)>([&]<class Kind>(const Kind&) {
        if (name != Kind::kKind) return;
        base::Read(json, behaviour.kind.emplace<Kind>());
        isKnown = true;
    });
    if (!isKnown) throw base::JsonError("unknown kind of behaviour " + name);
}

}  // namespace game::ai
