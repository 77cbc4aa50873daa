#pragma once

#include "game/ai/matches/RankData.h"
#include "game/board/assist/AimAssistDataModel.h"
#include "game/challenge/luckyshot/LuckyShotRecords.h"
#include "game/core/configuration/InitialDataModel.h"
#include "game/core/configuration/RoomModel.h"
#include "game/core/configuration/TwoVTwoDataModel.h"
#include "game/economy/catalogue/PucksData.h"
#include "game/economy/catalogue/ServerStoreDeals.h"
#include "game/economy/catalogue/StrikerData.h"
#include "game/economy/chests/ChestServerData.h"
#include "game/economy/chests/KeyRewardData.h"
#include "game/economy/deals/ServerDailyDeal.h"
#include "game/economy/free/FreeRewardData.h"
#include "game/economy/offers/LimitedTimeOfferServerData.h"
#include "game/economy/premium/PremiumChestManager.h"
#include "game/services/ads/AdDataModal.h"
#include "game/services/store/Packs.h"

namespace game::core {

/// The configuration document: one record for each manager that it drives. A new record needs a field here, its line
/// in `SetServerData` and its rules in protocol/configuration; its manager starts from `BuiltInRecord`.
struct ServerData {
    /// Nothing, and a line in the log, for a document that breaks the rules.
    static std::optional<ServerData> Parse(std::string_view text);

    /// Hands each record to its manager. An absent one leaves the built-in record in place.
    void SetServerData() const;

    economy::StrikerData strikerData;
    economy::PucksData pucksData;
    economy::KeyRewardData KeyRewardData;
    economy::ChestServerData chestServerData;

    std::vector<RoomModel> roomData;
    InitialDataModel initialData;
    ai::RankData rankData;

    std::optional<board::AimAssistDataModel> aimAssistDataModel;
    TwoVTwoDataModel twoVTwoDataModel;

    std::optional<economy::ServerStoreDeals> serverStoreDeals;

    std::optional<economy::FreeRewardData> freeReward;
    std::optional<economy::PremiumChestServerData> premiumChestServerData;
    std::optional<economy::LimitedTimeOfferServerData> limitedTimeOfferServerData;
    std::optional<economy::ServerDailyDeal> serverDailyDeal;

    std::optional<services::AdDataModal> adDataModalDefault;
    std::optional<services::AdDataModal> adDataModalIndia;
    std::optional<services::StarterPack> starterPack;
    std::optional<services::NoAdsPack> noAdsPack;
    std::optional<std::vector<services::ZarideIAPData>> IAPItems;
    std::optional<std::vector<services::ContextualIAPData>> contextualIAPPack;
    std::optional<challenge::SkillShotServerData> skillShotServerData;
};
// clang-format off
BOOST_DESCRIBE_STRUCT(ServerData, (), (
    strikerData,
    pucksData,
    KeyRewardData,
    chestServerData,

    roomData,
    initialData,
    rankData,

    aimAssistDataModel,
    twoVTwoDataModel,

    serverStoreDeals,

    freeReward,
    premiumChestServerData,
    limitedTimeOfferServerData,
    serverDailyDeal,

    adDataModalDefault,
    adDataModalIndia,
    starterPack,
    noAdsPack,
    IAPItems,
    contextualIAPPack,
    skillShotServerData))
// clang-format on

}  // namespace game::core
