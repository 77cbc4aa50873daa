#pragma once

#include "game/Game.h"
#include "game/challenge/luckyshot/LuckyShotRecords.h"

namespace game::core {
struct ZaridePlayerData;
}

namespace game::challenge {

/// What of Lucky Shot outlives a visit to its scene: the free shot's cool-down, the paid shots left, the rings between
/// paid shots, the order of the layouts, the rewards and the pack's price.
class SkillShotManager : public Component {
public:
    static inline Ref<SkillShotManager> Instance;
    /// The pack of three paid shots in the store's product list.
    static constexpr int PLATINUM_IAP_INDEX = 16;
    static constexpr int kShotsInPack = 3;
    static constexpr auto kFreshTargetInfo = "1$1$1";

    explicit SkillShotManager(GameObject& object);

    bool IsFreeSkillShotAvailable() const;
    bool IsPlatinumShotAvailable() const { return skillShotPlayerData().numberOfPlatinumShots > 0; }
    LuckyShotChallengeType GetChallengeType() const;
    /// Until the free shot is due; negative once it is, and 0 when no free shot was played.
    double GetRemainingSeconds() const;

    void StartSkillShotChallenge();
    void InitLuckyShotChallenge();

    /// Takes the new or loaded record's part, or gives the record a fresh one.
    void OnPlayerDataAquired(core::ZaridePlayerData& record);
    void TryToParseTime();
    /// Puts the part into the player record and saves the whole record.
    void Save();

    /// The player's part: the record's once a record is adopted.
    core::SkillShotPlayerData& skillShotPlayerData();
    const core::SkillShotPlayerData& skillShotPlayerData() const;

    /// The layout of the next free shot.
    const LuckyShotChallengeData& GetLuckyShotChallengeData() const;
    /// Layout 0 for an index that no layout has.
    const LuckyShotChallengeData& GetLuckyShotChallengeData(int index) const;
    int GetIndex(int position) const;
    /// Moves on to the next layout after a free shot.
    void RefreshChallengeData();
    bool IsCurrentIndexOutOfRange() const;
    void GenerateRandomChallengeIndexArray();
    /// Reads the stored order.
    void GenerateChallengeIndexes();
    static std::string GetStringOfList(const std::vector<int>& list);

    /// Three paid shots, and a save.
    void OnBuyPlatinumShots();
    /// A pack bought with fresh rings.
    void OnBuyPlatinumShotsNow();
    /// At most the first ask of a run can be true.
    bool IsStartSkillShotOnLaunch();

    /// Three entries, one a ring; the built-in ones when the list in force is short.
    const std::vector<BaseLuckyShotReward>& GetRewards(LuckyShotChallengeType type) const;

    int CurrentSkillShotChallengeIndex() const;
    void CurrentSkillShotChallengeIndex(int value);

    std::string platinumShotPrice;
    SkillShotData skillShotDataModel;
    std::vector<LuckyShotChallengeData> luckyShotChallengeDatas;
    std::vector<BaseLuckyShotReward> skillShotRewards;
    std::vector<BaseLuckyShotReward> platinumShotRewards;
    /// The layout order, a permutation of the layouts' indices.
    std::vector<int> challengeIndexes;
    bool isFirstTimeLaunchSkillShot = true;
    DateTime skillshotTapDateTime;
    bool isTapDateTimeParsed = false;

private:
    void Awake() override { Instance = this; }
    void Start() override { Init(); }
    void Init();
    /// Whether the stored order still is a permutation of the layouts.
    bool IsOrderUsable() const;
    /// The pack's default price at once, and the store's own once the store has started.
    Routine GetPlatinumShotPrice();

    core::SkillShotPlayerData ownPlayerData;
};

}  // namespace game::challenge
