/*
 * Plays the game as a new guest and compares the analytics events it writes with exact lists of
 * text. A journey is a list of moments, each with its actions and the events expected from them.
 * Play performs one moment, reads the part of the telemetry file that was added since the last
 * reading and compares the two. The reading position lives in the fixture, so events that no
 * moment has claimed show up in the next comparison unless they are read off first.
 */
#include <fstream>
#include <functional>
#include <regex>

#include <gmock/gmock.h>

#include "app/Application.h"
#include "game/core/configuration/RoomManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/match/GameManager.h"
#include "game/core/views/UIManager.h"
#include "game/economy/free/FreeRewardManager.h"
#include "game/screens/rooms/RoomSelection.h"
#include "game/screens/rooms/Scroller.h"
#include "player/MenuPlay.h"
#include "player/Player.h"

namespace game::services {
namespace {

using testing::ElementsAreArray;

core::DataManager& Data() {
    return *core::DataManager::Instance;
}

/// The dashboards read each event by its name and its parameters in the order they were added, so the journey reads
/// them as the game wrote them: "name key=value key=value".
class Analytics : public testing::Test {
protected:
    std::vector<std::string> NewEvents() {
        // Picks out lines of the kind "event" and captures the name and the text between the
        // parameter braces. Other lines in the file do not match and are passed over.
        static const std::regex kEvent(R"re("kind":"event","name":"([^"]*)","parameters":\{([^}]*)\})re");
        static const std::regex kParameter(R"re("([^"]*)":"([^"]*)")re");
        std::ifstream file(player.App().profileFolder + "/telemetry.jsonl");
        std::vector<std::string> events;
        int line = 0;
        // The counter advances in the loop header, so it also counts the lines that continue skips
        // and stays equal to the number of lines read from the file.
        for (std::string text; std::getline(file, text); ++line) {
            std::smatch event;
            // Lines seen in earlier calls are skipped by count, as the file is read from its
            // beginning each time.
            if (line < linesRead || !std::regex_search(text, event, kEvent)) continue;
            std::string spelt = event[1].str();
            // Held in a named string because the iterator below points into it, and a temporary
            // would be gone before the loop starts.
            const std::string parameters = event[2].str();
            // Collects the pairs in the order written, so a line with the name ad_levelup and the
            // pair "ad_level":"1" becomes "ad_levelup ad_level=1".
            for (std::sregex_iterator it(parameters.begin(), parameters.end(), kParameter), end; it != end; ++it) {
                spelt += fmt::format(" {}={}", (*it)[1].str(), (*it)[2].str());
            }
            events.push_back(spelt);
        }
        // Set to the total after the whole file has been read, so the next call starts with the
        // first line added after this one.
        linesRead = line;
        return events;
    }

    /// Plays each moment in turn and reads what it sent.
    void Play(const std::vector<struct Moment>& moments);

    void Tap(std::string_view name) {
        player.TapWhenReady(name);
        // Leaves time for a view to open or close before the next step looks for its buttons.
        player.Wait(0.6);
    }

    support::Player player;
    int linesRead = 0;
};

/// The events are read once the moment has been played, since they name what it made: an account, a room.
struct Moment {
    std::string_view what;
    // The actions may refer to locals of the test, since Play runs them before it returns.
    std::function<void()> play;
    std::function<std::vector<std::string>()> events;
};

// Compares the complete list in order, so an extra, missing or moved event fails the moment that
// caused it, and its text in what names it.
void Analytics::Play(const std::vector<Moment>& moments) {
    for (const Moment& moment : moments) {
        moment.play();
        EXPECT_THAT(NewEvents(), ElementsAreArray(moment.events())) << moment.what;
    }
}

// Known only after the login has given the guest an id, so it is called from the events function
// and not when the moment is built.
std::string Account() {
    return Data().VavaduZozududID.Get();
}

const core::RoomModel& Room() {
    return *core::RoomManager::Instance->rooms.at(1);
}

void LogInAsANewGuest(support::Player& player) {
    // Turned off before the login, so that no guidance stands over the home screen and the buttons
    // that the journeys tap.
    support::SkipFirstTimeGuidance();
    player.TapWhenReady("buttonGuest");
    support::AwaitHome(player);
}

TEST_F(Analytics, TheLoginAndTheHomeScreenSendTheirEvents) {
    Play({
        {"a new guest logs in", [&] { LogInAsANewGuest(player); },
         [] {
             return std::vector<std::string>{
                 "On_Login login_type=GUEST",
                 fmt::format("ad_createrole ad_id= account={} GUID= InstallType= IsNew=1", Account()),
                 "ad_levelup ad_level=1", "Session_Start network_type=ReachableViaLocalAreaNetwork", "ad_login"};
         }},
        {"the back key opens the quit dialog, which the player stays in",
         [&] {
             player.Back();
             player.Wait(0.6);
             Tap("buttonStay");
         },
         [] { return std::vector<std::string>{"Android_back_button type=Play_more"}; }},
        {"the free coins are collected from the popup",
         [&] {
             Tap("FreeRewardHomeButton");
             Tap("freeCoinsSlot/buttonCollect");
         },
         [] {
             // Read from the reward settings, so the expected event follows a change of the
             // amount.
             const int amount = economy::FreeRewardManager::Instance->freeRewardData.numberOfFreeCoinsToGive;
             return std::vector<std::string>{fmt::format("Free_Reward reward_type=Free_Coins_{}", amount)};
         }},
        {"the first step of the ladder is paid by a video",
         [&] {
             Tap("adSlot#0/buttonWatch");
             Tap("HouseAdCard/buttonClose");
             player.UntilGone("HouseAdCard");
         },
         [] {
             // The video is reported before the reward it pays for, and the first step of the
             // ladder counts as 0.
             return std::vector<std::string>{"Total_Ads adType=pull status=success place=daily_free_reward",
                                             "Free_Reward reward_type=Free_Ad_0"};
         }},
    });
}

TEST_F(Analytics, AStakedMatchSendsItsStartItsResultAndItsChest) {
    LogInAsANewGuest(player);
    // Reads off the events of the login and drops them, so the first moment is compared only with
    // its own.
    NewEvents();
    const std::string room = fmt::format("room_name={} game_mode=POOL DISK_1v1", Room().roomName);
    Play({
        {"a room is chosen and an invented opponent found",
         [&] {
             Tap("buttonDiscPool");
             // The list may open on another room, so it is turned back while its current id is
             // above the wanted one.
             while (core::UIManager::Instance->panelRoomSelectionView->scroller->CurrentRoom() > Room().roomId) {
                 Tap("buttonPreviousRoom");
             }
             Tap(fmt::format("buttonPlayRoom#{}", Room().roomId));
             player.WaitUntil([this] { return player.CanTap("buttonPause"); }, "the match", 60);
         },
         [&] {
             return std::vector<std::string>{"Game_Start_Attempted " + room, "Game_Mode game_mode=POOL DISK_1v1",
                                             "Game_Started " + room + " player_game_no=0 opponent_type=AI"};
         }},
        {"the match is won and its result shown",
         [&] {
             core::GameManager::Instance->ForceWin();
             player.Until("chestBox", 60);
         },
         [&] {
             // Read after the result is on screen, so the balances expected are those that the
             // finished match left in the record.
             const core::ZaridePlayerData& record = Data().zaridePlayerData;
             return std::vector<std::string>{
                 fmt::format("Game_Finished {} coin_balance={} gem_balance={} opponent_type=AI player_game_no=1 "
                             "game_result=WIN",
                             room, record.coins, record.gems)};
         }},
        {"the chest of the win's key is opened on the result screen",
         [&] {
             Tap("buttonOpenChest");
             Tap("buttonOpenWithKeys");
         },
         [] {
             // Opening one chest sends two events, a full one and a shorter one whose name carries
             // the chest's number.
             return std::vector<std::string>{
                 "Chest_Open player_game_no=1 chest_type=BRONZE chest_no=1 open_place=Gameover open_type=1KEYS "
                 "Open_Another=False",
                 "Chest_1 player_game_no=1 chest_type=BRONZE open_type=1KEYS"};
         }},
    });
}

}  // namespace
}  // namespace game::services
