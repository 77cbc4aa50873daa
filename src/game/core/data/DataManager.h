#pragma once

#include "game/Game.h"
#include "game/core/configuration/InitialDataModel.h"
#include "game/core/data/ExperienceConfig.h"
#include "game/core/data/Preference.h"
#include "game/core/player/PlayerData.h"
#include "game/core/player/ZaridePlayerData.h"
#include "game/economy/catalogue/ServerStoreDeals.h"
#include "game/economy/deals/ServerDailyDeal.h"

namespace game::core {

/// The quick-chat lines, as terms. Peers send only an index, so every client holds the same list.
struct ChatData {
    std::vector<std::string> chats;
};
BOOST_DESCRIBE_STRUCT(ChatData, (), (chats))

/// The player's data while the game runs, the device's preferences and the server clock.
class DataManager : public Component {
public:
    static inline Ref<DataManager> Instance;

    explicit DataManager(GameObject& object);

    /// Whether the player has neither finished the tutorial nor played a match.
    bool IsFirstTime() const;
    /// Applies the cached configuration. False, with nothing changed, when it is unusable.
    [[nodiscard]] bool OnServerDataFetched();
    /// Makes the push token register again when its version, or the game's, has changed.
    void ResetFCMToken(int currentVersion_FCM);
    /// The server clock: starts from `serverTime` and ticks once a second for as long as the game runs.
    Routine Timer();

    ChatData chatData;
    ExperienceConfig xpData;
    PlayerData playerData;
    /// A blank record until the first login of the run.
    ZaridePlayerData zaridePlayerData;
    InitialDataModel initialData;
    economy::ServerStoreDeals serverStoreDeals;
    economy::ServerDailyDeal serverDailyDeal;
    bool pocketToggle = false;
    /// Empty until the clock has started.
    std::string serverTime;
    DateTime serverDateTime;
    int totalTimeInSeconds = 0;
    std::string playerAppleName;
    Rect safeAreaRect;

    Preference<bool> Sound{"Sound", true};
    /// The one-time pick of the language from the device is still to come.
    Preference<bool> IsLanguageChange{"IsLanguageChange", true};
    Preference<bool> IgnoreChatMessage{"Chat"};
    /// The room of an unfinished online match, and its region.
    Preference<std::string> RoomName{"RoomName"};
    Preference<std::string> RegionName{"RegionName"};
    Preference<int> strikerIndex{"StrikerIndex"};
    Preference<int> puckIndex{"CoinIndex"};
    /// Empty while this device has no account.
    Preference<std::string> VavaduZozududID{"VavaduZozududID"};
    /// A result that is noted but not yet saved; see `NotedResult`.
    Preference<int> LastGameRoomId{"LastGameAmount", -100};
    Preference<int> GamesBeforeLastGame{"GamesBeforeLastGame", std::numeric_limits<int>::max()};
    Preference<std::string> FacebookAccessToken{"FacebookAccessToken"};
    /// The cached configuration, its version and the version of the game that fetched it.
    Preference<std::string> ServerData{"ServerData"};
    Preference<int> LocalVersion{"LocalVersion", -1};
    Preference<int> TutorialState{"TutorialState"};
    Preference<bool> TapToPlaceStriker{"TapToPlaceStriker", true};
    Preference<std::string> InventoryString{"Inventory"};
    Preference<int> OnboardingState{"OnboardingState"};
    /// An unfinished match against invented opponents.
    Preference<std::string> OnlineAIGameData{"OnlineAIGameData"};
    Preference<int> AimAssists{"AimAssists", DefaultAimAssists};
    Preference<int> LastAimAssistCost{"AimAssistCost", DefaultAimAssistCost};
    Preference<bool> IsAimAssistOn{"AimAssistState"};
    Preference<std::string> LastUsedAimAssistTime{"LastUsedAimAssistTime"};
    Preference<int> LastOpenChestGame{"LastOpenChestGame"};
    Preference<std::string> RandomBotNamesArray{"RandomBotNamesArray"};
    Preference<int> CurrentBotNameIndex{"CurrentBotNameIndex"};
    Preference<std::string> RandomSkillShotChallengeIndexArray{"RandomSkillShotChallengeIndexArray"};
    Preference<int> CurrentSkillShotChallengeIndex{"CurrentSkillShotChallengeIndex"};
    Preference<int> RandomSeed{"RandomSeed"};
    Preference<int> UserSession{"UserSession"};
    Preference<int> RankBotOpponentValue{"RankBotOpponentValue"};
    Preference<bool> IsRateusPopupShown{"IsRateusPopupShown"};
    Preference<int> DisconnectionOccurance{"DisconnectionOccurance"};
    Preference<std::string> FCMToken{"FCMToken"};
    Preference<std::string> AppleUserId{"AppleUserId"};
    Preference<int> OnlineMatchRoomId{"OnlineMatchRoomId"};
    Preference<bool> CanShowStarterPack{"CanShowStarterPack"};
    Preference<bool> CanShowLimitedStrikerPack{"CanShowLimitedStrikerPack", true};
    Preference<bool> CanLaunchSkillShot{"CanLaunchSkillShot", true};
    Preference<int> CurrentFreeRewardClaimStatus{"CurrentFreeRewardClaimStatus"};
    Preference<int> CurrentAdRewardClaimStatus{"CurrentAdRewardClaimStatus"};
    Preference<std::string> AppVersion{"AppVersion"};
    Preference<std::string> DailyDeal{"DailyDeal"};
    /// Offer popups that are due: "0" for the starter pack, "1" for the limited offer.
    Preference<std::string> PackStates{"PackStates"};
    Preference<int> LocalVersion_FCM{"LocalVersion_FCM", -1};

private:
    static int DefaultAimAssists();
    static int DefaultAimAssistCost();

    void Awake() override { Instance = this; }
    void Start() override;
    void OnApplicationPause(bool isPaused) override;
    Routine ReadSafeArea();
    void AdvanceClock(std::int64_t seconds);

    std::int64_t pauseTickTime = 0;
};

}  // namespace game::core
