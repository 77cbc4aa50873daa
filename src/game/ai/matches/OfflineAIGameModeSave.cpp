// Saving and resuming a match against invented opponents.

#include "game/ai/matches/FakeBotManager.h"
#include "game/ai/matches/OfflineAIGameMode.h"
#include "game/board/assist/AimAssistManager.h"
#include "game/board/result/ShotInfo.h"
#include "game/core/AssetManager.h"
#include "game/core/Utility.h"
#include "game/core/data/DataManager.h"
#include "game/core/match/GameManager.h"
#include "game/rules/MatchScreen.h"
#include "game/rules/seats/BasePlayer.h"
#include "game/rules/seats/PlayerTeam.h"
#include "game/rules/snapshot/TeamData.h"
#include "game/rules/variants/BaseCarromGame.h"

namespace game::ai {
namespace {

using board::AimAssistManager;
using core::DataManager;
using core::GameManager;
using core::PlayerProfile;
using core::Utility::GetCurrentSystemTickTime;

constexpr std::int64_t kResumeWindowSeconds = 30;

// The values are matched to BotProfile by position, so a field added or moved there must be added
// or moved here too. The picture is not saved; fakeBotIndex stands in for it.
BotProfile ToSaved(const PlayerProfile& card) {
    return {card.playerName, card.strikerIndex, card.strikerLevel,    card.puckIndex,
            card.playerRank, card.fakeBotIndex, card.zaridePlayerData};
}

// The saved index finds the identity again, and its name then replaces the saved one. If the index
// yields nothing, the card keeps the saved name with index 0 and the default picture.
PlayerProfile ToCard(const BotProfile& saved) {
    const FakeBotData unknown{0, saved.playerName, core::AssetManager::Instance->spriteDefaultAvtaar};
    const FakeBotData identity = FakeBotManager::Instance->GetFakeBotData(saved.botSpriteIndex).value_or(unknown);
    PlayerProfile card;
    card.playerName = identity.botName;
    card.sprite = identity.botImage;
    card.fakeBotIndex = identity.botSpriteIndex;
    card.strikerIndex = saved.strikerIndex;
    card.strikerLevel = saved.strikerLevel;
    card.puckIndex = saved.puckIndex;
    card.playerRank = saved.playerRank;
    card.zaridePlayerData = saved.zaridePlayerData;
    return card;
}

/// The variant checks its own record when it restores it.
bool IsResumable(const OnlineBotRejoinGameData& save) {
    const std::int64_t now = GetCurrentSystemTickTime();
    const std::int64_t savedAt = save.connectionInterruptionTime;
    const size_t opponents = save.rejoinGameData.gameType == core::GameType::TwoVsTwo ? 3 : 1;
    // Both time limits are strict: a match saved at 100 can be resumed from 101 to 129, but not at
    // 130. A saved time later than now, as after a restart of the device, is refused as well.
    return savedAt < now && savedAt > now - kResumeWindowSeconds && !save.rejoinGameData.isGameOver &&
           (save.randomTurnIndex == 0 || save.randomTurnIndex == 1) && save.onlineBotPlayerProfiles.size() == opponents;
}

}  // namespace

void OfflineAIGameMode::SaveCurrentGameProgress() {
    // When any of these is missing there is no complete position to store, and an earlier save
    // stays untouched.
    if (!IsFakeOnline() || !IsMatchRunning() || !currentPlayer || !carromGame->shotInfo->player) return;
    OnlineBotRejoinGameData save{randomTurnIndex, carromGame->GetRejoinGameData(), {}, GetCurrentSystemTickTime()};
    std::ranges::transform(onlineBotPlayerProfiles, std::back_inserter(save.onlineBotPlayerProfiles), ToSaved);
    // The aim assist cost is kept beside the save, not in it, and RejoinGame reads it back from
    // there.
    DataManager::Instance->LastAimAssistCost = AimAssistManager::Instance->currentAimAssistCost;
    DataManager::Instance->OnlineAIGameData = base::ToJson(save);
}

bool OfflineAIGameMode::IsOnlineBotRejoin() {
    const std::string text = DataManager::Instance->OnlineAIGameData;
    if (text.empty()) return false;
    auto save = base::TryFromJson<OnlineBotRejoinGameData>(text);
    // Text that cannot be parsed is discarded just like a save that is too old. A usable save
    // stays stored, and its parsed copy is what StartRejoinGame and GetRemainingTime work from.
    if (!save || !IsResumable(*save)) {
        DataManager::Instance->OnlineAIGameData = "";
        return false;
    }
    onlineBotRejoinGameData = std::move(*save);
    return true;
}

// Mode, opponents and turn index are set before the match is restored, since CanGeneratePlayers
// compares the saved teams with the opponents listed here.
void OfflineAIGameMode::StartRejoinGame() {
    SetForFakeOnlineMode();
    onlineBotPlayerProfiles.clear();
    std::ranges::transform(onlineBotRejoinGameData.onlineBotPlayerProfiles, std::back_inserter(onlineBotPlayerProfiles),
                           ToCard);
    randomTurnIndex = onlineBotRejoinGameData.randomTurnIndex;
    GameManager::Instance->RestoreMatch(*this, onlineBotRejoinGameData.rejoinGameData);
}

float OfflineAIGameMode::GetRemainingTime(float currentTime) const {
    const auto away =
        static_cast<float>(GetCurrentSystemTickTime() - onlineBotRejoinGameData.connectionInterruptionTime);
    // With 20 seconds on the clock, 8 seconds away leave 12, and 25 leave 0. A negative absence
    // counts as none, so the clock cannot gain time.
    return std::max(0.0f, currentTime - std::max(0.0f, away));
}

bool OfflineAIGameMode::CanGeneratePlayers(const std::vector<rules::TeamData>& teamDatas) const {
    // Two equal teams must seat the opponents plus the player: 2 * 1 = 1 + 1 for two players, 2 *
    // 2 = 3 + 1 for four. The list of teams must not be empty.
    return 2 * teamDatas.front().teamPlayerId.size() == onlineBotPlayerProfiles.size() + 1;
}

void OfflineAIGameMode::GeneratePlayers(const std::vector<rules::TeamData>& teamDatas) {
    ClearSeats();
    SeatAgainstInventedOpponents(teamDatas.front().coinType);
    // Teams and saved data are paired by index, so teamDatas needs an entry for each team.
    for (int index = 0; index < std::ssize(teams); ++index)
        teams[index]->Init(rules::MatchScreen::TeamPanel(index), teamDatas[index]);
}

void OfflineAIGameMode::RejoinGame(const rules::RejoinGameData& rejoinGameData) {
    AimAssistManager::Instance->ResetAimAssistCost(DataManager::Instance->LastAimAssistCost);
    BaseGameMode::RejoinGame(rejoinGameData);
}

}  // namespace game::ai
