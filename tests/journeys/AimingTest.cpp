/*
 * Drives the aiming controls of a real match with simulated touches: placing the striker on its
 * slider, pulling back to shoot, the demonstration for newcomers and the paid aiming help. The
 * fixture logs in as a guest and then starts either an ordinary offline match or one that reports
 * itself as online while both seats are played here. Touches are computed from the positions of
 * sliders and world objects, and the seat and striker are looked up afresh through the game
 * manager. The steps depend on the order of turns, so a test that needs the same seat again has to
 * pot a coin first.
 */
#include "engine/render/Camera.h"
#include "game/board/Carrom.h"
#include "game/board/Coin.h"
#include "game/board/actions/StrikerAimAction.h"
#include "game/board/assist/AimAssistManager.h"
#include "game/board/striker/AimDemonstration.h"
#include "game/board/striker/PlayerSide.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/Trajectory.h"
#include "game/core/Constants.h"
#include "game/core/configuration/RoomManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/match/CameraManager.h"
#include "game/core/match/PlayerManager.h"
#include "game/core/player/PlayerProfile.h"
#include "game/core/views/GameplayUIManager.h"
#include "game/physics/Rigidbody.h"
#include "game/rules/MatchScreen.h"
#include "game/rules/seats/OfflinePlayer.h"
#include "game/rules/seats/PlayerTeam.h"
#include "game/rules/variants/BlackAndWhiteCarromGame.h"
#include "player/Player.h"
#include "support/MatchTable.h"

namespace {

using namespace game;
using core::GameManager;

/// Two people at this device in a match that counts as online.
class OnlineLookalike final : public rules::BaseGameMode {
public:
    explicit OnlineLookalike(GameObject& object) : BaseGameMode(object, core::GameMode::ONLINE) {}

    void StartGame() override {
        // The seats below use the board and the team panels of this layout, so it comes first.
        // Both teams are in place before the base class starts the match.
        rules::MatchScreen::ActivateLayout();
        myTeam = &Seat(core::CoinType::A, board::PlayerSideType::FRONT);
        Seat(core::CoinType::B, board::PlayerSideType::BACK);
        board::AimAssistManager::Instance->ResetAimAssistCost();
        BaseGameMode::StartGame();
    }

    /// As the online controller answers for the player at this device, who sits first here.
    bool IsMyTurn() const override { return players.front()->isMyTurn; }

private:
    rules::PlayerTeam& Seat(core::CoinType coins, board::PlayerSideType side) {
        // Taken before the player is added, so it is 0 for the first seat and 1 for the second,
        // and it also picks the team's panel.
        const int index = static_cast<int>(players.size());
        rules::PlayerTeam& team = AddTeam(coins);
        team.playerUserNames.emplace_back("Meera");
        team.playerProfiles.push_back(core::PlayerProfile::OfLocalPlayer());
        auto& seat = Scenes::Root().Spawn<rules::OfflinePlayer>();
        seat.OnlineInit(*board::Carrom::Instance->GetPlayerSide(side), index, team);
        players.emplace_back(seat);
        // Runs last, once the team has its name, its profile and its player.
        team.Init(rules::MatchScreen::TeamPanel(index));
        return team;
    }
};

class Aiming : public testing::Test {
protected:
    Aiming() {
        player.TapWhenReady("buttonGuest");
        player.Until("LoadingPercentage");
        player.UntilGone("LoadingPercentage");
        GameManager::Instance->gameType = core::GameType::OneVsOne;
        GameManager::Instance->SetDefaultCoinCount();
    }

    void StartLocalMatch() {
        // The slider handle appears when a striker can be placed, which serves as the sign that a
        // turn has begun.
        GameManager::Instance->StartOfflineGame();
        player.Until("sliderHandle");
    }

    void StartOnlineMatch() {
        GameManager& game = *GameManager::Instance;
        game.currentSelectedRoom = core::RoomManager::Instance->rooms.at(1);
        game.currentCarromGame = game.blackAndWhiteCarromGame;
        // Run by LoadScene and not at once, because the seats need the objects of the play scene.
        // It captures by reference, so it must run before this method returns, which the wait for
        // the handle below takes care of.
        const auto start = [&] {
            game.currentGameMode = game.gameObject.Spawn<OnlineLookalike>();
            game.currentGameMode->StartGame();
        };
        game.LoadScene(core::Constants::SCENE_GAME_PLAY, start, true);
        player.Until("sliderHandle");
    }

    /// Pots a coin, so that the same seat plays again.
    void KeepTurn() {
        support::SinkPieces("w");
        Seat().TurnOver();
        player.Until("sliderHandle");
    }

    // Maps 0 to the left end and 1 to the right end of the track, the same range that
    // GetNormalizePos is compared with.
    Vec2 OnSlider(float ratio) const { return Lerp(player.CenterOf("leftEnd"), player.CenterOf("rightEnd"), ratio); }

    /// Presses the striker and moves the finger by `pull`, in world units.
    void PullBack(Vec2 pull) {
        const Camera& camera = *core::CameraManager::Instance->mainCamera;
        const Vec2 start = Striker().gameObject.Position();
        player.Press(support::Player::FromCanvas(camera.WorldToScreenPoint(start)));
        player.MoveTo(support::Player::FromCanvas(camera.WorldToScreenPoint(start + pull)));
        // The finger stays down when this returns. The caller releases it, and that decides
        // whether the striker shoots.
        player.Wait(0.3);
    }

    // Looked up on every call, since currentPlayer changes with the turn and a kept reference
    // would go on naming the earlier seat.
    static rules::BasePlayer& Seat() { return *GameManager::Instance->currentGameMode->currentPlayer; }
    static board::Striker& Striker() { return *Seat().striker; }
    static core::DataManager& Data() { return *core::DataManager::Instance; }

    support::Player player;
};

TEST_F(Aiming, TheStrikerFollowsTheSliderGlidesOffACoinAndShootsOnlyOnARealPull) {
    StartLocalMatch();
    // Three quarters along the track is x = 1.475, only 0.025 from this coin, so the striker is
    // bound to overlap it.
    board::Carrom::Instance->allCoins.at(1)->Activate({1.5f, -3.6f});

    player.Press(player.CenterOf("sliderHandle"));
    player.MoveTo(OnSlider(0.75f));
    player.Wait(0.3);
    EXPECT_NEAR(Striker().gameObject.Position().x, 1.475f, 0.02f);
    // Half transparency and a red circle mark a place that is not allowed while the handle is
    // held.
    EXPECT_EQ(Striker().mySpriteRenderer->color.a, 0.5f);
    EXPECT_EQ(Striker().normalCircle->color, kRed);

    player.Release();
    player.Wait(0.5);
    // Once let go, the striker has moved itself to a free place, and the handle must have followed
    // it to within one unit.
    EXPECT_TRUE(Striker().IsMyPositionValid());
    EXPECT_EQ(Striker().mySpriteRenderer->color, kWhite);
    EXPECT_EQ(Striker().normalCircle->color, kWhite);
    EXPECT_NEAR(player.CenterOf("sliderHandle").x, OnSlider(Striker().GetNormalizePos()).x, 1);

    // A pull of 0.6 is too short and releases without a shot. The next is about 1.97 long, from
    // the root of 1 + 2.89, and does shoot.
    PullBack({0, -0.6f});
    player.Release();
    EXPECT_FALSE(Striker().myRigidbody->IsMoving());

    PullBack({1, -1.7f});
    player.Release();
    player.Step(2);
    // The shot goes opposite to the pull, so pulling by (1, -1.7) sends the striker along (-1,
    // 1.7), to within one degree.
    EXPECT_LT(Angle(Striker().myRigidbody->LinearVelocity(), {-1, 1.7f}), 1);
    EXPECT_FALSE(player.Sees("sliderHandle"));
}

TEST_F(Aiming, TheTrackTakesTapsOnlyWithTheSettingOnAndATimeOverDropsTheHandle) {
    StartLocalMatch();
    Data().TapToPlaceStriker = false;
    player.TapAt(OnSlider(0));
    EXPECT_NEAR(Striker().GetNormalizePos(), 0.5f, 0.01f);
    Data().TapToPlaceStriker = true;
    // Pressed and not released, so the finger is still down when the turn runs out.
    player.Press(OnSlider(0));
    EXPECT_NEAR(Striker().GetNormalizePos(), 0, 0.01f);

    player.UntilGone("sliderHandle", 60);
    player.Until("sliderHandle");
    // The same finger now moves during the other seat's turn. The handle was dropped with the old
    // turn, so the new striker stays in the middle at 0.5.
    player.MoveTo(OnSlider(1));
    player.Release();
    EXPECT_EQ(Seat().index, 1);
    EXPECT_NEAR(Striker().GetNormalizePos(), 0.5f, 0.01f);
}

TEST_F(Aiming, AHesitatingNewcomerIsShownHowUntilTheFirstTouch) {
    StartOnlineMatch();
    const board::AimDemonstration& demonstration = *core::GameplayUIManager::Instance->trajAnim;
    player.Wait(3);
    EXPECT_FALSE(demonstration.IsPlaying());
    // The demonstration is absent after three seconds and playing after five, so it starts
    // somewhere between the two.
    player.Wait(2);
    EXPECT_TRUE(demonstration.IsPlaying());
    player.Tap("sliderHandle");
    EXPECT_FALSE(demonstration.IsPlaying());

    KeepTurn();
    // The same five seconds as before, now with nothing shown, because the earlier touch ended the
    // lesson for later turns as well.
    player.Wait(5);
    EXPECT_FALSE(demonstration.IsPlaying());
}

TEST_F(Aiming, TheHelpUsesItsFreeUsesAndThenGemsAtARisingPrice) {
    Data().AimAssists = 1;
    Data().zaridePlayerData.gems = 31;
    // Set before the match, since its start resets the cost of the help from these values.
    board::AimAssistManager::Instance->SetAimAssistBasicCosts(10, 30);
    StartOnlineMatch();

    // The first use is free and leaves 31 gems. The next costs 10 and leaves 21, and the one after
    // costs 20 and leaves 1.
    for (const auto& [label, gemsLeft] : {std::pair{"1", 31}, {"10", 21}, {"20", 1}}) {
        EXPECT_EQ(player.TextOf("aimAssistCost"), label);
        player.Tap("aimAssistButton");
        // A second tap in the same turn must neither charge again nor switch the guide off.
        player.Tap("aimAssistButton");
        EXPECT_TRUE(Striker().trajectory->isGuideOn);
        EXPECT_EQ(Data().zaridePlayerData.gems, gemsLeft);
        KeepTurn();
    }

    // One gem is left against a price of 30, so the tap opens the notice and the guide stays off.
    EXPECT_EQ(player.TextOf("aimAssistCost"), "30");
    player.Tap("aimAssistButton");
    player.Wait(0.5);
    EXPECT_FALSE(Striker().trajectory->isGuideOn);
    EXPECT_TRUE(player.Reads("Out of Gems"));
}

}  // namespace
