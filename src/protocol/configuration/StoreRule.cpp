#include <fmt/format.h>

#include "protocol/configuration/Catalogue.h"
#include "protocol/configuration/Validator.h"

// The packs sold in the store. Their lists fill the catalogue from fixed positions, so each must end before the next
// begins. An item sold for money comes to a player who may already hold a card of it, and then the sale gives nothing:
// so such an item is never sold for coins or gems, nor found in a chest.

namespace protocol {
namespace {

constexpr int kFirstContextualPosition = 17;
constexpr int kContextualPositions = 4;
constexpr int kMaxAmount = 10'000'000;
constexpr int kMaxPercent = 100;
constexpr int kNoStriker = -1;
constexpr double kMaxDollars = 1000;

Field FindItem(const Field& list, int itemId) {
    for (const Field& item : list.Items()) {
        if (item["itemId"].Int() == itemId) return item;
    }
    list.Fail(fmt::format("has no item {}", itemId));
}

/// Checks that a paid item is nowhere else to be had.
void RequirePaidOnly(const Field& id, const Field& item, int rewardType, const Field& document) {
    const auto isInShop = item.Optional("isInShop");
    id.Require(isInShop && !isInShop->Bool(), "names an item that is also sold in the shop");
    if (const auto chest = FindKeyTableWith(document, rewardType, id.Int())) {
        id.Fail(fmt::format("names an item that a chest can hold ({})", *chest));
    }
}

void CheckAmounts(const Field& pack) {
    pack["oldValue"].Int(0, kMaxAmount);
    pack["offer"].Int(0, kMaxPercent);
}

void CheckStarterPack(const Field& record, const Field& document) {
    const Field id = record["strikerId"];
    if (id.Int(kNoStriker, StrikerCount(document) - 1) != kNoStriker) {
        RequirePaidOnly(id, FindItem(document["strikerData"]["strikerInfos"], id.Int()), kStrikerCardsReward, document);
    }
    record["coins"].Int(0, kMaxAmount);
    record["gems"].Int(0, kMaxAmount);
    record["offer"].Int(0, kMaxPercent);
    record["isVisible"].Bool();
    record["defaultPrice"].Number(0.01, kMaxDollars);
}

void CheckNoAdsPack(const Field& record, const Field& document) {
    const Field id = record["puckId"];
    id.Int(0, PuckCount(document) - 1);
    const Field puck = FindItem(document["pucksData"]["puckInfos"], id.Int());
    // It arrives with a single card, which must be enough to play with it.
    puck["numberOfCardsRequiredToUnlockPuck"].Require(puck["numberOfCardsRequiredToUnlockPuck"].Int() == 1,
                                                      "expected 1 for the puck set of the remove-ads pack");
    RequirePaidOnly(id, puck, kPuckCardsReward, document);
}

void CheckStorePacks(const Field& record, const Field& /*document*/) {
    for (const Field& pack : record.Items(0, kFirstContextualPosition)) {
        pack["value"].Int(0, kMaxAmount);
        CheckAmounts(pack);
    }
}

void CheckContextualPacks(const Field& record, const Field& /*document*/) {
    for (const Field& pack : record.Items(0, kContextualPositions)) {
        // Coins or gems: the offer of a pack stands in for one of those.
        if (const auto currency = pack.Optional("currencyType")) currency->Int(0, 1);
        pack["value"].Int(1, kMaxAmount);
        CheckAmounts(pack);
    }
}

const RecordRule kStarterPack("starterPack", Presence::Optional, CheckStarterPack);
const RecordRule kNoAdsPack("noAdsPack", Presence::Optional, CheckNoAdsPack);
const RecordRule kStorePacks("IAPItems", Presence::Optional, CheckStorePacks);
const RecordRule kContextualPacks("contextualIAPPack", Presence::Optional, CheckContextualPacks);

}  // namespace
}  // namespace protocol
