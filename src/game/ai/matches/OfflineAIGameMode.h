#pragma once

#include "game/ai/behaviour/Difficulty.h"
#include "game/ai/matches/OnlineBotRejoinGameData.h"
#include "game/core/player/PlayerProfile.h"
#include "game/rules/modes/BaseGameMode.h"

namespace game::ai {

class AIPlayer;

/// Every match in which the computer plays all other seats on this device. Presented as online, such a match has a fee,
/// a booked result, chat and rematch requests, and can be resumed. Each group of operations has a source file.
class OfflineAIGameMode final : public rules::BaseGameMode {
public:
    explicit OfflineAIGameMode(GameObject& object);

    // ---- OfflineAIGameMode.cpp

    /// A value that is no difficulty counts as the nearest one.
    void SetAIBehaviourDifficultyProfileForOfflineComputerAI(BehaviourProfileMode difficulty);
    void SetForFakeOnlineMode() { modeType = OfflineAIGameModeType::FAKE_ONLINE; }
    bool IsFakeOnline() const { return modeType == OfflineAIGameModeType::FAKE_ONLINE; }

    void StartGame() override;
    void EndGame(rules::PlayerTeam* winner) override;
    void ResetData() override;
    void OnCoinPocket(core::CoinType coinType);
    bool IsPartnersTurn() const;

    void OnAppQuit() override { SaveCurrentGameProgress(); }
    void OnAppPause(bool state) override;
    void OnConnectionInterruption_Gameplay() override;
    void OnConnectionInterruption_UI() override;

    // ---- OfflineAIGameModeCards.cpp

    static core::PlayerProfile GetMyPlayerProfileData();
    /// Fills `onlineBotPlayerProfiles` with new opponents.
    void OnFetchFakeOnlinePlayerData(int numberOfProfiles);
    /// A card for a computer seat in an online room.
    static core::PlayerProfile OnFetchFakeOnlinePlayerData(bool isGenerateGuest);
    /// Another player's card, with an invented record.
    static core::PlayerProfile OnFetchFakeOnlinePlayerData(const core::PlayerProfile& onlineProfile);

    // ---- OfflineAIGameModeRematch.cpp

    void PlayAgain() override;

    // ---- OfflineAIGameModeSave.cpp

    void SaveCurrentGameProgress();
    /// Whether a saved match can be resumed. One that cannot is discarded.
    bool IsOnlineBotRejoin();
    /// Resumes the match that `IsOnlineBotRejoin` found, once the gameplay scene has loaded.
    void StartRejoinGame();

    float GetRemainingTime(float currentTime) const override;
    using BaseGameMode::GetRemainingTime;
    bool CanGeneratePlayers(const std::vector<rules::TeamData>& teamDatas) const override;
    void GeneratePlayers(const std::vector<rules::TeamData>& teamDatas) override;
    void RejoinGame(const rules::RejoinGameData& rejoinGameData) override;

    /// In seat order. A rematch faces the same opponents.
    std::vector<core::PlayerProfile> onlineBotPlayerProfiles;
    /// Gives the player the first turn of the next match.
    bool isMyFirstTurn = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAimAssistEnable();

    core::CoinType DrawMyCoinType();
    void AddTeams(core::CoinType myCoinType);
    void SeatAgainstComputer();
    void SeatAgainstInventedOpponents(core::CoinType myCoinType);
    void DealCards();
    void ChoosePucks();
    /// Null unless the computer sits there.
    AIPlayer* ComputerAt(int seat) const;
    void OnReturnFromBackground();
    void CloseTurn();

    void StartNextMatch();
    void StartRematch();
    Routine AskOpponentForRematch();
    Routine AskTableForRematch();

    OfflineAIGameModeType modeType = OfflineAIGameModeType::AI;
    BehaviourProfileMode behaviourProfileMode = BehaviourProfileMode::EASY;
    /// 0 or 1: with the count of rematches it decides who plays white.
    int randomTurnIndex = 0;
    RoutineHandle onlinePlayAgainCo;
    OnlineBotRejoinGameData onlineBotRejoinGameData;
};

}  // namespace game::ai
