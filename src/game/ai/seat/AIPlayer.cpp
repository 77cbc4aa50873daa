/*
 * Runs a computer seat's turn: it starts and stops the planner's search, lines up the striker
 * through coroutines and fires. `aiming` holds the slide and swipe under way, and `quickShot`
 * holds a shot that will be made without them. TakeAim with one argument and the quick shot both
 * work from the shot held by the aim action. A turn ends through TurnOverOnly, which halts the
 * search and both routines before the base class and the variant move on.
 */
#include "game/ai/seat/AIPlayer.h"

#include "game/ai/behaviour/AIBehaviour.h"
#include "game/ai/matches/OfflineAIGameMode.h"
#include "game/ai/planner/AimBot.h"
#include "game/ai/seat/AIAimProfileSelector.h"
#include "game/ai/seat/AIChat.h"
#include "game/ai/seat/AIStrikerAimAction.h"
#include "game/ai/seat/AIStrikerPowerAction.h"
#include "game/board/result/ShotInfo.h"
#include "game/board/striker/PlayerSide.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/Trajectory.h"
#include "game/core/match/GameManager.h"
#include "game/core/views/GameplayUIManager.h"
#include "game/rules/MatchScreen.h"
#include "game/rules/seats/PlayerTeam.h"
#include "game/rules/variants/BlackAndWhiteCarromGame.h"

namespace game::ai {
namespace {

constexpr float kResumedShotDelay = 0.5f;

core::GameManager& Game() {
    return *core::GameManager::Instance;
}

bool IsTwoVsTwo() {
    return Game().gameType == core::GameType::TwoVsTwo;
}

}  // namespace

AIPlayer::AIPlayer(GameObject& object) : AIPlayer(object, core::PlayerType::AI) {
    AddActions<AIStrikerAimAction, AIStrikerPowerAction>();
}

AIPlayer::AIPlayer(GameObject& object, core::PlayerType type)
    : BasePlayer(object, type),
      aimBot(object.Add<AimBot>(*this)),
      aiBehaviour(object.Add<AIBehaviour>(*this)),
      aiChat(object.Add<AIChat>(*this)) {}

void AIPlayer::OnlineInit(board::PlayerSide& newSide, int newIndex, rules::PlayerTeam& newTeam, int teamIndex) {
    Init(newSide, newIndex, newTeam);
    ApplyCard(newTeam.playerProfiles.at(teamIndex));
    if (IsTwoVsTwo()) newTeam.totalPlayerTime = Game().blackAndWhiteCarromGame->twoVTwoTurnTime;
}

void AIPlayer::SetAIMBot() {
    // The profile pointer is dereferenced, so the behaviour must have one before this is called.
    aimBot->Init(*aiBehaviour->currentBehaviourProfile);
}

AIStrikerAimAction& AIPlayer::AimAction() const {
    // The cast is unchecked: it holds only while the registered aim action is an
    // AIStrikerAimAction or a subclass of it.
    return static_cast<AIStrikerAimAction&>(*actionHandler->strikerAimAction);
}

// ---- A turn

void AIPlayer::TurnStart(bool isFirstOfMatch) {
    StopThinking();
    // A quick shot during the striker's slide must not find the last turn's shots.
    aimBot->aiShots.clear();
    BasePlayer::TurnStart(isFirstOfMatch);
}

void AIPlayer::OnTurnResume(float time) {
    RestoreTurn();
    if (const board::ShotInfo& shot = *Game().currentCarromGame->shotInfo; shot.isTurnPlayed) {
        shot.isTurnChanged ? TurnOverOnly() : TurnOver();
    } else if (type == core::PlayerType::ONLINE_BOT) {
        Game().currentGameMode->ResumeTimer(time, team);
    } else {
        // No completion is passed, so finding a shot sets off no behaviour here; PlayResumedTurn
        // polls the planner instead.
        aimBot->StartCalculation({});
        Restart(quickShot, PlayResumedTurn());
    }
    // Also after a played turn has ended, as for any seat.
    SetCoinsShining(true);
}

Routine AIPlayer::PlayResumedTurn() {
    // The second test lets a search that ends with no candidate through. SetAndMakeShot then
    // returns without shooting, and the check at the end closes the turn.
    co_await Until([this] { return !aimBot->aiShots.empty() || !aimBot->IsSearching(); });
    co_await Seconds(kResumedShotDelay);
    SetAndMakeShot();
    // No timer runs that would end this turn.
    if (IsShotToPlay()) TurnOver();
}

void AIPlayer::TurnOverOnly() {
    if (!Game().currentCarromGame) return;
    aiChat->OnAITurnExecutionFinish();
    StopThinking();
    BasePlayer::TurnOver();
    aiBehaviour->OnResetCoinStreak();
    Game().currentCarromGame->StartNextTurn();
}

void AIPlayer::StopThinking() {
    aimBot->Stop();
    aiming.Stop();
    quickShot.Stop();
}

// ---- Aiming

void AIPlayer::TakeAim(Action onComplete) {
    // The Aiming entry built below copies this shot but only refers to the profile, so the profile
    // has to outlive the routine.
    const AIShot& shot = AimAction().aiShot;
    const TakeAimProfile& animation = AIAimProfileSelector::Get().SelectProfileForAimingBasedOnDifficultyOfShot(
        shot, *aiBehaviour->currentBehaviourProfile);
    TakeAim({{animation, shot}}, std::move(onComplete));
}

void AIPlayer::TakeAim(std::vector<Aiming> aimings, Action onComplete) {
    Restart(aiming, DoTakeAim(std::move(aimings), std::move(onComplete)));
}

// The list and the callback come in by value, so the coroutine keeps its own after the caller has
// returned. An empty list goes straight to the callback.
Routine AIPlayer::DoTakeAim(std::vector<Aiming> aimings, Action onComplete) {
    for (const Aiming& next : aimings) co_await next.profile.TakeAim(*this, next.shot);
    Call(onComplete);
}

// ---- The quick shot

bool AIPlayer::IsShotToPlay() const {
    return isMyTurn && !Game().currentCarromGame->shotInfo->isTurnPlayed;
}

void AIPlayer::StopAllCoAndPlayShot(float wait) {
    // A waiting quick shot keeps its own delay: a second call neither shortens nor restarts it.
    // PlayResumedTurn uses the same handle, so it blocks these calls too.
    if (!IsShotToPlay() || quickShot.IsRunning()) return;
    if (!aimBot->aiShots.empty()) return SetAndMakeShot();
    quickShot = StartCoroutine(WaitAndMakeShot(wait));
}

Routine AIPlayer::WaitAndMakeShot(float wait) {
    co_await Until([this] { return !aimBot->aiShots.empty(); });
    co_await Seconds(wait);
    SetAndMakeShot();
}

void AIPlayer::SetAndMakeShot() {
    // A slide that is cut short would leave the striker's ring swollen and its sound playing.
    if (aiming.IsRunning()) RaiseOnSliderPressOver();
    // SetRandomShot reads the candidates after this, so stopping the search has to leave them in
    // the list.
    aimBot->Stop();
    // StopThinking would be too much here, because this method can itself be running inside
    // `quickShot`.
    aiming.Stop();
    AIStrikerAimAction& action = AimAction();
    if (!action.SetRandomShot()) return;
    striker->SetStrikerIfPositionValid(side->GetStrikerPosition(action.aiShot.strikerPos));
    striker->trajectory->SetTrajactoryFromDirectionAndPowerValue(action.aiShot.angle, action.aiShot.power);
    action.Shoot();
}

// ---- Messages

void AIPlayer::SendChatMessage(int messageIndex) {
    core::GameplayUIManager* screen = core::GameplayUIManager::Instance;
    if (!screen) return;
    IsTwoVsTwo() ? screen->OnChatReceive(messageIndex, GetPlayerID()) : screen->OnChatReceive(messageIndex);
}

void AIPlayer::ShowPartnerTurnMessage() const {
    // The tests run from left to right, so the offline mode is only touched in an online match of
    // two against two.
    if (Game().IsOnlineGame() && IsTwoVsTwo() && Game().offlineAIGameMode->IsPartnersTurn())
        rules::MatchScreen::ShowHint("Your partner's turn");
}

}  // namespace game::ai
