/*
 * Holds the rules of the three variants as tables of short matches. `Check` plays each line on a
 * fresh table and compares the tally, the state of the queen, the seat to shoot next, the winner
 * and the number of pieces. Two further tests cover a cleared board in free style and the drawing
 * of rotations. A comma ends a shot, so the letters between two commas fall in one shot and are
 * judged together.
 */
#include <set>

#include "game/board/CoinPosition.h"
#include "game/rules/seats/PlayerTeam.h"
#include "game/rules/variants/FreeStyleCarromGame.h"
#include "support/MatchTable.h"

namespace game::rules {
namespace {

using core::CarromGame;
using support::MatchTable;

// `kAbsent` means that the queen is neither on the board nor claimed by a team, as in disc pool,
// which has none.
enum Queen { kOnBoard, kAwaitingCover, kCovered, kAbsent };
constexpr int kNobody = -1;

/// White opens. The shots are written as `MatchTable::Play` takes them; "-" is a miss.
struct Case {
    const char* name;
    const char* shots;
    /// Coins of each team, or points in free style.
    std::array<int, 2> tally;
    Queen queen;
    /// The seat that shoots next.
    int seat;
    // Left out by the cases in which play goes on. Finished matches name the winner here and have
    // `kNobody` as their seat.
    int winner = kNobody;
};

Queen QueenOf(const MatchTable& table) {
    // The order matters: a queen on the board outranks any flag of a team, and a pending cover is
    // asked for before a finished one.
    if (table.IsQueenOnBoard()) return kOnBoard;
    if (table.Team(0).isTeamCoveringQueen || table.Team(1).isTeamCoveringQueen) return kAwaitingCover;
    return table.Team(0).isKingCoverDoneByTeam || table.Team(1).isKingCoverDoneByTeam ? kCovered : kAbsent;
}

void Check(CarromGame variant, int coinCount, const std::vector<Case>& cases) {
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.name);
        MatchTable table({.variant = variant, .coinCount = coinCount});
        // Counted before the first shot and again at the end, so a returned coin that is lost or
        // doubled fails the case even when the tally is right.
        const int pieces = table.CountPieces();
        table.Play(expected.shots);
        // Outlasts the two-second pause after a foul; without it the seat would still read as
        // nobody.
        table.Wait(2.1);
        for (const int team : {0, 1}) {
            const int tally = variant == CarromGame::FREE_STYLE ? table.Team(team).score
                                                                : table.Variant().GetCoinCount(&table.Team(team));
            EXPECT_EQ(tally, expected.tally[team]) << "team " << team;
        }
        EXPECT_EQ(QueenOf(table), expected.queen);
        EXPECT_EQ(table.SeatOnTurn(), expected.seat);
        EXPECT_EQ(table.Winner(), expected.winner);
        EXPECT_EQ(table.CountPieces(), pieces);
    }
}

// In "ww,SwbQ" white holds 2 coins, then fouls: the white and the queen of that shot go back, one
// more white is paid, and the black still counts for the opponent, which leaves 1 and 1. In
// "Qww,S,-,S,-,S" two fouls use up both coins, and the third finds none to take but leaves the
// covered queen alone. The misses in between are the other seat's turns. "-,Qbb,-,wwwww" has black
// cover the queen, yet white wins with its last coin.
TEST(Variants, Carrom) {
    // clang-format off
    Check(CarromGame::BLACK_AND_WHITE, 5, {
        {"a miss passes the turn",                 "-",           {0, 0}, kOnBoard,       1},
        {"an own coin keeps it",                   "w",           {1, 0}, kOnBoard,       0},
        {"the opponent's coin is theirs",          "b",           {0, 1}, kOnBoard,       1},
        {"a coin off the board comes back",        "o",           {0, 0}, kOnBoard,       1},
        {"the queen before any coin comes back",   "Q",           {0, 0}, kOnBoard,       1},
        {"a first coin does not cover her",        "Qw",          {1, 0}, kAwaitingCover, 0},
        {"a first and a second do",                "wQw",         {2, 0}, kCovered,       0},
        {"the queen alone needs a cover",          "w,Q",         {1, 0}, kAwaitingCover, 0},
        {"covered in the same shot",               "w,Qw",        {2, 0}, kCovered,       0},
        {"covered in the next shot",               "w,Q,w",       {2, 0}, kCovered,       0},
        {"the opponent's coin is no cover",        "w,Q,b",       {1, 1}, kOnBoard,       1},
        {"a foul with nothing to pay",             "S",           {0, 0}, kOnBoard,       1},
        {"a foul returns the shot's and one more", "ww,SwbQ",     {1, 1}, kOnBoard,       1},
        {"a foul undoes the cover",                "w,Q,Sw",      {0, 0}, kOnBoard,       1},
        {"a foul never costs a covered queen",     "Qww,S,-,S,-,S", {0, 0}, kCovered,     1},
        {"the last coin after a cover wins",       "Qww,www",     {5, 0}, kCovered,       kNobody, 0},
        {"whoever covered",                        "-,Qbb,-,wwwww", {5, 2}, kCovered,     kNobody, 0},
        {"the last coin may be the cover",         "wwww,Q,w",    {5, 0}, kCovered,       kNobody, 0},
        {"the last coin before a cover loses",     "wwwww",       {5, 0}, kOnBoard,       kNobody, 1},
        {"the opponent's last coin wins for them", "bbbbb",       {0, 5}, kOnBoard,       kNobody, 1},
        {"both last coins win for the shooter",    "-,Qbb,bbbwwwww", {5, 5}, kCovered,    kNobody, 1},
    });
    // clang-format on
}

// One own coin in the shot is enough to keep the turn, even beside an opposing one. In "ww,Swwb"
// the two whites of the foul go back and one of the earlier two is paid, while the black stays
// credited: 1 and 1. In "bbbbbS" the foul does not undo the fifth black, which has already decided
// the match.
TEST(Variants, PoolDisk) {
    // clang-format off
    Check(CarromGame::DISC_POOL, 5, {
        {"an own coin keeps the turn",             "wb",         {1, 1}, kAbsent, 0},
        {"the opponent's coin passes it",          "b",          {0, 1}, kAbsent, 1},
        {"a foul returns the shot's and one more", "ww,Swwb",    {1, 1}, kAbsent, 1},
        {"the last coin wins",                     "wwww,w",     {5, 0}, kAbsent, kNobody, 0},
        {"the opponent's last coin wins for them", "bbbbbS",     {0, 5}, kAbsent, kNobody, 1},
        {"both last coins win for the shooter",    "wwwwwbbbbb", {5, 5}, kAbsent, kNobody, 0},
    });
    // clang-format on
}

// A white coin is worth 20, a black one 10 and the queen 50, paid when she is covered. In "Qb,S"
// the score of 60 loses the black coin and falls to 50, as there is no white to pay with. In
// "wwwbbb,-,wwwbb,b" the second team has 80, then pots the last puck with the queen still out:
// that black goes back, a white is paid, and 60 remain. Six whites make exactly 120 and end the
// match.
TEST(Variants, FreeStyleToATargetOf120) {
    // clang-format off
    Check(CarromGame::FREE_STYLE, 6, {
        {"both colours score for the shooter",   "wb",                   {30, 0},    kOnBoard,       0},
        {"the queen needs no earlier coin",      "Q",                    {0, 0},     kAwaitingCover, 0},
        {"any coin covers her at once",          "Qb",                   {60, 0},    kCovered,       0},
        {"or in the next shot",                  "Q,b",                  {60, 0},    kCovered,       0},
        {"a failed cover returns her",           "Q,-",                  {0, 0},     kOnBoard,       1},
        {"a foul costs a white coin first",      "bw,Sb",                {10, 0},    kOnBoard,       1},
        {"then a black one",                     "Qb,S",                 {50, 0},    kCovered,       1},
        {"and then the queen",                   "Qb,S,-,S",             {0, 0},     kOnBoard,       1},
        {"a foul undoes the cover",              "w,Q,Sb",               {0, 0},     kOnBoard,       1},
        {"the last puck before the queen fouls", "wwwbbb,-,wwwbb,b",     {90, 60},   kOnBoard,       0},
        {"the target ends the match",            "-,wwwww,w",            {0, 120},   kOnBoard,       kNobody, 1},
    });
    // clang-format on
}

TEST(Variants, FreeStyleOnAClearedBoardGoesToTheHigherScoreAndATieToTheSecondTeam) {
    for (const auto& [shots, winner] :
         {std::pair{"wwwwbbb,-,wbbQ", 0}, {"wwwbbb,-,wwbbQ", 1}, {"wwwbbbb,-,wwbQ", 1}, {"-,wwwbbbb,-,wwbQ", 1}}) {
        MatchTable table({.variant = CarromGame::FREE_STYLE, .coinCount = 5});
        // Out of reach with five coins of each colour, so the match can end only by clearing the
        // board. The first case then stands at 110 to 90 and the second at 90 to 110. The last two
        // are ties at 100, won by the second team whichever side clears the board.
        table.Manager().freeStyleCarromGame->totalPoints = 500;
        table.Play(shots);
        EXPECT_EQ(table.Winner(), winner) << shots;
    }
}

TEST(Variants, ARotationRepeatsOnlyAfterAllTheOthers) {
    MatchTable table;
    for (int round = 0; round < 3; ++round) {
        std::set<int> rotations;
        // A set drops repeats, so it reaches the full count only if every draw was different.
        // Three rounds show that the supply starts afresh after each full set.
        for (int draw = 0; draw < board::kRotationCount; ++draw) rotations.insert(table.Variant().GetRandomRotation());
        EXPECT_EQ(rotations.size(), board::kRotationCount);
    }
}

}  // namespace
}  // namespace game::rules
