// One account signed in on two devices, each the real game in a process of its own, on one server or on two that share
// a database.

#include "TwoDeviceParty.h"

namespace support {
namespace {

constexpr const char* kNotice = kAnotherDeviceNotice;
/// So far apart that a device learns of the other's save only when its own is refused.
constexpr float kRarePolls = 600;

class TwoDevices : public TwoDeviceParty {
protected:
    TwoDevices() : TwoDeviceParty(kRarePolls) {}

    void SetUp() override {
        a.Do("social Asha");
        b.Do("social Asha");
        start = b.Status();
    }

    /// Transactions, and how many of them have been closed.
    std::pair<int, int> Receipts() {
        server::Sql sql(DatabaseLocation());
        return {sql.Value<int>("SELECT COUNT(*) FROM receipts").value(),
                sql.Value<int>("SELECT COUNT(*) FROM receipts WHERE is_granted = 1").value()};
    }

    /// Shows the notice within a few seconds, over what the server holds, and closes it.
    void ExpectToldAndShowing(RemotePlayer& device, const Purse& stored) {
        party.WaitUntil([&] { return device.Reads(kNotice); }, "the notice", 5);
        const MatchStatus shown = device.Status();
        EXPECT_EQ(std::pair(shown.coins, shown.gems), std::pair(stored.coins, stored.gems));
        device.Do("await-tap buttonOK");
    }

    /// The first pack of gems, paid for in the shop.
    void BuyGems(RemotePlayer& device) {
        device.Do("await-tap tabShop");
        device.Do("wait 1");
        device.Do("await-tap buttonGems");
        device.Do("wait 0.6");
        device.Do("await-tap buttonBuyPack#0");
        device.Do("await-tap buttonBuy");
    }

    /// The gems that it shows once the purchase has been granted.
    int AwaitPurchase(RemotePlayer& device) {
        party.WaitUntil([&] { return device.Reads("Purchase Success"); }, "the goods", 10);
        device.Do("await-tap buttonOK");
        return device.Status().gems;
    }

    MatchStatus start;
};

INSTANTIATE_TEST_SUITE_P(, TwoDevices, testing::Values(Servers::One, Servers::TwoOnPostgres));

TEST_P(TwoDevices, TheDeviceWithTheOlderRecordTakesUpTheNewerOneInsteadOfReplacingIt) {
    a.Do("spend 10");
    AwaitStoredCoins(start.coins - 10);
    b.Do("spend 1");
    ExpectToldAndShowing(b, {start.coins - 10, start.gems});
    EXPECT_EQ(Stored().coins, start.coins - 10);

    // From the record it took up, B saves again; now A holds the older one.
    b.Do("spend 1");
    AwaitStoredCoins(start.coins - 11);
    a.Do("spend 5");
    ExpectToldAndShowing(a, {start.coins - 11, start.gems});
    EXPECT_EQ(Stored().coins, start.coins - 11);
    EXPECT_FALSE(b.Reads(kNotice));
}

TEST_P(TwoDevices, GoodsBoughtOnEitherDeviceArriveOnceOnTheNewerRecord) {
    BuyGems(a);
    const int pack = AwaitPurchase(a) - start.gems;
    ASSERT_GT(pack, 0);
    party.WaitUntil([&] { return Stored().gems == start.gems + pack; }, "the goods on the server", 10);
    b.Do("spend 1");
    ExpectToldAndShowing(b, {start.coins, start.gems + pack});
    EXPECT_EQ(Receipts(), std::pair(1, 1));

    // B buys after A has saved, and the save that holds the goods is refused: they come again on A's record.
    a.Do("spend 10");
    AwaitStoredCoins(start.coins - 10);
    BuyGems(b);
    ExpectToldAndShowing(b, {start.coins - 10, start.gems + pack});
    EXPECT_EQ(Receipts(), std::pair(2, 1));
    EXPECT_EQ(AwaitPurchase(b), start.gems + 2 * pack);
    party.WaitUntil([&] { return Stored().gems == start.gems + 2 * pack; }, "B's goods on the server", 10);
    EXPECT_EQ(Stored().coins, start.coins - 10);
    EXPECT_EQ(Receipts(), std::pair(2, 2));
    b.Do("wait 3");
    EXPECT_EQ(b.Status().gems, start.gems + 2 * pack) << "granted once";
    EXPECT_FALSE(b.Reads("Purchase Success"));
}

// The record taken up is the whole of it, the inventory included, and a view that is open shows it.
TEST_P(TwoDevices, TheInventoryOfTheRecordTakenUpIsShownAndSavedOn) {
    const auto storedInventory = [&] {
        server::Sql sql(DatabaseLocation());
        const auto record = base::FromJson<std::map<std::string, base::RawJson>>(
            sql.Value<std::string>("SELECT attachment FROM player_data").value());
        return base::FromJson<std::string>(record.at("inventoryData").text);
    };
    b.Do("await-tap tabEquipment");
    b.Do("wait 1");
    a.Do("spend 1");
    AwaitStoredCoins(start.coins - 1);
    {
        // Meanwhile the other device has found 17 cards of the first striker.
        server::Sql sql(DatabaseLocation());
        auto record = base::FromJson<std::map<std::string, base::RawJson>>(
            sql.Value<std::string>("SELECT attachment FROM player_data").value());
        std::string inventory = storedInventory();
        const auto cards = inventory.find('$') + 1;
        inventory.replace(cards, inventory.find('$', cards) - cards, "17");
        record["inventoryData"].text = base::ToJson(inventory);
        sql.Execute("UPDATE player_data SET attachment = ?", base::ToJson(record));
    }
    ASSERT_TRUE(b.Reads("0/12"));
    b.Do("spend 1");
    party.WaitUntil([&] { return b.Reads(kNotice); }, "the notice", 5);
    // Eight of them went into its first level.
    EXPECT_TRUE(b.Reads("9/12"));
    const std::string inventory = storedInventory();
    b.Do("await-tap buttonOK");
    b.Do("spend 1");
    AwaitStoredCoins(start.coins - 2);
    EXPECT_EQ(storedInventory(), inventory);
    // What this device keeps of the inventory is the record's now, and the next start does not undo it.
    b.Do("restart");
    party.WaitUntil([&] { return b.Status().isIdleInMenu; }, "the login");
    party.TapWhenReady(b, "tabEquipment");
    b.Do("wait 1");
    EXPECT_TRUE(b.Reads("9/12"));
}

// The inventory that a device keeps of its own gives way at its next start to one that another device saved since.
TEST_P(TwoDevices, ADeviceThatStartsAgainShowsTheInventoryThatAnotherDeviceSaved) {
    {
        server::Sql sql(DatabaseLocation());
        auto record = base::FromJson<std::map<std::string, base::RawJson>>(
            sql.Value<std::string>("SELECT attachment FROM player_data").value());
        auto inventory = base::FromJson<std::string>(record.at("inventoryData").text);
        const auto cards = inventory.find('$') + 1;
        inventory.replace(cards, inventory.find('$', cards) - cards, "17");
        record["inventoryData"].text = base::ToJson(inventory);
        record["deviceId"].text = base::ToJson(std::string("another device"));
        sql.Execute("UPDATE player_data SET attachment = ?", base::ToJson(record));
    }
    b.Do("restart");
    party.WaitUntil([&] { return b.Status().isIdleInMenu; }, "the login");
    party.TapWhenReady(b, "tabEquipment");
    b.Do("wait 1");
    EXPECT_TRUE(b.Reads("9/12"));
}

}  // namespace
}  // namespace support
