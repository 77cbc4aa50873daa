/*
 * Checks the limited-time offer record against the striker and puck records of the same document.
 * `Check` goes through one record: the end date first, then each offer's item, pack and active
 * flag, and last the rule that spans all offers. The item rules read other records through
 * `document`, so an edit to a striker, a puck or a chest can make this record fail. The static
 * `kRule` registers the check, which is skipped when the document has no such record.
 */
#include <cstdio>

#include "protocol/configuration/Catalogue.h"
#include "protocol/configuration/Validator.h"

namespace protocol {
namespace {

constexpr int kStriker = 0;
constexpr int kPuck = 1;
/// The panel has two slots.
constexpr size_t kMostOffers = 2;

/// "dd-MM-yyyy HH:mm:ss", the form in which the game reads dates.
bool IsDate(const std::string& text) {
    int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0, length = 0;
    // `%n` stores how many characters were read and is not counted among the six. Comparing it
    // with the size refuses trailing text: "01-02-2025 10:00:00Z" reads 19 characters of 20.
    if (std::sscanf(text.c_str(), "%2d-%2d-%4d %2d:%2d:%2d%n", &day, &month, &year, &hour, &minute, &second, &length) !=
            6 ||
        static_cast<size_t>(length) != text.size())
        return false;
    constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // Must come before the table lookup, since month 13 would index past the end of `kDays`.
    if (month < 1 || month > 12 || year < 1970) return false;
    // The table gives February 29 days, cut to 28 outside leap years: 29-02-2024 passes, while
    // 29-02-2023 and 29-02-2100 do not.
    const int days = month == 2 && !leap ? 28 : kDays[month - 1];
    return day >= 1 && day <= days && hour < 24 && minute < 60 && second < 60 && hour >= 0 && minute >= 0 &&
           second >= 0;
}

/// Whether the item is sold only for money. A player holds no card of it before buying, so a new one sees the offer.
bool IsPaidItem(const Field& list, int id) {
    for (const Field& item : list.Items()) {
        if (item["itemId"].Int() != id) continue;
        const auto isInShop = item.Optional("isInShop");
        // An item that lacks the flag does not count as paid.
        return isInShop && !isInShop->Bool();
    }
    return false;
}

void Check(const Field& record, const Field& document) {
    const bool isOn = record["isOn"].Bool();
    const Field end = record["offerEndTime"];
    // The date matters only while the offer is on, so a record that is switched off may keep a
    // blank one.
    if (isOn && !IsDate(end.Text())) end.Fail("expected a date as dd-MM-yyyy HH:mm:ss");
    bool anyActive = false;
    for (const Field& offer : record["offerInfos"].Items(0, kMostOffers)) {
        const int type = offer["offerType"].Int(kStriker, kPuck);
        const Field id = offer["offerId"];
        const Field list =
            type == kStriker ? document["strikerData"]["strikerInfos"] : document["pucksData"]["puckInfos"];
        id.Int(0, (type == kStriker ? StrikerCount(document) : PuckCount(document)) - 1);
        id.Require(IsPaidItem(list, id.Int()), "expected an item that is not in the shop");
        id.Require(!FindKeyTableWith(document, type == kStriker ? kStrikerCardsReward : kPuckCardsReward, id.Int()),
                   "names an item that a chest can hold");
        const Field pack = offer["offerPackId"];
        pack.Require(!pack.Text().empty(), "is empty");
        anyActive |= offer["isActive"].Bool();
    }
    record.Require(!isOn || anyActive, "expected an active offer while the offer is on");
}

const RecordRule kRule("limitedTimeOfferServerData", Presence::Optional, Check);

}  // namespace
}  // namespace protocol
