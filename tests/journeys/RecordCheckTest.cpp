/*
 * Damages a returning guest's progress on purpose, in the live record, the stored inventory and
 * the profile folder, and expects the check to name what was damaged. The test on fresh progress
 * gives the baseline, since findings there would make the other results worthless.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "app/Application.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "player/MenuPlay.h"
#include "player/Player.h"
#include "player/RecordCheck.h"

namespace {

using namespace game;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// The soak relies on this check to notice lost or damaged progress, so it must see each kind of damage.
class RecordCheck : public testing::Test {
protected:
    RecordCheck() { support::EnterAsReturningGuest(player); }

    std::vector<std::string> Check() { return support::FindBadRecords(player, player.App().profileFolder, true); }

    support::Player player;
};

TEST_F(RecordCheck, FindsNothingWrongWithFreshProgress) {
    EXPECT_THAT(Check(), IsEmpty());
}

TEST_F(RecordCheck, FindsANegativeBalanceInPlayAndOnTheServer) {
    const int coins = core::DataManager::Instance->zaridePlayerData.coins;
    // Taking one coin more than the guest owns lands on -1 whatever the start: 500 coins change by
    // -501.
    core::UserHandler::Instance->UpdateCoinsAndGemsData(-coins - 1, 0, true);
    // The second finding needs the save to have reached the server.
    player.Wait(1);
    EXPECT_THAT(Check(), AllOf(Contains(HasSubstr("the record in play: -1 coins")),
                               Contains(HasSubstr("the saved record: -1 coins"))));
}

TEST_F(RecordCheck, FindsAnInventoryOrFileThatDoesNotRead) {
    core::DataManager::Instance->InventoryString = "3$x@";
    // The temporary stream closes with this statement, so the unfinished JSON is on disk before
    // the check reads the folder.
    std::ofstream(player.App().profileFolder + "/cut-short.json") << R"({"coins": 1)";
    EXPECT_THAT(Check(), AllOf(Contains(HasSubstr("the stored inventory does not read")),
                               Contains(HasSubstr("cut-short.json"))));
}

}  // namespace
