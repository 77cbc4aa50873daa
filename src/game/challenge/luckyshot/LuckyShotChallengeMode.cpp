/*
 * Runs a Lucky Shot from layout to reward. `OnModeInit` picks a layout and glides the pieces out
 * to it, then a popup leads on to the shot that `OnModeBegin` prepares. The power action calls
 * back twice: `OnStrikerRelease` spends the shot, and `CheckForResult` reads the queen's resting
 * place, pays and saves. The banner, the claim and the next offer follow as routines on the one
 * `sequence` handle, which `OnModeEnd` stops. `luckyShotChallengeType` steers every stage, so it
 * must be set before `OnModeInit`.
 */
#include "game/board/Carrom.h"
#include "game/board/Coin.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/StrikerButton.h"
#include "game/board/striker/Trajectory.h"
#include "game/challenge/luckyshot/ChallengeSceneMainView.h"
#include "game/challenge/luckyshot/ChallengeSceneManager.h"
#include "game/challenge/luckyshot/ChallengeScenePlayer.h"
#include "game/challenge/luckyshot/ChallengeUIManager.h"
#include "game/challenge/luckyshot/LuckyShotView.h"
#include "game/challenge/luckyshot/SkillShotManager.h"
#include "game/challenge/luckyshot/TargetZone.h"
#include "game/core/SoundManager.h"
#include "game/core/Utility.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/match/GameManager.h"
#include "game/physics/Collider.h"
#include "game/services/telemetry/FlurryManager.h"
#include "game/shop/results/CommonWinLoseAnimation.h"

namespace game::challenge {
namespace {

using enum LuckyShotChallengeType;

constexpr double kBeforeIntro = 1;
constexpr double kIntroToGlide = 2.2;
constexpr double kAfterGlide = 1;
// Shares of the way per second, so a glide lasts about half a second.
constexpr float kGlideRate = 2;
constexpr double kBeforeHitBanner = 2;
constexpr double kBannerSeconds = 2.584;
constexpr double kBeforeTicks = 1;
constexpr double kResultCardSeconds = 2;

SkillShotManager& Manager() {
    return *SkillShotManager::Instance;
}

core::SkillShotPlayerData& Part() {
    return Manager().skillShotPlayerData();
}

ChallengeScenePlayer& Player() {
    return *ChallengeSceneManager::Instance->challengeScenePlayer;
}

board::Striker& PlayerStriker() {
    return *ChallengeSceneManager::Instance->playerStriker;
}

LuckyShotView& Popups() {
    return *ChallengeUIManager::Instance->panelLuckyShotView;
}

ChallengeSceneMainView& MainView() {
    return *ChallengeUIManager::Instance->panelChallengeSceneMainView;
}

// The cast is unchecked and holds because the seat's constructor adds this very type.
ChallengeStrikerPowerAction& PowerAction() {
    return static_cast<ChallengeStrikerPowerAction&>(*Player().actionHandler->strikerPowerAction);
}

}  // namespace

LuckyShotChallengeMode::LuckyShotChallengeMode(GameObject& object) : BaseChallengeMode(object) {}

// Rings count from 0 in the code but from 1 in the result's name: ring 0 gives "region1", and -1
// gives "Fail".
std::string LuckyShotChallengeMode::GetResult() const {
    return challengeResult < 0 ? "Fail" : fmt::format("region{}", challengeResult + 1);
}

std::vector<Ref<GameObject>> LuckyShotChallengeMode::LayoutPieces() const {
    const auto& coins = board::Carrom::Instance->allCoins;
    // Whichever list is shorter sets the count, so 5 places and 4 coins give 4 pieces. This keeps
    // index k valid in `puckPositions` for every piece returned.
    const int count = std::min<int>(std::ssize(currentChallengeData.puckPositions), std::ssize(coins));
    std::vector<Ref<GameObject>> pieces;
    pieces.reserve(count);
    for (int slot = 0; slot < count; ++slot) pieces.emplace_back(coins[slot]->gameObject);
    return pieces;
}

// ---- Set-up

void LuckyShotChallengeMode::OnModeInit() {
    if (luckyShotChallengeType == SKILL_SHOT) {
        // The free shot stores its index in the player's data, where the paid shots find it again.
        Part().platinumShotChallengeIndex = Manager().GetIndex(Manager().CurrentSkillShotChallengeIndex());
    }
    // Paid shots replay the layout of the last free shot.
    currentChallengeData = Manager().GetLuckyShotChallengeData(Part().platinumShotChallengeIndex);
    // The three lists run in parallel by index, so they are cleared and filled together.
    objectsToTranslate.clear();
    finalPosesOfObjects.clear();
    startPosesOfObjects.clear();
    if (ChallengeSceneManager::Instance->isEditorTest) return LayOutForEditorTest();
    Restart(sequence, SetUp());
}

// The start is wherever the piece stands at this moment, so a piece has to be put at its starting
// place before it is added.
void LuckyShotChallengeMode::AddToGlide(GameObject& piece, Vec2 goal) {
    objectsToTranslate.emplace_back(piece);
    startPosesOfObjects.push_back(piece.Position());
    finalPosesOfObjects.push_back(goal);
}

void LuckyShotChallengeMode::PrepareSeatAndTarget() {
    ChallengeScenePlayer& player = Player();
    board::Striker& striker = PlayerStriker();
    player.actionHandler->Init(player);
    player.SetStriker();
    striker.myCollider->isActive = true;
    player.RegisterStrikerActions();
    gameObject.SetLocalScale(1);
    // The middle of the board, from which `SetUp` lets the striker glide to its place.
    striker.Show(Vec2(0));
    striker.isEnabled = true;
    targetZone->gameObject.SetPosition(currentChallengeData.mainTargetPos.GetVector3());
    targetZone->gameObject.SetActive(true);
}

void LuckyShotChallengeMode::PutPiecesInPlay(bool isGliding) {
    board::Carrom& carrom = *board::Carrom::Instance;
    // `coins` is rebuilt with just the pieces of this layout, while `allCoins` keeps the whole set
    // from which `LayoutPieces` draws.
    carrom.coins.clear();
    const auto pieces = LayoutPieces();
    for (size_t k = 0; k < pieces.size(); ++k) {
        board::Coin& coin = *pieces[k]->Get<board::Coin>();
        const Vec2 place = currentChallengeData.puckPositions[k].GetVector3();
        // The coin is placed first, because `AddToGlide` takes its current position as the start.
        coin.Activate(isGliding ? Vec2(0) : place);
        if (isGliding) AddToGlide(coin.gameObject, place);
        carrom.coins.emplace_back(coin);
    }
}

// The popup comes about 4.7 seconds after the start: 1 before the rings grow, 2.2 until the glide,
// about 0.5 for the glide and 1 after it.
Routine LuckyShotChallengeMode::SetUp() {
    PrepareSeatAndTarget();
    AddToGlide(PlayerStriker().gameObject, currentChallengeData.strikerPos.GetVector3());
    targetZone->Init();
    // A paid shot carries on with the ring state stored by earlier shots. It is applied after
    // `Init` so that the fresh set-up doesn't replace it.
    if (luckyShotChallengeType == PLATINUM_SHOT) targetZone->OnSetTarget(Part().platinumShotTargetInfo);
    PutPiecesInPlay(true);

    co_await Seconds(kBeforeIntro);
    targetZone->PlayScaleUpAnim();
    co_await Seconds(kIntroToGlide);
    co_await Glide();
    co_await Seconds(kAfterGlide);
    ShowPopUp();
}

void LuckyShotChallengeMode::LayOutForEditorTest() {
    PrepareSeatAndTarget();
    PutPiecesInPlay(false);
    OnModeBegin();
}

Routine LuckyShotChallengeMode::Glide() {
    for (float t = 0;; t += kGlideRate * Time::DeltaTime()) {
        if (t > 1) break;
        for (size_t k = 0; k < objectsToTranslate.size(); ++k)
            if (objectsToTranslate[k])
                objectsToTranslate[k]->SetPosition(Lerp(startPosesOfObjects[k], finalPosesOfObjects[k], t));
        co_await NextFrame();
    }
    // The loop leaves as soon as `t` passes 1. A step from 0.98 to 1.01 would leave the pieces
    // just short, so they are set on their goals here.
    for (size_t k = 0; k < objectsToTranslate.size(); ++k)
        if (objectsToTranslate[k]) objectsToTranslate[k]->SetPosition(finalPosesOfObjects[k]);
}

// Stored ring state survives only while paid shots remain. A free shot or a new offer starts from
// an empty one.
void LuckyShotChallengeMode::ShowPopUp() {
    Popups().ShowView();
    if (luckyShotChallengeType == SKILL_SHOT) {
        Part().platinumShotTargetInfo.clear();
        return Popups().ShowSkillShotPopUp();
    }
    ActivateCarromBoarder();
    if (Manager().IsPlatinumShotAvailable()) return Popups().ShowRemainingPlatinumShotPopUp();
    Part().platinumShotTargetInfo.clear();
    Popups().ShowPlatinumShotPopUp(false);
}

// ---- A shot

void LuckyShotChallengeMode::OnModeBegin() {
    // Until the board rests, the shot counts as a miss, so the last shot's ring can't be taken for
    // this one's.
    challengeResult = -1;
    Player().actionHandler->ActivateAction(Player().actionHandler->strikerAimAction);
    ChallengeStrikerPowerAction& power = PowerAction();
    // The first hook runs before the strike and the second once the pieces rest.
    power.onActivate = Bind(this, &LuckyShotChallengeMode::OnStrikerRelease);
    power.onAllCoinStopAction = Bind(this, &LuckyShotChallengeMode::CheckForResult);
    Popups().skillShotRewardInfo->ShowView(luckyShotChallengeType);
    PlayerStriker().EnableAimMarker();
    MainView().SetShootHint(true);
    if (luckyShotChallengeType == PLATINUM_SHOT) ActivateCarromBoarder();
}

void LuckyShotChallengeMode::OnModeEnd() {
    luckyShotChallengeType = NONE;
    // Stopped before the scene changes, so no waiting step goes on to open a popup or banner while
    // the scene is left.
    sequence.Stop();
    core::GameManager::Instance->LoadUIScene();
}

void LuckyShotChallengeMode::OnStrikerRelease() {
    // The shot is spent on release, whatever its result. `LogResult` relies on the count being
    // lowered by then.
    if (luckyShotChallengeType == PLATINUM_SHOT) --Part().numberOfPlatinumShots;
    if (luckyShotChallengeType == SKILL_SHOT) {
        Part().skillShotPlayTime = FormatDate(core::DataManager::Instance->serverDateTime);
        Manager().TryToParseTime();
        Manager().RefreshChallengeData();
        core::DataManager::Instance->CanLaunchSkillShot = true;
    }
    // With the button hidden, the back key is ignored as well, so neither leaves the scene while
    // the pieces move.
    MainView().SetBackButton(false);
    MainView().SetShootHint(false);
}

void LuckyShotChallengeMode::CheckForResult() {
    // Ends the shot's action first, so the striker can't be aimed again while the result is shown.
    Player().actionHandler->ActivateAction(Player().actionHandler->nullAction);
    const board::Coin& queen = *board::Carrom::Instance->coinKing;
    challengeResult = targetZone->GetHitResult(queen.gameObject.Position());
    // The zone is told of the result before `GetZoneInfo` is read below, so the stored state can
    // include this ring.
    targetZone->OnHitZone(challengeResult);
    if (challengeResult != -1) {
        Popups().skillShotRewardInfo->ResetUI(targetZone->GetZoneInfo());
        if (luckyShotChallengeType == PLATINUM_SHOT) Part().platinumShotTargetInfo = targetZone->GetZoneInfo();
    }
    // A shot of type `NONE` has no rewards to look up, so it neither pays nor saves.
    if (luckyShotChallengeType != NONE) {
        if (challengeResult != -1) PayReward(challengeResult);
        // Comes after the payment and the new ring state, so that one save follows both. The
        // reward is thus in the record before the banner starts, and the claim that follows is
        // only for show.
        Manager().Save();
    }
    LogResult();
    Restart(sequence, ResultSequence(challengeResult != -1));
}

// Needs a ring that was hit: -1 would be out of range for `at`. Reward types other than coins and
// gems add nothing here.
void LuckyShotChallengeMode::PayReward(int ring) {
    const BaseLuckyShotReward& reward = Manager().GetRewards(luckyShotChallengeType).at(ring);
    if (reward.rewardType == core::RewardType::COINS)
        core::UserHandler::Instance->UpdateCoinsAndGemsData(reward.amountOfReward, 0, false);
    if (reward.rewardType == core::RewardType::GEMS)
        core::UserHandler::Instance->UpdateCoinsAndGemsData(0, reward.amountOfReward, false);
}

void LuckyShotChallengeMode::LogResult() const {
    using services::FlurryManager;
    const std::string level = std::to_string(Part().platinumShotChallengeIndex);
    if (luckyShotChallengeType == SKILL_SHOT)
        FlurryManager::LogEvent("Skill_Shot", {{"Status", GetResult()}, {"Level_No", level}});
    if (luckyShotChallengeType == PLATINUM_SHOT) {
        // The count has already dropped for this shot, so 2 left gives "purchase1" and 0 left
        // gives "purchase3".
        const std::string type = fmt::format("purchase{}", 3 - Part().numberOfPlatinumShots);
        FlurryManager::LogEvent("Platinum_Shot",
                                {{"Type", type},
                                 {"Status", GetResult()},
                                 {"Level_No", level},
                                 {"Vavaduzozudud_ID", core::DataManager::Instance->VavaduZozududID.Get()}});
    }
}

// ---- After a shot

Routine LuckyShotChallengeMode::ResultSequence(bool isHit) {
    // A hit rests for 2 seconds before its banner; a miss is announced at once.
    if (isHit) co_await Seconds(kBeforeHitBanner);
    if (isHit) {
        core::SoundManager::PlayQueenCoveredSFX();
        MainView().challengeSceneMessageView->ShowPanel(kGreen, "Nice Shot !", "", true);
    } else {
        core::SoundManager::PlayStrikerFoul();
        MainView().challengeSceneMessageView->ShowPanel(kRed, "Oops !", "Better luck next time !", true);
    }
    // A hit of type `NONE` gets the banner but has nothing to collect, so it goes on like a miss.
    const bool isCollected = isHit && luckyShotChallengeType != NONE;
    if (isCollected) {
        // The banner would last longer than the wait, and show through the collect popup. It leaves in time to be
        // gone as the popup opens.
        shop::CommonWinLoseAnimation& banner = *MainView().challengeSceneMessageView;
        // The two waits add up to `kBannerSeconds`, as long as the other branch waits, with the
        // leaving part inside that time.
        co_await Seconds(kBannerSeconds - shop::CommonWinLoseAnimation::kLeaveSeconds);
        banner.Dismiss();
        co_await Seconds(shop::CommonWinLoseAnimation::kLeaveSeconds);
        co_await Until([&banner] { return !banner.IsOnScreen(); });
    } else {
        co_await Seconds(kBannerSeconds);
    }
    Popups().skillShotRewardInfo->HideView();
    if (isCollected) {
        const bool isFree = luckyShotChallengeType == SKILL_SHOT;
        MainView().ShowTopBar(Manager().GetRewards(luckyShotChallengeType).at(challengeResult));
        Popups().rewardCollectView->ShowView(
            Bind(this, isFree ? &LuckyShotChallengeMode::StartLuckyShotRewardClaimCoroutine
                              : &LuckyShotChallengeMode::StartPlatinumShotRewardClaimCoroutine));
        // The sequence ends here, and the collect popup's callback starts the rest of it. Without
        // a reward, the claim steps follow directly.
        co_return;
    }
    co_await ClaimSequence();
}

void LuckyShotChallengeMode::StartLuckyShotRewardClaimCoroutine() {
    MainView().HideTopBar();
    Popups().rewardCollectView->HideView();
    Restart(sequence, ClaimSequence());
}

void LuckyShotChallengeMode::StartPlatinumShotRewardClaimCoroutine() {
    StartLuckyShotRewardClaimCoroutine();
}

// The pieces return to their places before any popup opens. Paid shots then go straight to the
// next offer, while a free shot first shows its result card, for 2 seconds after a miss and 3
// after a hit, and then offers the paid shots.
Routine LuckyShotChallengeMode::ClaimSequence() {
    co_await ResetChallengeCoroutine();
    MainView().challengeSceneMessageView->Dismiss();
    if (luckyShotChallengeType != SKILL_SHOT) co_return ShowNextOffer();
    Popups().ShowResultPopUp();
    if (challengeResult != -1) {
        co_await Seconds(kBeforeTicks);
        Popups().skillShotPopUp->rewardInfo->ResetUI(targetZone->GetZoneInfo());
    }
    co_await Seconds(kResultCardSeconds);
    Popups().skillShotPopUp->PlayPopOutAnimation();
    Popups().ShowPlatinumShotPopUp(true);
}

void LuckyShotChallengeMode::ShowNextOffer() {
    // With shots left the rings keep their state, so hits add up over the pack.
    if (Manager().IsPlatinumShotAvailable()) return Popups().ShowRemainingPlatinumShotPopUp();
    // The zone is reset before its info is copied, so the next pack begins with the fresh state
    // instead of the last one's hits.
    targetZone->ResetZone();
    Part().platinumShotTargetInfo = targetZone->GetZoneInfo();
    Popups().ShowPlatinumShotPopUp(false);
}

Routine LuckyShotChallengeMode::ResetChallengeCoroutine() {
    objectsToTranslate.clear();
    finalPosesOfObjects.clear();
    startPosesOfObjects.clear();
    // The pieces glide from where the shot left them, since `AddToGlide` reads their positions
    // now. Old entries would still hold the starts of the last glide, hence the clearing.
    AddToGlide(PlayerStriker().gameObject, currentChallengeData.strikerPos.GetVector3());
    const auto pieces = LayoutPieces();
    for (size_t k = 0; k < pieces.size(); ++k)
        AddToGlide(*pieces[k], currentChallengeData.puckPositions[k].GetVector3());
    co_await Glide();
}

// ---- The rings and the border

void LuckyShotChallengeMode::ResetZoneWithAnim() {
    targetZone->ResetZone();
    targetZone->PlayScaleUpAnim();
}

// No method of this class hides the border again, so once shown it stays for the later shots in
// the scene.
void LuckyShotChallengeMode::ActivateCarromBoarder() {
    if (carromBorder) carromBorder->SetActive(true);
}

// ---- The scene manager

ChallengeSceneManager::ChallengeSceneManager(GameObject& object, ChallengeScenePlayer& player, board::Striker& striker)
    : Component(object), challengeScenePlayer(player), playerStriker(striker) {
    luckyShotChallengeMode = object.Add<LuckyShotChallengeMode>();
}

void ChallengeSceneManager::Awake() {
    Instance = this;
    // Read once, so the holder has to be enabled before this runs for the test layout to apply.
    isEditorTest = LuckyShotEditorReferenceHolder::Instance.Get() != nullptr;
}

void ChallengeSceneManager::StartLuckyShotChallengeMode() {
    currentChallengeMode = luckyShotChallengeMode;
    // The type is set first because `OnModeInit` chooses the layout and the kind of set-up by it.
    luckyShotChallengeMode->luckyShotChallengeType = SkillShotManager::Instance->GetChallengeType();
    currentChallengeMode->OnModeInit();
}

void LuckyShotEditorReferenceHolder::OnEnable() {
    if (!core::Utility::IsDeveloperMode()) return;
    Instance = this;
    StartCoroutine(StartSoon());
}

Routine LuckyShotEditorReferenceHolder::StartSoon() {
    // The short wait gives the scene time to create its manager; if there is none by then, nothing
    // starts.
    co_await Seconds(0.2);
    if (ChallengeSceneManager::Instance) ChallengeSceneManager::Instance->StartLuckyShotChallengeMode();
}

}  // namespace game::challenge
