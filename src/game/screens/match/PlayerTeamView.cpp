/*
 * Shows one team's state on its panel. Init binds the team and must run before the calls for
 * turns, scores and the queen, which read it. SetTurnStart stores the seat on turn, and SetTimer
 * and SetTurnEndModified then act on that seat. Scores and the queen's state are pulled from the
 * current game and the team whenever UpdateScore is called. The one-against-one layout fades and
 * glows the whole panel, while the other one animates single seats.
 */
#include "game/screens/match/PlayerTeamView.h"

#include "engine/render/ParticleSystem.h"
#include "game/board/Carrom.h"
#include "game/board/Coin.h"
#include "game/core/AssetManager.h"
#include "game/core/EventManager.h"
#include "game/core/SoundManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/match/GameManager.h"
#include "game/core/player/PlayerProfile.h"
#include "game/core/text/LocalizationManager.h"
#include "game/core/views/CommonUIManager.h"
#include "game/core/views/GameplayUIManager.h"
#include "game/rules/modes/BaseGameMode.h"
#include "game/rules/seats/BasePlayer.h"
#include "game/rules/seats/PlayerTeam.h"
#include "game/rules/variants/FreeStyleCarromGame.h"
#include "game/screens/match/DeactiveObject.h"
#include "game/screens/match/GameplayView.h"
#include "game/screens/match/PlayerMessageView.h"
#include "game/screens/match/PopupGameplayMassage.h"
#include "game/screens/match/SeatLook.h"
#include "game/screens/match/TurnIndicator.h"
#include "game/screens/profile/PlayerProfileView.h"
#include "game/shop/results/TwoVsTwoTurnChangeAnimation.h"
#include "game/shop/tweens/AnimateScaleWithCurve.h"
#include "game/shop/tweens/ColorLerpWithCurve.h"

namespace game::screens {
namespace {

using core::AssetManager;
using core::GameManager;
using core::LocalizationManager;
using core::SoundManager;

constexpr float kIdleGlow = 130.0f / 255;
constexpr float kIdleBodyAlpha = 0.5f;
constexpr float kUncoveredQueenAlpha = 0.5f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kCountSeconds = 0.5f;
constexpr float kChatSeconds = 2;
constexpr float kGoalWaitSeconds = 3;
constexpr float kGoalShowSeconds = 2.5f;
/// The low-time warning is given while the share left lies between this and the ring's low mark.
constexpr float kLastWarningShare = 0.2f;
constexpr Color kTurnGlow = Color::Hex(0xFFD35C);

bool IsOneVsOne() {
    return GameManager::Instance->gameType == core::GameType::OneVsOne;
}

bool IsFreeStyle() {
    return GameManager::Instance->currentCarromGame->carromGame == core::CarromGame::FREE_STYLE;
}

/// Pool disk, and free style in its form, are played without a queen.
bool HasQueen() {
    const auto& game = *GameManager::Instance;
    const core::CarromGame variant = game.currentCarromGame->carromGame;
    // The free style form is read only when that variant is being played.
    return variant == core::CarromGame::BLACK_AND_WHITE ||
           (variant == core::CarromGame::FREE_STYLE &&
            game.freeStyleCarromGame->freeStyleMode != core::FreeStyleMode::DISCPOOL);
}

int FreeStyleTarget() {
    return GameManager::Instance->freeStyleCarromGame->totalPoints;
}

// The box belongs to the gameplay view, so both teams' panels write to the same one.
PopupGameplayMassage& HintBox() {
    return *core::GameplayUIManager::Instance->gameplayView->objPopupBox;
}

}  // namespace

PlayerTeamView::PlayerTeamView(GameObject& object)
    : Component(object), gameObjectCoinMessage(Find("goalMessage").Add<DeactiveObject>(kGoalShowSeconds)) {
    const auto bubbles = object.FindAll("chatView");
    for (const auto& seat : object.FindAll("seat")) {
        const int index = static_cast<int>(players.size());
        // Seats and bubbles are separate lists in the layout, paired by their order. There must be
        // at least as many bubbles as seats, or the lookup throws.
        players.emplace_back(*seat, *bubbles.at(index));
        Button(seat->Find("buttonProfile")).OnClick(this, [this, index] { OnProfileShow(index); });
    }
    Button(Find("buttonTeam")).OnClick(this, [this] { OnProfileShow(0); });
    // The glow is optional here, but ShowTurnChangeAnimation uses it unchecked in a
    // one-against-one game, so that layout must contain it.
    if (GameObject* glow = object.TryFind("playerProfileGlow")) {
        playerProfileGlow = glow->Add<shop::ColorLerpWithCurve>(
            shop::ColorLerpWithCurve::Settings{.colors = {{0, kTurnGlow.WithAlpha(0)}, {1, kTurnGlow}},
                                               .animationCurve = ease::Pulse(),
                                               .disableScriptAfterAnimation = true,
                                               .startsEnabled = false});
    }
}

void PlayerTeamView::OnEnable() {
    core::EventManager::onGameplaySpriteUpdate.Add(this, &PlayerTeamView::SetSprites);
}

void PlayerTeamView::OnDisable() {
    core::EventManager::onGameplaySpriteUpdate.RemoveAll(this);
    // A panel that is hidden in the middle of a turn would otherwise leave the clock ticking.
    SoundManager::StopClockTickingSFX();
}

// For a fresh start: the score begins at 0 whatever the team holds, the queen is hidden and the
// goal is announced.
void PlayerTeamView::Init(rules::PlayerTeam* shownTeam) {
    Bind(shownTeam, 0);
    cgKingHolder.SetActive(false);
    ShowGoal();
}

// Takes the score and the queen's state from the team instead, and gives no queen hints, since
// nothing has just happened. The flag is not read; it only selects this overload.
void PlayerTeamView::Init(rules::PlayerTeam* shownTeam, bool /*isResuming*/) {
    Bind(shownTeam, shownTeam->score);
    ShowQueenState(false);
}

void PlayerTeamView::Bind(rules::PlayerTeam* shownTeam, int score) {
    team = shownTeam;
    for (size_t i = 0; i < players.size(); ++i) {
        PlayerItemView& seat = players[i];
        // Ids and names come from two lists that are checked separately, so a seat missing from
        // one of them keeps what it had for that part.
        if (i < team->slots.size()) seat.playerId = team->slots[i].playerId;
        if (i < team->playerUserNames.size()) seat.textPlayerName.SetText(ShownName(team->playerUserNames[i]));
        seat.imageProfilePic.SetSprite(PortraitOf(*team, i));
        seat.imageTimerFill->SetFill(0);
    }
    imageCoinType.SetSprite(AssetManager::At(AssetManager::Instance->tempPuckSprites, team->coinIndex));
    SetSprites();
    glowImage.SetAlpha(kIdleGlow);

    Find(IsFreeStyle() ? "pointsView" : "coinCountView").SetActive(true);
    Find("queenSlot").SetActive(HasQueen());
    if (GameObject* well = gameObject.TryFind("lowerWell")) well->SetActive(IsFreeStyle() || HasQueen());
    if (IsFreeStyle()) {
        UpdatePoints(score, FreeStyleTarget());
    } else {
        // Set without counting up, so that the next CountTo starts from the number on display.
        shownPoints = score;
        textPoints.SetNumber(score);
    }
}

void PlayerTeamView::SetSprites() {
    const auto& assets = *AssetManager::Instance;
    const Color tint = assets.GetColor(assets.bgColors);
    panel.Set("tint", tint);
    // A layout has either a well with its own sprite or the 2v2 well, which is tinted like the
    // panel.
    if (GameObject* well = gameObject.TryFind("imageCoinCountBG")) {
        Image(*well).SetSprite(assets.GetSpriteFromList(assets.coinCountBgSprites));
    } else {
        Image(Find("imageCoinCountBG2v2")).SetColor(tint);
    }
}

void PlayerTeamView::ShowGoal() {
    gameObjectCoinMessage->ShowView(
        kGoalWaitSeconds, IsFreeStyle() ? LocalizationManager::GetTranslation("Score to Win", "{SCORE}",
                                                                              std::to_string(FreeStyleTarget()))
                                        : LocalizationManager::GetTranslation("Pocket All to win"));
}

void PlayerTeamView::InitPlayerXPLevels() {
    // Stops at the shorter list, so a seat without a profile keeps its level badge as it was.
    for (size_t i = 0; i < std::min(players.size(), team->playerProfiles.size()); ++i) {
        players[i].goXp.SetActive(true);
        players[i].textXpLevel.SetNumber(team->playerProfiles[i].zaridePlayerData.xpLevel);
    }
}

void PlayerTeamView::SetTurnStart(int seatIndex) {
    currentPlayer = seatIndex;
    players.at(seatIndex).imageTimerFill->ShowView();
    glowImage.SetAlpha(1);
    // Allows the low-time warning once more for this turn.
    isPopupShown = false;
}

void PlayerTeamView::ShowTurnChangeAnimation(int seatIndex) {
    const PlayerItemView& seat = players.at(seatIndex);
    if (IsOneVsOne()) {
        // This and SetBorderAsDeactive restart the same coroutine handle, so a fade-in and a
        // fade-out do not both write the panel's alpha.
        Restart(canvasGroupAlphaAnimation, FadeBody(kIdleBodyAlpha, 1));
        playerProfileGlow->Animate();
    } else if (activeAnim != seat.twoVsTwoTurnChangeAnimation) {
        if (activeAnim) activeAnim->AnimateOut();
        activeAnim = seat.twoVsTwoTurnChangeAnimation;
        activeAnim->AnimateIn();
    }
    seat.playerProfileScaleAnimation->Animate();
    panel.Set("isOnTurn", true);
}

void PlayerTeamView::SetTimer(float shareLeft) {
    players.at(currentPlayer).imageTimerFill->SetFill(shareLeft);
    // The lower bound keeps a late first update quiet: with a share of 0.15 left, no warning is
    // given even if none was shown before. Opponents on another device never trigger it, and
    // isPopupShown limits it to once a turn.
    const bool isLow = shareLeft > kLastWarningShare && shareLeft < TurnIndicator::kLowShare;
    if (isPopupShown || !isLow || !IsPlayedOnThisDevice()) return;
    isPopupShown = true;
    SoundManager::PlayClockTickingSFX();
    HintBox().ShowView("Clock is ticking !");
}

// Stops only the sound. The ring and the glow stay as they are until SetTurnEndModified.
void PlayerTeamView::SetTurnEnd() {
    SoundManager::StopClockTickingSFX();
}

void PlayerTeamView::SetBorderAsDeactive() {
    if (IsOneVsOne()) Restart(canvasGroupAlphaAnimation, FadeBody(1, kIdleBodyAlpha));
    panel.Set("isOnTurn", false);
}

void PlayerTeamView::SetTurnEndModified() {
    // Relies on currentPlayer still being the seat whose turn is ending, so it has to run before
    // the next SetTurnStart on this panel.
    players.at(currentPlayer).imageTimerFill->HideView();
    glowImage.SetAlpha(kIdleGlow);
    panel.Set("isOnTurn", false);
}

Routine PlayerTeamView::FadeBody(float from, float to) {
    // The lambda refers to the coroutine's own parameters, which live on because the tween is
    // awaited here.
    co_await Tween(kFadeSeconds, [&](float t) { playerProfileCanvasGroup.SetAlpha(Lerp(from, to, t)); });
}

void PlayerTeamView::UpdateScore() {
    ShowQueenState(true);
    UpdatePoints(GameManager::Instance->currentCarromGame->GetCoinCount(team));
}

void PlayerTeamView::ShowQueenState(bool withHints) {
    // Once the queen is covered the state is final for this panel. Without this return, each later
    // score update would play the sound and restart the tension music.
    if (isKingCoverDone) return;
    // With neither flag set the holder is hidden again, as when the team was covering the queen
    // and no longer is. While covering it shows at half alpha, and once covered at full.
    cgKingHolder.SetActive(team->isTeamCoveringQueen || team->isKingCoverDoneByTeam);
    if (team->isTeamCoveringQueen) {
        cgKingHolder.SetAlpha(kUncoveredQueenAlpha);
        if (withHints) HintBox().ShowView("Pot one more puck to cover the Red");
    } else if (team->isKingCoverDoneByTeam) {
        SoundManager::PlayQueenCoveredSFX();
        SoundManager::PlayGameplayTensionMusic();
        cgKingHolder.SetAlpha(1);
        isKingCoverDone = true;
        if (withHints) HintBox().ShowView("Red covered successfully !");
    }
}

// Writes the score against its target, with the score in larger type: 12 of 25 reads "12 / 25".
void PlayerTeamView::UpdatePoints(int score, int total) {
    textScorePoints.SetText(fmt::format("<size=65>{}</size> / {}", score, total));
}

void PlayerTeamView::UpdatePoints(int points) {
    StartCoroutine(CountTo(points));
}

Routine PlayerTeamView::CountTo(int target) {
    // The start is copied because shownPoints changes with every step of the tween. From 3 to 5, a
    // t of 0.25 gives 3.5, which is cut to 3, and a t of 0.5 gives 4.
    const int start = shownPoints;
    co_await Tween(kCountSeconds, [&](float t) {
        shownPoints = static_cast<int>(Lerp(float(start), float(target), t));
        textPoints.SetNumber(shownPoints);
    });
    // An update that leaves the score unchanged stays silent; a drop in score sounds the same as a
    // rise.
    if (start != target) SoundManager::PlayScoreSFX();
}

void PlayerTeamView::SetActivePocketKingFirstFeedback(bool isActive) {
    const rules::BasePlayer* shooter = GameManager::Instance->currentGameMode->currentPlayer;
    // A player who is already covering the queen needs no reminder. With no current player the
    // reminder still shows.
    const bool shows = isActive && !(shooter && shooter->isCoveringQueen) && IsPlayedOnThisDevice();
    if (const board::Coin* queen = board::Carrom::Instance->coinKing)
        queen->highlightParticleSystem->gameObject.SetActive(shows);
    if (shows) HintBox().ShowView("First pocket the queen !");
}

bool PlayerTeamView::IsPlayedOnThisDevice() const {
    const auto& game = *GameManager::Instance;
    // In a local game both teams play here, so both get hints; otherwise only the local player's
    // team does.
    return game.IsLocalGame() || game.currentGameMode->myTeam == team;
}

void PlayerTeamView::ShowMessage(int chatIndex, int seatIndex) {
    const auto& chats = core::DataManager::Instance->chatData.chats;
    // An index outside the chat list is ignored. The signed size lets it be compared with an int
    // directly.
    if (chatIndex < 0 || chatIndex >= std::ssize(chats)) return;
    players.at(seatIndex).chatView->ShowMessage(kChatSeconds, chats[chatIndex]);
}

void PlayerTeamView::OnProfileShow(int seatIndex) {
    // The buttons work from construction on, so a press may come before a team is bound, or on a
    // seat that has no profile.
    if (!team || seatIndex >= std::ssize(team->playerProfiles)) return;
    core::CommonUIManager::Instance->panelPlayerProfileView->ShowView(team->playerProfiles[seatIndex]);
}

}  // namespace game::screens
