/*
 * Picks an opponent's profile from settings that are loaded once, on first use, and stay for the
 * whole run, so the references handed out remain valid. A profile is found by difficulty and mode,
 * by index, or by rank.
 */
#include "game/ai/behaviour/AIProfiles.h"

#include "game/ai/behaviour/Behaviours.h"
#include "game/ai/behaviour/BotAssigner.h"
#include "game/ai/behaviour/ErrorForShot.h"
#include "game/ai/seat/TakeAimProfile.h"
#include "game/core/Utility.h"

namespace game::ai {

const AIProfiles& AIProfiles::Get() {
    static const auto registry = core::Utility::LoadSettings<AIProfiles>("computer/registry");
    return registry;
}

const BaseBehaviourProfile& AIProfiles::GetBehaviourProfile(BehaviourProfileMode difficulty,
                                                            OfflineAIGameModeType mode) const {
    if (BotAssigner::Instance && BotAssigner::Instance->bot) return *BotAssigner::Instance->bot;
    const auto lists = DifficultiesOf(mode);
    const auto list = std::ranges::find(lists, difficulty, &AIBehaviourDifficultyProfiles::behaviourProfileMode);
    return list != lists.end() ? *DrawFrom(list->aiProfiles) : *behaviourProfileOfDefaultAI;
}

const BaseBehaviourProfile& AIProfiles::GetAIBehaviourProfile(int botIndex) const {
    // With five profiles, an index of 7 gives the last and -1 the first.
    return *NearestEntry(aiProfilesForOnlineBots, botIndex);
}

const BaseBehaviourProfile& AIProfiles::GetAIBehaviourProfile(float rank) const {
    const auto lists = DifficultiesOf(OfflineAIGameModeType::FAKE_ONLINE);
    if (lists.empty()) return *behaviourProfileOfDefaultAI;
    const float place = Clamp01(rank) * static_cast<float>(lists.size());
    // Rounding up and taking one off keeps rank 1 in the last list, where rounding down would go
    // one past it. With four lists, rank 0.6 gives place 2.4 and list 2; the remaining 0.4 of the
    // way through six profiles is entry 2. Rank 0 would give -1, hence the maximum.
    const float list = std::max(0.0f, std::ceil(place) - 1);
    const auto& profiles = lists[static_cast<size_t>(list)].aiProfiles;
    return *profiles.at(std::lrint((place - list) * static_cast<float>(profiles.size() - 1)));
}

std::span<const AIBehaviourDifficultyProfiles> AIProfiles::DifficultiesOf(OfflineAIGameModeType mode) const {
    const auto info = std::ranges::find(aIBehavioursProfilesInfos, mode, &AIBehavioursProfilesInfo::gameModeOfProfiles);
    // An empty span stands for a mode that is not listed, and callers then use the default
    // profile.
    if (info == aIBehavioursProfilesInfos.end()) return {};
    return info->aIBehaviourDifficultyProfiles;
}

}  // namespace game::ai
