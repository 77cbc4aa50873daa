#include "game/core/configuration/ServerData.h"

#include "game/ai/matches/RankCalculator.h"
#include "game/board/assist/AimAssistManager.h"
#include "game/core/configuration/RoomManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/match/GameManager.h"
#include "game/economy/catalogue/StrikerAndPucksManager.h"
#include "game/economy/chests/ChestManager.h"
#include "game/economy/free/FreeRewardManager.h"
#include "game/economy/offers/LimitedTimeOfferManager.h"
#include "game/rules/variants/BlackAndWhiteCarromGame.h"

namespace game::core {
namespace {

void SetInitialData(const InitialDataModel& initialData) {
    DataManager::Instance->initialData = initialData;
    if (!initialData.starterPacks || !initialData.limitedTimePacks) return;
    UserHandler::Instance->starterPackShowList = *initialData.starterPacks;
    UserHandler::Instance->limitedPackShowList = *initialData.limitedTimePacks;
}

}  // namespace

std::optional<ServerData> ServerData::Parse(std::string_view text) {
    try {
        if (const auto fault = Service<Backend>().FindConfigurationFault(text)) throw base::JsonError(*fault);
        return base::FromJson<ServerData>(text);
    } catch (const base::JsonError& error) {
        Log::Error("Bad configuration: {}", error.what());
        return std::nullopt;
    }
}

void ServerData::SetServerData() const {
    economy::StrikerAndPucksManager::Instance->SetCatalogue(strikerData, pucksData);

    economy::ChestManager::Instance->keyRewardData = KeyRewardData;
    economy::StrikerAndPucksManager::Instance->SetStrikerAndPuckChestData(KeyRewardData);

    RoomManager::Instance->SetRooms(roomData);
    SetInitialData(initialData);

    ai::RankCalculator::Instance->rankData = rankData;

    chestServerData.SetChestServerData(*economy::ChestManager::Instance);

    if (aimAssistDataModel && board::AimAssistManager::Instance)
        board::AimAssistManager::Instance->aimAssistData = *aimAssistDataModel;

    GameManager::Instance->blackAndWhiteCarromGame->twoVTwoTurnTime = twoVTwoDataModel.twoVTwoTurnTime;

    // TODO(services): adDataModalDefault and adDataModalIndia to AdManager's SetAdDataModel.

    if (freeReward) economy::FreeRewardManager::Instance->freeRewardData = *freeReward;

    // TODO(services): starterPack, noAdsPack, IAPItems and contextualIAPPack to IAPManager.

    if (premiumChestServerData)
        premiumChestServerData->SetPremiumChestServerData(*economy::PremiumChestManager::Instance);

    if (skillShotServerData) skillShotServerData->SetSkillShotServerData();

    if (limitedTimeOfferServerData)
        economy::LimitedTimeOfferManager::Instance->SetLimitedTimeOfferServerData(*limitedTimeOfferServerData);
    if (serverDailyDeal) DataManager::Instance->serverDailyDeal = *serverDailyDeal;

    if (serverStoreDeals) DataManager::Instance->serverStoreDeals = *serverStoreDeals;

    economy::LimitedTimeOfferManager::Instance->OnServerDataAquired();

    // TODO(services): OnZarideDataReceived of IAPManager.
}

}  // namespace game::core
