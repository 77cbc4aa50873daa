// The records of the daily deals, the limited offer and the shop chests, as the configuration brings them. The input is
// one object of such records, which take the place of the shipped ones in the shipped document. Once the validator has
// passed that document, the game must read it, renew the deals within a day of any time, find the end of an offer that
// is on, and open each shop chest with no amount below zero and no item twice.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/Files.h"
#include "base/Json.h"
#include "engine/Time.h"
#include "game/core/configuration/ServerData.h"
#include "protocol/configuration/Validator.h"
#include "support/EconomyWorld.h"

namespace {

using namespace std::chrono_literals;
using Fields = std::map<std::string, base::RawJson>;

constexpr std::array<std::string_view, 3> kRecords{"serverDailyDeal", "limitedTimeOfferServerData",
                                                   "premiumChestServerData"};

std::optional<std::string> DocumentWith(std::string_view text) {
    static const Fields shipped = base::FromJson<Fields>(base::ReadAsset("data/configuration.json"));
    const auto records = base::TryFromJson<Fields>(text);
    if (!records) return std::nullopt;
    Fields document = shipped;
    for (const auto& [key, record] : *records) {
        if (std::ranges::count(kRecords, key) == 0) return std::nullopt;
        document[key] = record;
    }
    return base::ToJson(document);
}

void CheckRenewals(const game::economy::ServerDailyDeal& deal) {
    if (deal.time1.empty()) return;
    const engine::DateTime midnight{std::chrono::local_days(std::chrono::year(2026) / 6 / 15)};
    for (const std::chrono::seconds offset :
         std::initializer_list<std::chrono::seconds>{0s, 1s, 9h, 12h + 30min, 21h, 23h + 59min + 59s}) {
        const engine::DateTime time = midnight + offset;
        const auto next = deal.RenewalAfter(time);
        if (!next || *next <= time || *next - time > 24h) std::abort();
    }
}

void CheckOpenings(const game::economy::PremiumChestServerData& record) {
    using game::economy::CardsRewardData;
    static support::EconomyWorld economy;
    static auto& manager = economy.world.Root().Add<game::economy::PremiumChestManager>();
    record.SetPremiumChestServerData(manager);
    for (const auto& chest : manager.shopChests) {
        const auto rewards = chest.chestRewardGenerationData.GetRewardsData();
        for (auto reward = rewards.begin(); reward != rewards.end(); ++reward) {
            if ((*reward)->amountOfReward < 0) std::abort();
            const auto* cards = dynamic_cast<const CardsRewardData*>(reward->get());
            if (cards && std::any_of(reward + 1, rewards.end(), [&](const auto& other) {
                    const auto* same = dynamic_cast<const CardsRewardData*>(other.get());
                    return same && same->rewardType == cards->rewardType && same->cardRewardId == cards->cardRewardId;
                }))
                std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const auto document = DocumentWith({reinterpret_cast<const char*>(data), size});
    if (!document || protocol::FindConfigurationFault(*document)) return 0;
    const auto read = base::TryFromJson<game::core::ServerData>(*document);
    if (!read) std::abort();
    if (read->serverDailyDeal) CheckRenewals(*read->serverDailyDeal);
    if (const auto& offer = read->limitedTimeOfferServerData; offer && offer->isOn) {
        const auto end = engine::ParseDate(offer->offerEndTime);
        if (!end || engine::ParseDate(engine::FormatDate(*end)) != end) std::abort();
    }
    if (read->premiumChestServerData) CheckOpenings(*read->premiumChestServerData);
    return 0;
}
