#pragma once

#include "game/Game.h"
#include "game/challenge/luckyshot/LuckyShotRecords.h"

namespace game::board {
class Striker;
}

namespace game::challenge {

class ChallengeScenePlayer;
class TargetZone;

enum class ChallengeModeType { LUCKY_SHOT };

/// A mode of the challenge scene.
class BaseChallengeMode : public Component {
public:
    using Component::Component;

    virtual void OnModeInit() {}
    virtual void OnModeBegin() {}
    virtual void OnModeEnd() {}

    ChallengeModeType challengeModeType = ChallengeModeType::LUCKY_SHOT;
};

/// Single shots at the rings: the queen's resting place decides the reward.
class LuckyShotChallengeMode final : public BaseChallengeMode {
public:
    explicit LuckyShotChallengeMode(GameObject& object);

    void OnModeInit() override;
    void OnModeBegin() override;
    void OnModeEnd() override;

    void ResetZoneWithAnim();
    void ActivateCarromBoarder();
    int ChallengeResult() const { return challengeResult; }
    void StartLuckyShotRewardClaimCoroutine();
    void StartPlatinumShotRewardClaimCoroutine();
    void OnStrikerRelease();
    void CheckForResult();

    std::string GetPrimaryMessage() const { return challengeResult < 0 ? "Oops !" : "Nice Shot !"; }
    std::string GetSecondaryMessage() const { return challengeResult < 0 ? "Better luck next time !" : ""; }
    bool IsPositive() const { return challengeResult >= 0; }
    std::string GetResult() const;

    LuckyShotChallengeData currentChallengeData;
    LuckyShotChallengeType luckyShotChallengeType = LuckyShotChallengeType::NONE;
    Ref<GameObject> carromBorder;
    Ref<TargetZone> targetZone;

private:
    Routine SetUp();
    void PrepareSeatAndTarget();
    /// The queen and the layout's coins, at the middle to glide from or at their places.
    void PutPiecesInPlay(bool isGliding);
    void LayOutForEditorTest();
    Routine Glide();
    void AddToGlide(GameObject& piece, Vec2 goal);
    void ShowPopUp();
    Routine ResultSequence(bool isHit);
    Routine ClaimSequence();
    Routine ResetChallengeCoroutine();
    void ShowNextOffer();
    void PayReward(int ring);
    void LogResult() const;
    /// The pieces of the layout: the queen, then coin k for layout entry k.
    std::vector<Ref<GameObject>> LayoutPieces() const;

    std::vector<Ref<GameObject>> objectsToTranslate;
    std::vector<Vec2> finalPosesOfObjects;
    std::vector<Vec2> startPosesOfObjects;
    int challengeResult = -1;
    RoutineHandle sequence;
};

/// Starts the scene's mode and holds its seat.
class ChallengeSceneManager final : public Component {
public:
    static inline Ref<ChallengeSceneManager> Instance;

    ChallengeSceneManager(GameObject& object, ChallengeScenePlayer& player, board::Striker& striker);

    void StartLuckyShotChallengeMode();

    Ref<BaseChallengeMode> currentChallengeMode;
    Ref<LuckyShotChallengeMode> luckyShotChallengeMode;
    Ref<ChallengeScenePlayer> challengeScenePlayer;
    Ref<board::Striker> playerStriker;
    bool isEditorTest = false;

private:
    void Awake() override;
};

/// In a developer's build, starts the mode by itself, with the pieces already in place.
class LuckyShotEditorReferenceHolder final : public Component {
public:
    static inline Ref<LuckyShotEditorReferenceHolder> Instance;

    using Component::Component;

private:
    void OnEnable() override;
    Routine StartSoon();
};

}  // namespace game::challenge
