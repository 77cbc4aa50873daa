// ./bench physics [SHOTS]   plays seeded shots on the game's own board

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/queries/Collider2D.h"
#include "game/physics/PhysicsManager.h"
#include "support/TestBoard.h"

namespace {

long allocations = 0;

}

// Replaces the global operator for the whole program. The default array form calls it too, so
// containers and new[] are counted alike. The deletes below use free() to match the malloc() here.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

using namespace game;
using support::TestBoard;

constexpr int kDefaultShots = 100'000;
constexpr int kTimedBreaks = 2'000;
constexpr float kFullForce = 120000;

// Keeps sound out of the figures, as every call returns at once.
class Silence final : public Audio {
public:
    void Play(std::string_view, const GameObject*) override {}
    void Stop(std::string_view, const GameObject*) override {}
    void SetParameter(std::string_view, float, const GameObject*) override {}
    void StopAll() override {}
    void StopMusic() override {}
    void SetEffectsEnabled(bool) override {}
    void SetMusicEnabled(bool) override {}
};

// Compares each pair of pieces in play once. Two that just touch, at a distance equal to the sum
// of their radii, do not count as overlapping.
bool HasOverlap(const TestBoard& board) {
    const auto pieces = board.PiecesInPlay();
    for (size_t i = 0; i < pieces.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            const float distance = Distance(pieces[i]->gameObject.Position(), pieces[j]->gameObject.Position());
            if (distance < pieces[i]->colliderRadious + pieces[j]->colliderRadious) return true;
        }
    }
    return false;
}

/// Pieces that the ring has taken lie where it took them, and a pocket is inside the cushions.
bool HasEscape(const TestBoard& board) {
    return std::ranges::any_of(board.carrom.collidableComponents, [&](const physics::Collider* piece) {
        return !board.carrom.CheckIfThePointIsInsideCarromDimensions(piece->gameObject.Position());
    });
}

void PlayShots(TestBoard& board, int shots) {
    int restless = 0, escaped = 0, overlapping = 0;
    for (int shot = 0; shot < shots; ++shot) {
        // HasEscape() looks at every piece, in play or not, so a position left over from the last
        // shot could otherwise be counted again in this one.
        for (physics::Collider* piece : board.carrom.collidableComponents) piece->gameObject.SetPosition(Vec2(0));
        if (shot % 2 == 0) {
            // Only even shots come here, so the remainder runs 0, 2, ... 200 and the force takes
            // 101 evenly spaced values with both ends included. Shot 0 has 30000, shot 100 lies
            // halfway, shot 200 has the strongest, and shot 202 starts over.
            board.Break(Lerp(30000.0f, TestBoard::kStrongestFullForce, float(shot % 202) / 200));
        } else {
            board.ShootAtScatteredCoins();
        }
        restless += !board.Settle();
        escaped += HasEscape(board);
        overlapping += HasOverlap(board);
    }
    fmt::print("shots {}\nrestless {}\nescaped {}\noverlapping {}\n", shots, restless, escaped, overlapping);
}

/// How many times the weakest striker crosses an empty board at full power.
void MeasureRuns(TestBoard& board) {
    board.Clear();
    board.Shoot({0, -3.6f}, {0, 1}, TestBoard::kWeakestFullForce);
    float travelled = 0;
    while (board.striker.myRigidbody->IsMoving()) {
        const Vec2 before = board.striker.gameObject.Position();
        physics::PhysicsManager::Instance->UpdateCollider();
        // Summed step by step, since the striker turns back at the cushions and its start and end
        // would not tell how far it went.
        travelled += Distance(before, board.striker.gameObject.Position());
    }
    // The centre stays one radius away from each cushion, so a single crossing is the side less
    // two radii.
    fmt::print("runs {:.2f}\n", travelled / (board::Carrom::SIDE_LENGTH - 2 * board::Striker::RADIUS));
}

/// A step is the physics, the four pockets and the ring. Sinking a piece starts a routine, so the allocations of the
/// steps in which one drops are not counted.
void TimeSteps(TestBoard& board) {
    // Gathered once before the clock starts, so that looking the stages up adds nothing to a step.
    std::vector<Component*> stages{physics::PhysicsManager::Instance.Get()};
    for (board::CarromHole* hole : board.carrom.holes) stages.push_back(hole);
    stages.push_back(board.carrom.gameObject.GetInChildren<TriggerRing>());
    const auto& pieces = board.carrom.collidableComponents;
    const auto isMoving = [](const physics::Collider* piece) { return piece->rigidbodyOfObject.IsMoving(); };
    const auto countInPlay = [&] { return std::ranges::count_if(pieces, &physics::Collider::IsCollidable); };
    const auto step = [&] { std::ranges::for_each(stages, &Component::FixedUpdate); };

    long steps = 0, stepAllocations = 0;
    std::chrono::duration<double, std::micro> spent{0};
    for (int i = 0; i < kTimedBreaks; ++i) {
        board.Break(kFullForce);
        for (; std::ranges::any_of(pieces, isMoving); ++steps) {
            // A count that changes across the step means that a piece dropped in it. Both counts
            // are taken outside the clock. The time of such a step is still included, though its
            // allocations are not.
            const auto inPlay = countInPlay();
            const long before = allocations;
            const auto start = std::chrono::steady_clock::now();
            step();
            spent += std::chrono::steady_clock::now() - start;
            if (countInPlay() == inPlay) stepAllocations += allocations - before;
        }
        board.Settle();
    }
    fmt::print("step_us {:.2f}\nstep_allocations {}\n", spent.count() / double(steps), stepAllocations);
}

/// The number of shots asked for, or none for a word that is not one.
std::optional<int> ShotsAsked(int argc, char** argv) {
    if (argc == 1) return kDefaultShots;
    int shots = 0;
    const std::string_view word = argv[1];
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), shots);
    // The whole word must be a number that fits: "12x" stops at the x, a value too large for an
    // int sets the error, and "-5" is read but refused. Zero passes, and then only the played
    // shots are left out.
    if (argc > 2 || error != std::errc() || end != word.data() + word.size() || shots < 0) return std::nullopt;
    return shots;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<int> shots = ShotsAsked(argc, argv);
    if (!shots) {
        fmt::print(stderr, "usage: bench-physics [SHOTS]\n");
        return 2;
    }
    fmt::print("hash {}\n", support::HashOfShots(60));

    // Declared before the board, so that it is destroyed after the board that is given it.
    Silence silence;
    TestBoard board;
    board.world.Provide<Audio>(silence);
    board.frameSeconds = 0.1;
    // Cleared before anything is measured, so that no spin callback on these pieces adds to the
    // times or the allocations.
    for (physics::Collider* piece : board.carrom.collidableComponents) piece->rigidbodyOfObject.onSpin = nullptr;

    MeasureRuns(board);
    TimeSteps(board);
    PlayShots(board, *shots);
}
