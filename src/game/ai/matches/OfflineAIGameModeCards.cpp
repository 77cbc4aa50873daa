// The players' cards.

#include "game/ai/matches/FakeBotManager.h"
#include "game/ai/matches/InventedOpponents.h"
#include "game/ai/matches/OfflineAIGameMode.h"
#include "game/ai/matches/RankCalculator.h"
#include "game/core/Constants.h"

namespace game::ai {
namespace {

using core::PlayerProfile;

// The record comes from the botProfileDatas entry for the strength that RankCalculator currently
// holds, so a rank calculation has to come first if the opponent is to match the player.
core::ZaridePlayerData InventRecord() {
    const int strength = RankCalculator::Instance->botOpponentValue;
    return NearestEntry(InventedOpponents::Get().botProfileDatas, strength).InventRecord();
}

// The card mixes three sources: the identity gives name and picture, the player's level band gives
// striker and puck, and the strength gives the record. Fields not set here, such as playerRank,
// keep their defaults.
PlayerProfile InventCard(const FakeBotData& identity) {
    const PlayerLevelBotConfiguration& band = InventedOpponents::Get().GetPlayerLevelBotConfiguration();
    PlayerProfile card;
    card.playerName = identity.botName;
    card.sprite = identity.botImage;
    card.fakeBotIndex = identity.botSpriteIndex;
    card.strikerIndex = band.GetStrikerIndex();
    card.strikerLevel = band.strikerLevel;
    card.puckIndex = band.GetPuckIndex();
    card.zaridePlayerData = InventRecord();
    return card;
}

}  // namespace

PlayerProfile OfflineAIGameMode::GetMyPlayerProfileData() {
    PlayerProfile card = PlayerProfile::OfLocalPlayer();
    card.playerRank = RankCalculator::Instance->finalRank;
    return card;
}

// Clearing first makes the list end with exactly the requested number. The signed size lets a zero
// or negative request leave it empty.
void OfflineAIGameMode::OnFetchFakeOnlinePlayerData(int numberOfProfiles) {
    onlineBotPlayerProfiles.clear();
    while (std::ssize(onlineBotPlayerProfiles) < numberOfProfiles)
        onlineBotPlayerProfiles.push_back(InventCard(FakeBotManager::Instance->GetFakeBotData()));
}

PlayerProfile OfflineAIGameMode::OnFetchFakeOnlinePlayerData(bool isGenerateGuest) {
    PlayerProfile card = InventCard(isGenerateGuest ? FakeBotManager::GetGuestFakeBotData()
                                                    : FakeBotManager::Instance->GetFakeBotData());
    card.imageUrl = core::Constants::GUEST_URL;
    card.botIndex = RankCalculator::Instance->botOpponentValue;
    return card;
}

// Name, picture and equipment stay those of the given card, while rank, user id and record are
// replaced in the copy.
PlayerProfile OfflineAIGameMode::OnFetchFakeOnlinePlayerData(const PlayerProfile& onlineProfile) {
    PlayerProfile card = onlineProfile;
    card.playerRank = 0;
    card.userId.clear();
    card.zaridePlayerData = InventRecord();
    return card;
}

}  // namespace game::ai
