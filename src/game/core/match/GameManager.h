#pragma once

#include "game/Game.h"
#include "game/core/Enums.h"

namespace game::rules {
class BaseCarromGame;
class BaseGameMode;
class BlackAndWhiteCarromGame;
class DiscPoolCarromGame;
class FreeStyleCarromGame;
class OfflineGameMode;
class OnlineGameMode;
struct GameData;
}  // namespace game::rules

namespace game::ai {
class OfflineAIGameMode;
}

namespace game::core {

struct RoomModel;

/// Which match is being set up or played, and the loading of scenes behind the loading overlay.
class GameManager : public Component {
public:
    static inline Ref<GameManager> Instance;

    explicit GameManager(GameObject& object);

    bool IsPureOnlineGame() const;
    /// Against invented opponents that are presented as online ones.
    bool IsFakeOnlineGame() const;
    bool IsOnlineGame() const { return IsFakeOnlineGame() || IsPureOnlineGame(); }
    bool IsLocalGame() const;
    int GetNumberOfPlayers() const;
    int GetExpectedMaxPlayersForOnlineMatch() const;
    /// Reading clears it.
    bool IsFromChallengeScene() { return std::exchange(isFromChallengeScene, false); }

    /// The variant and game type as analytics name them.
    std::string GetGameModeEvent() const;
    /// Null for a value that is no variant.
    rules::BaseCarromGame* GetCarromGame(CarromGame carromGame) const;

    void SetOnlineGameType(CarromGame carromGame, GameType type);
    void SetDefaultCoinCount();
    void Reset();

    void LoadScene(std::string sceneName, Action onLoaded, bool showFading);
    /// Leaves the overlay up: the menu's login completes it.
    void LoadUIScene(Action action = {});
    void StartTutorial();
    void LoadGameplaySceneForOnline(Action onLoaded, bool canHideLoading);

    void StartOfflineGame();
    void StartOfflineFreeStyleGame(int coins, FreeStyleMode mode);
    /// Makes the controller and the snapshot's variant current and takes the match up; false for a faulty snapshot.
    bool RestoreMatch(rules::BaseGameMode& controller, const rules::GameData& snapshot);
    void ForceWin();
    void ForceLost();

    /// By the classic rules.
    void StartOfflineAIGame();
    void StartOfflineAIGame(rules::BaseCarromGame& variant);
    /// In the variant, tier and game type that have been chosen already.
    void StartArrangedAIGame();
    void StartOfflineAIFreeStyleGame(int coins, FreeStyleMode mode);
    /// An invented opponent leaves the match.
    void ForceWinForAI();

    /// Takes the entry fee and starts the match of a room, once every seat has its object.
    void StartGame();
    void RejoinOnlineGame(const rules::GameData& snapshot);
    void OpenRoomSelectionScreen(CarromGame carromGame, bool is2v2);

    GameState gameState = GameState::NONE;
    GameType gameType = GameType::NONE;
    MatchMode matchMode = MatchMode::NORMAL;
    /// Coins of each colour in the next match.
    int coinCount = 0;
    int numberOfRealPlayersIn2v2Game = 2;

    Ref<rules::BaseGameMode> currentGameMode;
    Ref<rules::OfflineGameMode> offlineGameMode;
    Ref<ai::OfflineAIGameMode> offlineAIGameMode;
    Ref<rules::OnlineGameMode> onlineGameMode;

    Ref<rules::BaseCarromGame> currentCarromGame;
    Ref<rules::BlackAndWhiteCarromGame> blackAndWhiteCarromGame;
    Ref<rules::DiscPoolCarromGame> discPoolCarromGame;
    Ref<rules::FreeStyleCarromGame> freeStyleCarromGame;

    std::shared_ptr<const RoomModel> currentSelectedRoom;

    bool isOfflineGame = false;
    /// The next match is the first after the tutorial.
    bool isFromTutorialScene = false;
    bool isConnectedToInternet = true;
    /// A friend's challenge was accepted during another match.
    bool isStartMatchMakingWithFriend = false;
    bool isFromChallengeScene = false;

private:
    struct OverlayLoad {
        bool startsAnimation;
        bool finishes;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnSceneLoaded(const Scene& scene);
    void PickLanguageOnce();
    bool IsCurrentMode(GameMode mode) const;
    void SelectFreeStyle(int coins, FreeStyleMode mode);
    void StartOfflineGameAfterSceneLoaded();
    void StartOfflineAIGameAfterSceneLoaded();
    void ReportGameMode() const;
    /// `opponentType` is for analytics, unless the opponent is a friend. Gives whether the record could pay it; a
    /// match that it cannot pay is called off.
    bool TakeEntryFee(std::string_view opponentType);
    /// Leaves the match whose fee the record cannot pay.
    void CallOffUnpaidMatch();
    /// Tells the fee of one match from the next.
    int matchesStarted = 0;

    Routine LoadWithOverlay(std::string sceneName, Action onLoaded, OverlayLoad steps);
    Routine LoadWithDelay(Action onLoaded, bool completes, float waitTime);
};

}  // namespace game::core
