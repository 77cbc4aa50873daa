/*
 * Decides when a free shot is due, which layout comes next, what the rings pay and what the pack
 * costs, and keeps the count of paid shots. It starts from the built-in settings, and
 * SetSkillShotServerData may replace the cool-down and the rewards. The player's part is read from
 * DataManager's record where it has one, and from a local fallback otherwise. Init must run before
 * layouts are asked for, and the tap time must be parsed again whenever the record changes,
 * because the free-shot checks use the parsed copy.
 */
#include "game/challenge/luckyshot/SkillShotManager.h"

#include <numeric>
#include <ranges>

#include "base/Strings.h"
#include "game/challenge/luckyshot/ChallengeSceneManager.h"
#include "game/core/Constants.h"
#include "game/core/Utility.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/match/GameManager.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/Purchaser.h"
#include "game/shop/tab/StorePrice.h"

namespace game::challenge {
namespace {

using core::DataManager;

// The fewest entries with which GetRewards accepts a configured list.
constexpr int kRingCount = 3;
/// What the pack costs where the store has not said.
constexpr float kPackDefaultPrice = 0.99f;

/// Whether the server clock runs, which it does once the login has learnt the time.
bool IsClockRunning() {
    return DataManager::Instance && !DataManager::Instance->serverTime.empty();
}

// Call it only after IsClockRunning has said yes, as it uses DataManager without a check.
DateTime ServerNow() {
    return DataManager::Instance->serverDateTime;
}

}  // namespace

// Loaded on the first call and kept until the program ends; callers share this one object.
const LuckyShotSettings& LuckyShotSettings::Get() {
    static const auto settings = core::Utility::LoadSettings<LuckyShotSettings>("lucky-shot");
    return settings;
}

// Replaces all three records, even with empty lists. GetRewards then falls back for a list that is
// too short.
void SkillShotServerData::SetSkillShotServerData() const {
    SkillShotManager& manager = *SkillShotManager::Instance;
    manager.skillShotDataModel = skillShotDataModel;
    manager.skillShotRewards = skillShotRewards;
    manager.platinumShotRewards = platinumShotRewards;
}

// These are copies, so a later configuration leaves the built-in values intact for GetRewards to
// fall back on.
SkillShotManager::SkillShotManager(GameObject& object) : Component(object) {
    const LuckyShotSettings& settings = LuckyShotSettings::Get();
    ownPlayerData = settings.skillShotPlayerData;
    skillShotDataModel = settings.serverData.skillShotDataModel;
    skillShotRewards = settings.serverData.skillShotRewards;
    platinumShotRewards = settings.serverData.platinumShotRewards;
    luckyShotChallengeDatas = settings.luckyShotChallengeDatas;
}

// Fetch it anew for each use: the reference may point into the record or to the fallback,
// depending on whether the record has a part at that moment.
core::SkillShotPlayerData& SkillShotManager::skillShotPlayerData() {
    auto& stored = DataManager::Instance->zaridePlayerData.skillShotPlayerData;
    return stored ? *stored : ownPlayerData;
}

const core::SkillShotPlayerData& SkillShotManager::skillShotPlayerData() const {
    return const_cast<SkillShotManager*>(this)->skillShotPlayerData();
}

// ---- The free shot's clock

bool SkillShotManager::IsFreeSkillShotAvailable() const {
    // Before the clock runs there is no time to start a cool-down from.
    if (!IsClockRunning()) return false;
    // No readable tap time counts as no free shot taken yet.
    if (!isTapDateTimeParsed) return true;
    const auto elapsed = ServerNow() - skillshotTapDateTime;
    // With the default of 240 minutes, a shot taken at 10:00 makes the next one available from
    // 14:00 exactly.
    return elapsed >= std::chrono::minutes(skillShotDataModel.freeSkillShotResetTime);
}

// Paid shots come first, so a player who has both kinds is given the paid one.
LuckyShotChallengeType SkillShotManager::GetChallengeType() const {
    if (IsPlatinumShotAvailable()) return LuckyShotChallengeType::PLATINUM_SHOT;
    if (IsFreeSkillShotAvailable()) return LuckyShotChallengeType::SKILL_SHOT;
    return LuckyShotChallengeType::NONE;
}

// Zero means that no cool-down is known or the clock is not running. The result turns negative
// once the shot is due: with 240 minutes and a tap at 10:00, it is 1800 at 13:30 and -600 at
// 14:10.
double SkillShotManager::GetRemainingSeconds() const {
    if (!isTapDateTimeParsed || !IsClockRunning()) return 0;
    const auto due = skillshotTapDateTime + std::chrono::minutes(skillShotDataModel.freeSkillShotResetTime);
    return std::chrono::duration<double>(due - ServerNow()).count();
}

// When the text cannot be parsed the old time stays in its field, but readers test the flag first
// and so ignore it.
void SkillShotManager::TryToParseTime() {
    const auto parsed = ParseDate(skillShotPlayerData().skillShotPlayTime);
    isTapDateTimeParsed = parsed.has_value();
    if (parsed) skillshotTapDateTime = *parsed;
}

// ---- Scene and record

void SkillShotManager::StartSkillShotChallenge() {
    core::GameManager::Instance->LoadScene(
        core::Constants::SCENE_CHALLENGE_MODE, [] { Instance->InitLuckyShotChallenge(); }, true);
}

void SkillShotManager::InitLuckyShotChallenge() {
    if (ChallengeSceneManager::Instance) ChallengeSceneManager::Instance->StartLuckyShotChallengeMode();
}

// The part is filled in before the time is parsed. TryToParseTime reads through DataManager and
// not through the argument, so this must be the record DataManager holds. The ring states are
// dropped only when no paid shot is left and a free one is due; an empty text then counts as
// fresh.
void SkillShotManager::OnPlayerDataAquired(core::ZaridePlayerData& record) {
    // A record without a part of its own must not inherit the shots of the account before it.
    if (!record.skillShotPlayerData) record.skillShotPlayerData = LuckyShotSettings::Get().skillShotPlayerData;
    TryToParseTime();
    core::SkillShotPlayerData& part = *record.skillShotPlayerData;
    if (part.numberOfPlatinumShots <= 0 && IsFreeSkillShotAvailable()) part.platinumShotTargetInfo.clear();
}

void SkillShotManager::Save() {
    auto& record = DataManager::Instance->zaridePlayerData;
    // Until the record has a part, changes go to the fallback, and this carries them into the
    // record before it is saved.
    if (!record.skillShotPlayerData) record.skillShotPlayerData = ownPlayerData;
    // Tests of the challenge run without the login.
    if (core::UserHandler::Instance) core::UserHandler::Instance->SaveZarideData();
}

// ---- Layouts

int SkillShotManager::CurrentSkillShotChallengeIndex() const {
    return DataManager::Instance->CurrentSkillShotChallengeIndex;
}

void SkillShotManager::CurrentSkillShotChallengeIndex(int value) {
    DataManager::Instance->CurrentSkillShotChallengeIndex = value;
}

// The stored order is read first and then checked; a bad order or position starts a new round. The
// price follows later, in its own coroutine.
void SkillShotManager::Init() {
    GenerateChallengeIndexes();
    if (!IsOrderUsable() || IsCurrentIndexOutOfRange()) GenerateRandomChallengeIndexArray();
    StartCoroutine(GetPlatinumShotPrice());
}

// Usable means that each layout number occurs exactly once. For three layouts "2,0,1" passes,
// "2,0,2" fails the comparison and "0,1" fails on length. The sort works on a copy because the
// order itself matters.
bool SkillShotManager::IsOrderUsable() const {
    // An order written for another set of layouts would play some twice and others never.
    std::vector<int> sorted = challengeIndexes;
    std::ranges::sort(sorted);
    for (int i = 0; i < std::ssize(sorted); ++i)
        if (sorted[i] != i) return false;
    return !sorted.empty() && sorted.size() == luckyShotChallengeDatas.size();
}

bool SkillShotManager::IsCurrentIndexOutOfRange() const {
    return CurrentSkillShotChallengeIndex() < 0 ||
           CurrentSkillShotChallengeIndex() >= std::ssize(luckyShotChallengeDatas);
}

// A new order always starts at position 0. The swaps only move numbers around, so each layout
// still occurs once, and the result is stored for the next start.
void SkillShotManager::GenerateRandomChallengeIndexArray() {
    CurrentSkillShotChallengeIndex(0);
    const int count = static_cast<int>(luckyShotChallengeDatas.size());
    challengeIndexes.resize(count);
    std::iota(challengeIndexes.begin(), challengeIndexes.end(), 0);
    for (int i = 0; i < count; ++i) std::swap(challengeIndexes[i], challengeIndexes[Random::Range(0, count)]);
    DataManager::Instance->RandomSkillShotChallengeIndexArray = GetStringOfList(challengeIndexes);
}

// Parts that are not numbers are dropped. "2,x,1" gives two entries, which IsOrderUsable rejects
// where there are three layouts.
void SkillShotManager::GenerateChallengeIndexes() {
    challengeIndexes.clear();
    const std::string stored = DataManager::Instance->RandomSkillShotChallengeIndexArray;
    for (const std::string& part : base::Split(stored, ',')) {
        if (const auto index = base::ParseNumber<int>(part)) challengeIndexes.push_back(*index);
    }
}

std::string SkillShotManager::GetStringOfList(const std::vector<int>& list) {
    return fmt::format("{}", fmt::join(list, ","));
}

// Turns a position in the shuffled order into a layout number; with the order "2,0,1", position 1
// gives layout 0.
int SkillShotManager::GetIndex(int position) const {
    if (position < 0 || position >= std::ssize(challengeIndexes)) return 0;
    return challengeIndexes[position];
}

const LuckyShotChallengeData& SkillShotManager::GetLuckyShotChallengeData() const {
    return GetLuckyShotChallengeData(GetIndex(CurrentSkillShotChallengeIndex()));
}

// A number out of range falls back to the first layout, so at least one must exist or at() throws.
const LuckyShotChallengeData& SkillShotManager::GetLuckyShotChallengeData(int index) const {
    if (index < 0 || index >= std::ssize(luckyShotChallengeDatas)) index = 0;
    return luckyShotChallengeDatas.at(index);
}

// Moving past the last position shuffles again, so each layout is played once in a round. With
// three layouts, position 2 leads to a new order at 0.
void SkillShotManager::RefreshChallengeData() {
    CurrentSkillShotChallengeIndex(CurrentSkillShotChallengeIndex() + 1);
    if (IsCurrentIndexOutOfRange()) GenerateRandomChallengeIndexArray();
}

// ---- Paid shots

void SkillShotManager::OnBuyPlatinumShots() {
    skillShotPlayerData().numberOfPlatinumShots = kShotsInPack;
    Save();
}

// The rings are made fresh first, so the one save inside OnBuyPlatinumShots writes both changes.
void SkillShotManager::OnBuyPlatinumShotsNow() {
    skillShotPlayerData().platinumShotTargetInfo = kFreshTargetInfo;
    OnBuyPlatinumShots();
}

bool SkillShotManager::IsStartSkillShotOnLaunch() {
    // The flag is used up before the other checks, so a call refused for another reason also
    // spends this manager's one chance. CanLaunchSkillShot is cleared only when the answer is yes.
    const bool isFirst = std::exchange(isFirstTimeLaunchSkillShot, false);
    DataManager& data = *DataManager::Instance;
    if (!data.CanLaunchSkillShot || !IsFreeSkillShotAvailable() || !isFirst ||
        core::GameManager::Instance->isFromTutorialScene)
        return false;
    data.CanLaunchSkillShot = false;
    return true;
}

const std::vector<BaseLuckyShotReward>& SkillShotManager::GetRewards(LuckyShotChallengeType type) const {
    const bool isFree = type == LuckyShotChallengeType::SKILL_SHOT;
    const auto& inForce = isFree ? skillShotRewards : platinumShotRewards;
    // A list is taken whole or not at all: two configured entries are ignored in favour of the
    // built-in list, never topped up from it.
    if (inForce.size() >= kRingCount) return inForce;
    const SkillShotServerData& builtIn = LuckyShotSettings::Get().serverData;
    return isFree ? builtIn.skillShotRewards : builtIn.platinumShotRewards;
}

// ---- Price

Routine SkillShotManager::GetPlatinumShotPrice() {
    const auto pack = [] {
        const services::IAPManager* store = services::IAPManager::Instance;
        return store && PLATINUM_IAP_INDEX < std::ssize(store->products) ? &store->products[PLATINUM_IAP_INDEX]
                                                                         : nullptr;
    };
    const auto* shown = pack();
    // Gives the popups a price to show during the wait, "$ 0.99" where the store has no entry for
    // the pack.
    platinumShotPrice = fmt::format("$ {}", shown ? shown->defaultPrice : kPackDefaultPrice);
    // The store starts after this manager, and lists its prices only once it has.
    co_await Until([] { return services::Purchaser::IsInitialized(); });
    // Looked up again because the store may have appeared during the wait. If it lists no price
    // for the pack, the default stays.
    const auto* sold = pack();
    const engine::Store::Product* listed = sold ? services::Purchaser::FindProduct(sold->productId) : nullptr;
    if (listed && !listed->localizedPriceString.empty())
        platinumShotPrice = shop::StorePrice::Spaced(listed->localizedPriceString);
}

}  // namespace game::challenge
