/*
 * Draws the set of deals, turns it into text and back, and refills it when an item is sold or can
 * no longer be rewarded. The catalogue's rewardable items are the source of new deals, and refills
 * leave out what is still on show, so an item is not dealt twice. Prices come from the current
 * inventory and decide both the display order and which deal gets the larger limit at the draw.
 */
#include "game/economy/deals/DealsOfTheDay.h"

#include "base/Strings.h"
#include "game/economy/catalogue/StrikerAndPucksManager.h"

namespace game::economy {
namespace {

// GenerateString and Parse share these four marks. Changing one makes text that is already stored
// unreadable to Parse.
constexpr char kPartSeparator = '=';
constexpr char kDealSeparator = '$';
constexpr char kIdSeparator = '@';
constexpr char kLimitSeparator = '*';
/// The cheapest deal may sell this many cards.
constexpr int kFirstLimit = 100;
constexpr int kLimitStep = 5;

// Below the cap the limit is rounded down to a multiple of kLimitStep: 37 remaining under a cap of
// 50 gives 35, 62 gives 50, and 4 gives 0.
int LimitOf(int remaining, int most) {
    return remaining >= most ? most : remaining / kLimitStep * kLimitStep;
}

// A puck is sold as one whole unlock, so its limit stays 0 whatever is passed in.
Deal MakeDeal(const RewardableItem& item, int limit) {
    const bool isStriker = item.rewardType == core::RewardType::STRIKER_CARDS;
    return {item.rewardType, item.rewardId, 0, isStriker ? limit : 0};
}

/// What may be rewarded now and is not on show already.
std::vector<RewardableItem> PoolBeside(const std::vector<Deal>& deals) {
    std::vector<RewardableItem> pool = StrikerAndPucksManager::Instance->GetRewardableItems();
    // Type and id are compared together, so a deal for striker 3 does not keep puck 3 out of the
    // pool.
    std::erase_if(pool, [&](const RewardableItem& item) {
        return std::ranges::any_of(deals, [&](const Deal& deal) { return deal.IsFor(item); });
    });
    return pool;
}

// The list must not be empty. The upper bound of the range has to be exclusive, since begin() +
// size() is no element. The item is copied first because erasing invalidates the iterator.
RewardableItem TakeAny(std::vector<RewardableItem>& items) {
    const auto chosen = items.begin() + Random::Range(0, static_cast<int>(items.size()));
    const RewardableItem item = *chosen;
    items.erase(chosen);
    return item;
}

/// One of the locked items when `lockedFirst` and there is one, else one of the others, else a locked one.
RewardableItem TakeFrom(std::vector<RewardableItem>& pool, bool lockedFirst) {
    std::vector<RewardableItem> preferred;
    std::vector<RewardableItem> others;
    for (const RewardableItem& item : pool) (item.isLocked == lockedFirst ? preferred : others).push_back(item);
    // The pool must hold at least one item, or both lists are empty here.
    const RewardableItem item = TakeAny(preferred.empty() ? others : preferred);
    // TakeAny shortened just the temporary list, so the item must also leave the caller's pool, or
    // the next draw could pick it again.
    std::erase_if(pool, [&](const RewardableItem& left) {
        return left.rewardType == item.rewardType && left.rewardId == item.rewardId;
    });
    return item;
}

template <class Number>
std::optional<Number> ParseCount(std::string_view text) {
    const auto number = base::ParseNumber<Number>(text);
    if (!number || *number < 0) return std::nullopt;
    return number;
}

}  // namespace

// Works in two passes: the deals are first made with a limit of 0, and the limits follow once the
// cheapest is known. That order is possible because Price does not read the limit.
DealsOfTheDay DealsOfTheDay::Draw(DateTime now) {
    DealsOfTheDay drawn;
    drawn.lastDealTime = now;
    std::vector<RewardableItem> pool = StrikerAndPucksManager::Instance->GetRewardableItems();
    const auto remainingOf = [&pool](const Deal& deal) {
        const auto item = std::ranges::find_if(pool, [&](const RewardableItem& left) { return deal.IsFor(left); });
        return item == pool.end() ? 0 : item->remainingCardsForMax;
    };
    std::vector<std::pair<Deal, int>> deals;
    // With three items or fewer there is nothing to choose, so the whole pool goes on show in its
    // own order.
    if (pool.size() <= kDailyDealsToGenerate) {
        for (const RewardableItem& item : pool) deals.emplace_back(MakeDeal(item, 0), item.remainingCardsForMax);
    } else {
        // The draw uses up a copy, because remainingOf still has to find the drawn items in the
        // full pool.
        std::vector<RewardableItem> left = pool;
        // Two owned strikers to level up, then something new.
        for (size_t draw = 0; draw < kDailyDealsToGenerate; ++draw) {
            const RewardableItem item = TakeFrom(left, draw >= 2);
            deals.emplace_back(MakeDeal(item, 0), item.remainingCardsForMax);
        }
    }
    for (const auto& [deal, remaining] : deals) drawn.deals.push_back(deal);
    // The cheapest deal may sell more cards than the others.
    const std::vector<Deal> arranged = drawn.Arranged();
    for (Deal& deal : drawn.deals) {
        if (!deal.IsStriker()) continue;
        // The comparison covers the limit too. It holds because the arranged copies have a limit
        // of 0 and this deal's own is set afterwards. When a puck is the cheapest, no striker gets
        // the larger limit.
        const bool isFirst = deal == arranged.front();
        deal.maxPurchaseCard = LimitOf(remainingOf(deal), isFirst ? kFirstLimit : Deal::kUsualLimit);
    }
    return drawn;
}

// All or nothing: one malformed striker entry, puck id or date discards the whole text. Striker
// deals are restored ahead of puck deals, whatever their order was before storing.
std::optional<DealsOfTheDay> DealsOfTheDay::Parse(std::string_view text) {
    const std::vector<std::string> parts = base::Split(text, kPartSeparator);
    if (parts.size() != 3) return std::nullopt;
    DealsOfTheDay stored;
    // An empty part stands for no deals of that kind and must not be read as one blank entry.
    const auto entries = [](const std::string& part) {
        return part.empty() ? std::vector<std::string>() : base::Split(part, kDealSeparator);
    };
    for (const std::string& entry : entries(parts[0])) {
        const std::vector<std::string> idAndRest = base::Split(entry, kIdSeparator);
        if (idAndRest.size() != 2) return std::nullopt;
        const std::vector<std::string> counts = base::Split(idAndRest[1], kLimitSeparator);
        if (counts.size() != 2) return std::nullopt;
        const auto id = ParseCount<int>(idAndRest[0]);
        const auto bought = ParseCount<int>(counts[0]);
        const auto limit = ParseCount<int>(counts[1]);
        if (!id || !bought || !limit) return std::nullopt;
        stored.deals.push_back({core::RewardType::STRIKER_CARDS, *id, *bought, *limit});
    }
    for (const std::string& entry : entries(parts[1])) {
        // Just the id is used; the number behind the separator is ignored, and both counts of a
        // puck deal stay 0.
        const auto id = ParseCount<int>(base::Split(entry, kIdSeparator).front());
        if (!id) return std::nullopt;
        stored.deals.push_back({core::RewardType::PUCK_CARDS, *id});
    }
    const auto time = ParseDate(parts[2]);
    if (!time) return std::nullopt;
    stored.lastDealTime = *time;
    return stored;
}

std::string DealsOfTheDay::GenerateString() const {
    std::string strikers;
    std::string pucks;
    for (const Deal& deal : deals) {
        std::string& part = deal.IsStriker() ? strikers : pucks;
        // The separator goes in front of later entries, so a part neither begins nor ends with
        // one.
        if (!part.empty()) part += kDealSeparator;
        part += deal.IsStriker() ? fmt::format("{}{}{}{}{}", deal.itemId, kIdSeparator, deal.totalPurchasedCard,
                                               kLimitSeparator, deal.maxPurchaseCard)
                                 : fmt::format("{}{}0", deal.itemId, kIdSeparator);
    }
    return fmt::format("{}{}{}{}{}", strikers, kPartSeparator, pucks, kPartSeparator, FormatDate(lastDealTime));
}

// Sorts the deals into kept and stale before choosing replacements, so the pool also leaves out
// kept deals that come later in the list. Positions are preserved: if B in A, B, C is stale, the
// result is A, X, C, or A, C when the pool is empty. Kept deals retain their bought counts.
void DealsOfTheDay::ReplaceStaleDeals() {
    const std::vector<RewardableItem> rewardable = StrikerAndPucksManager::Instance->GetRewardableItems();
    const auto isStale = [&](const Deal& deal) {
        return std::ranges::none_of(rewardable, [&](const RewardableItem& item) { return deal.IsFor(item); });
    };
    std::vector<Deal> kept;
    std::vector<size_t> stale;
    for (size_t index = 0; index < deals.size(); ++index) {
        // A second deal for the same item would be one too many.
        const bool isRepeat = std::ranges::any_of(kept, [&](const Deal& deal) {
            return deal.rewardType == deals[index].rewardType && deal.itemId == deals[index].itemId;
        });
        if (isStale(deals[index]) || isRepeat) {
            stale.push_back(index);
        } else {
            kept.push_back(deals[index]);
        }
    }
    std::vector<RewardableItem> pool = PoolBeside(kept);
    std::vector<Deal> replaced;
    for (size_t index = 0; index < deals.size(); ++index) {
        if (std::ranges::count(stale, index) == 0) {
            replaced.push_back(deals[index]);
        } else if (!pool.empty()) {
            // TakeAny removes its choice from the pool, so two replacements cannot be the same
            // item.
            replaced.push_back(MakeDeal(TakeAny(pool), Deal::kUsualLimit));
        }
    }
    deals = std::move(replaced);
}

std::optional<Deal> DealsOfTheDay::ReplaceSoldDeal(const Deal& sold) {
    // Matches by type and id rather than by ==, so a caller's copy with different counts still
    // finds its deal.
    std::erase_if(deals,
                  [&](const Deal& deal) { return deal.rewardType == sold.rewardType && deal.itemId == sold.itemId; });
    // Still full after the removal means that no place became free, so there is no successor.
    if (deals.size() >= kDailyDealsToGenerate) return std::nullopt;
    std::vector<RewardableItem> pool = PoolBeside(deals);
    if (pool.empty()) return std::nullopt;
    const RewardableItem item = TakeFrom(pool, true);
    // The successor goes to the end, not to the sold deal's position. The result is a copy of it.
    deals.push_back(MakeDeal(item, LimitOf(item.remainingCardsForMax, Deal::kUsualLimit)));
    return deals.back();
}

// The pointer leads into `deals` and is invalid once that list is replaced or shortened.
Deal* DealsOfTheDay::FindStriker(int strikerId) {
    const auto deal =
        std::ranges::find_if(deals, [&](const Deal& each) { return each.IsStriker() && each.itemId == strikerId; });
    return deal == deals.end() ? nullptr : &*deal;
}

std::vector<Deal> DealsOfTheDay::Arranged() const {
    std::vector<Deal> arranged = deals;
    // Equal prices keep their order in `deals`, so cards do not swap places between redraws.
    std::ranges::stable_sort(arranged, {}, &Deal::Price);
    return arranged;
}

}  // namespace game::economy
