/*
 * Turns the text of a configuration document into records and distributes them to the managers
 * that use them. Parsing checks the document's rules first and yields nothing on a fault, so
 * distribution starts only from a complete record. Distribution writes straight into the managers'
 * instances; optional records, and some managers that may not exist, are tested first. The two
 * notifications at the end come after the data they announce.
 */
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
#include "game/services/ads/AdManager.h"
#include "game/services/store/IAPManager.h"

namespace game::core {
namespace {

void SetInitialData(const InitialDataModel& initialData) {
    DataManager::Instance->initialData = initialData;
    // The two show lists are replaced together or not at all: if either is absent, UserHandler
    // keeps both of its lists. The record itself has been stored by then in either case.
    if (!initialData.starterPacks || !initialData.limitedTimePacks) return;
    UserHandler::Instance->starterPackShowList = *initialData.starterPacks;
    UserHandler::Instance->limitedPackShowList = *initialData.limitedTimePacks;
}

}  // namespace

std::optional<ServerData> ServerData::Parse(std::string_view text) {
    try {
        // A broken rule is thrown as a JsonError so that it takes the same path as a conversion
        // failure: one log line and an empty result. Exceptions of other types pass through to the
        // caller.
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
    // The same key rewards go to two managers, so both calls must stay together or the chests and
    // the catalogue would work from different data.
    economy::StrikerAndPucksManager::Instance->SetStrikerAndPuckChestData(KeyRewardData);

    // Replaces the list but not the records already handed out: a match that holds its tier by
    // shared pointer keeps the old values.
    RoomManager::Instance->SetRooms(roomData);
    SetInitialData(initialData);

    ai::RankCalculator::Instance->rankData = rankData;

    chestServerData.SetChestServerData(*economy::ChestManager::Instance);

    // Skipped without a trace when no AimAssistManager exists at this moment; the record is not
    // kept for later.
    if (aimAssistDataModel && board::AimAssistManager::Instance)
        board::AimAssistManager::Instance->aimAssistData = *aimAssistDataModel;

    // This record is not optional, so its turn time is written on every call.
    GameManager::Instance->blackAndWhiteCarromGame->twoVTwoTurnTime = twoVTwoDataModel.twoVTwoTurnTime;

    // Both records are needed, since they are passed on in one call. With only one present the ad
    // manager keeps what it has.
    if (services::AdManager::Instance && adDataModalDefault && adDataModalIndia) {
        services::AdManager::Instance->SetAdDataModel(*adDataModalDefault, *adDataModalIndia);
    }

    if (freeReward) economy::FreeRewardManager::Instance->freeRewardData = *freeReward;

    // The packs are tested one by one, so a document may replace some of them and leave the others
    // as they are.
    if (services::IAPManager* store = services::IAPManager::Instance) {
        if (starterPack) store->starterPack = *starterPack;
        if (noAdsPack) store->noAdsPack = *noAdsPack;
        if (IAPItems) store->IAPItems = *IAPItems;
        if (contextualIAPPack) store->contextualIAPPack = *contextualIAPPack;
    }

    if (premiumChestServerData)
        premiumChestServerData->SetPremiumChestServerData(*economy::PremiumChestManager::Instance);

    if (skillShotServerData) skillShotServerData->SetSkillShotServerData();

    if (limitedTimeOfferServerData)
        economy::LimitedTimeOfferManager::Instance->SetLimitedTimeOfferServerData(*limitedTimeOfferServerData);
    if (serverDailyDeal) DataManager::Instance->serverDailyDeal = *serverDailyDeal;

    if (serverStoreDeals) DataManager::Instance->serverStoreDeals = *serverStoreDeals;

    // Must stay below the assignments of the initial data, the limited offer and the deals, so
    // that the offer manager reacts to the new values and not to the previous ones.
    economy::LimitedTimeOfferManager::Instance->OnServerDataAquired();

    // Comes after the packs have been stored above, so the store sees the new ones.
    if (services::IAPManager::Instance) services::IAPManager::Instance->OnZarideDataReceived();
}

}  // namespace game::core
