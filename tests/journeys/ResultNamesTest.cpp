/*
 * Plays a two-against-two match against the computer up to a forced loss and measures how the
 * player names are laid out on the result cards. NamesOnCards turns the name objects of the result
 * panel into positions relative to their card, so the expectations hold at any card size. The
 * match must be running before the names are replaced, and the result must be showing before they
 * are measured.
 */
#include <gmock/gmock.h>

#include "game/ai/matches/OfflineAIGameMode.h"
#include "game/core/configuration/RoomManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/match/GameManager.h"
#include "game/core/views/GameplayUIManager.h"
#include "game/rules/seats/PlayerTeam.h"
#include "game/screens/match/GameOverView.h"
#include "player/MenuPlay.h"
#include "player/Player.h"

namespace game {
namespace {

using core::GameManager;
using testing::ElementsAre;

// One name as laid out: -1 is the card's left edge, 0 its middle and 1 its right edge.
struct ShownName {
    bool isCutShort;
    /// Inside its card, as a share of the card's half width from its middle, and clear of the next name.
    float left;
    float right;
    float halfWidth;
};

/// The names on each card of the two-against-two result, from the left.
std::vector<std::vector<ShownName>> NamesOnCards() {
    std::vector<std::vector<ShownName>> cards;
    const GameObject& panel = core::GameplayUIManager::Instance->gameOverView->gameObject.Find("gameOver2V2");
    for (const Ref<GameObject>& card : panel.FindAll("teamBlock")) {
        const float half = card->Size().x / 2;
        auto& names = cards.emplace_back();
        for (const Ref<GameObject>& name : card->FindAll("textPlayerName")) {
            // In the card's own space the middle is 0. On a card 400 wide, a name 120 wide centred
            // at -100 reaches from -160 to -40, which is stored as -0.8 to -0.2.
            const float centre = card->InverseTransformPoint(name->Position()).x;
            names.push_back({std::get<bool>(name->Item().Get("cutShort")), (centre - name->Size().x / 2) / half,
                             (centre + name->Size().x / 2) / half, half});
        }
    }
    return cards;
}

class ResultNames : public testing::Test {
protected:
    ResultNames() {
        support::SkipFirstTimeGuidance();
        player.TapWhenReady("buttonGuest");
        player.Until("LoadingPercentage");
        player.UntilGone("LoadingPercentage");
    }

    static ai::OfflineAIGameMode& Match() { return *GameManager::Instance->offlineAIGameMode; }

    void StartTwoAgainstTwo() {
        GameManager& game = *GameManager::Instance;
        game.SetOnlineGameType(core::CarromGame::BLACK_AND_WHITE, core::GameType::TwoVsTwo);
        game.currentSelectedRoom = core::RoomManager::Instance->FindRoom(0);
        game.SetDefaultCoinCount();
        Match().SetForFakeOnlineMode();
        Match().isMyFirstTurn = true;
        // The player's own seat needs no made-up opponent data, so one is taken off: four seats
        // ask for three.
        Match().OnFetchFakeOnlinePlayerData(game.GetNumberOfPlayers() - 1);
        game.StartArrangedAIGame();
        player.WaitUntil([] { return Match().IsMatchRunning(); }, "the match");
    }

    support::Player player;
};

TEST_F(ResultNames, ANameThatFitsOnItsCardShowsWholeAndOnlyOneThatCannotIsCutShort) {
    StartTwoAgainstTwo();
    // Replaced while the match runs and before the loss, so that the result shows these names.
    Match().myTeam->playerUserNames = {"GUEST_99012", "Farah"};
    Match().teams[1]->playerUserNames = {"GUEST_12345", "Bartholomew_Fitzwilliam_Jr"};
    GameManager::Instance->ForceLost();
    player.Until("gameOver2V2", 60);
    player.Wait(3);

    const auto cards = NamesOnCards();
    ASSERT_EQ(cards.size(), 2);
    for (const auto& names : cards) {
        ASSERT_EQ(names.size(), 2);
        // The shares are multiplied by the half width to get a distance again: a gap of 0.25 on a
        // half width of 200 is 50, which passes.
        EXPECT_GE(names[0].left, -1);
        // Far enough apart to read as two names, not one.
        EXPECT_GE((names[1].left - names[0].right) * names[0].halfWidth, 40);
        EXPECT_LE(names[1].right, 1);
    }
    EXPECT_FALSE(cards[0][0].isCutShort);
    EXPECT_FALSE(cards[0][1].isCutShort);
    EXPECT_FALSE(cards[1][0].isCutShort);
    EXPECT_TRUE(cards[1][1].isCutShort);
}

}  // namespace
}  // namespace game
