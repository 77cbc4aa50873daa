/*
 * Checks LobbyFilter in two steps: Parse turns a text into a filter or yields nothing, and Accepts
 * tests that filter against a room's named values.
 */
#include <gmock/gmock.h>

#include "server/rooms/LobbyFilter.h"

namespace server {
namespace {

TEST(LobbyFilter, MatchesOverlappingRankWindowsStrictly) {
    const auto filter = LobbyFilter::Parse(
        "C0 = 1 AND C4 = 2 AND C1 = 1002 AND ((C2 > 10 AND C2 < 20) OR (C3 < 20 AND C3 > 10) OR (C2 < 10 AND C3 > "
        "20))");
    ASSERT_TRUE(filter);
    // With low 5 and high 12 only the second window holds, as 10 < 12 < 20. With 10 and 20 each
    // window fails on a bound, since equality is not enough.
    const struct {
        int tier, low, high;
        bool isAccepted;
    } cases[] = {{1002, 15, 30, true},  {1002, 5, 12, true},   {1002, 5, 25, true},
                 {1002, 20, 30, false}, {1002, 10, 20, false}, {1003, 15, 30, false}};
    for (const auto& [tier, low, high, isAccepted] : cases) {
        EXPECT_EQ(filter->Accepts({{"C0", 1}, {"C1", tier}, {"C2", low}, {"C3", high}, {"C4", 2}}), isAccepted)
            << tier << ' ' << low << ' ' << high;
    }
}

TEST(LobbyFilter, FollowsTheUsualPrecedenceAndDistrustsMissingValues) {
    // AND binds tighter than OR, so the second text holds by C0 = 1 alone. C2 is the string "0",
    // not a number, and C3 is absent: comparing either is false.
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {"C0 = 1 OR C0 = 2 AND C1 = 9", true},
        {"(C0 = 1 OR C0 = 2) AND C1 = 9", false},
        {"c1=-3 and C1<0", true},
        {"C2 = 0", false},
        {"C3 < 99", false},
    };
    for (const auto& [text, isAccepted] : cases) {
        EXPECT_EQ(LobbyFilter::Parse(text).value().Accepts({{"C0", 1}, {"C1", -3}, {"C2", "0"}}), isAccepted) << text;
    }
}

TEST(LobbyFilter, RefusesEverythingElse) {
    const std::string cases[] = {"C5 = 1",   "C0 = 1; DROP TABLE players", "C0 = 'a'",   "C0 <= 1", "1 = 1",
                                 "(C0 = 1",  "C0 = 99999999999",           "C0 = 1 AND", "C0 = 1)", "()",
                                 "C0 = 1.5", std::string(100'000, '(')};
    for (const std::string& text : cases) EXPECT_FALSE(LobbyFilter::Parse(text)) << text.substr(0, 40);
}

}  // namespace
}  // namespace server
