/*
 * Carries a purchase from the tap on a product to the goods in the player's record. OnItemPurchase
 * notes the product and asks the purchaser; the store's answer comes back through
 * OnPurchaseSuccess or OnPurchaseCancel. A new purchase goes to the delivery, and GrantPurchase
 * hands out the goods for a redeemed receipt; a restored one waits for the sign-in and gives back
 * only lasting goods. The steps share currentIndex and receipt, which must be set just before
 * OnPurchaseComplete runs. SendReports then tells analytics and the server, with the kept receipt
 * as its memory.
 */
#include "game/services/store/IAPManager.h"

#include "game/challenge/luckyshot/ChallengeUIManager.h"
#include "game/challenge/luckyshot/LuckyShotView.h"
#include "game/challenge/luckyshot/SkillShotManager.h"
#include "game/core/EventManager.h"
#include "game/core/Utility.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/views/CommonUIManager.h"
#include "game/core/views/PopupManager.h"
#include "game/core/views/ProcessView.h"
#include "game/core/views/UIManager.h"
#include "game/economy/catalogue/StrikerAndPucksManager.h"
#include "game/economy/inventory/InventoryDataConverter.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/offers/LimitedTimeOfferManager.h"
#include "game/economy/premium/PremiumChestManager.h"
#include "game/screens/menu/MainView.h"
#include "game/services/backend/APIManager.h"
#include "game/services/backend/VavaduZozududManager.h"
#include "game/services/store/PurchaseDelivery.h"
#include "game/services/store/Purchaser.h"
#include "game/services/telemetry/AppsFlyerManager.h"
#include "game/services/telemetry/FlurryManager.h"
#include "game/shop/offers/ContextualOfferPopUp.h"
#include "game/shop/packs/EquipmentRewardView.h"
#include "game/shop/tab/ShopView.h"

namespace game::services {
namespace {

using core::CurrencyType;
using core::DataManager;

/// The products as the store lists them, in the order whose positions the callers name.
struct ProductCatalogue {
    // Positions matter: OnZarideDataReceived overwrites values by index, with the contextual packs
    // and the chests starting at fixed places. Inserting a product in the middle shifts all that
    // follow.
    std::vector<ProductData> products;
    std::vector<ZarideIAPData> chestIAPItems;
};
// Boost.Describe sees only the members listed here, so a new field has to be added to this list
// too.
BOOST_DESCRIBE_STRUCT(ProductCatalogue, (), (products, chestIAPItems))

constexpr int kEquipmentTab = 1;

core::ZaridePlayerData& Record() {
    return DataManager::Instance->zaridePlayerData;
}

void ShowBusy() {
    if (core::CommonUIManager::Instance) core::CommonUIManager::Instance->processView->ShowView();
}

void HideBusy() {
    if (core::CommonUIManager::Instance) core::CommonUIManager::Instance->processView->HideView();
}

void ShowPackPurchased(Action onOK = {}) {
    core::ShowMessage("Purchase Success", "Pack Purchased Successfully", std::move(onOK));
}

void RefreshSpecialPacks() {
    if (const shop::ShopView* shop = shop::ShopView::OfMenu()) shop->InitSpecialPacks();
}

/// The price in the form the payment relay reads.
std::string PriceText(float dollars) {
    // Gives the shortest digits that read back as the same float, so 4.99f becomes "4.99" and not
    // a long tail of decimals.
    return fmt::format("{}", dollars);
}

// Fits any item with an isNewCard mark: GivePuck passes a puck, OnStartPackPurchaseSuccess a
// striker.
template <class Info>
void AnnounceNewItem(std::shared_ptr<Info> item) {
    screens::MainView::SetPanelPrompt(kEquipmentTab);
    item->isNewCard = true;
    economy::InventoryDataConverter::Instance->SetInventoryData();
}

/// The shop chest sold under the product id, with rewards drawn now.
void OpenShopChest(const std::string& productId) {
    const economy::PremiumChestManager* chests = economy::PremiumChestManager::Instance;
    const economy::BaseShopChest* chest = chests ? chests->FindChest(productId) : nullptr;
    // Reached when there is no chest manager as well as when the id is unknown; nothing is opened
    // in either case.
    if (!chest) return Log::Error("No shop chest is sold as {}", productId);
    chests->OnPurchaseChestIAP(productId, chest->chestRewardGenerationData.GetRewardsData());
}

/// The shots are saved by the challenge; in its scene they start at the OK, and elsewhere wait for the next visit.
void GrantPlatinumShots() {
    challenge::ChallengeUIManager* scene = challenge::ChallengeUIManager::Instance;
    Action onOK;
    if (scene)
        onOK = [] {
            // The scene is looked up again at the OK rather than captured, since the player may
            // have left it while the message was open.
            if (challenge::ChallengeUIManager::Instance) {
                challenge::ChallengeUIManager::Instance->panelLuckyShotView->OnPlayPlatinumShots();
            }
        };
    core::ShowMessage("Purchase Success", "Platinum shots purchased Successfully", onOK);
    if (scene) scene->panelLuckyShotView->platinumShotPopUp->HidePopUp();
    if (challenge::SkillShotManager::Instance) challenge::SkillShotManager::Instance->OnBuyPlatinumShotsNow();
}

/// A new puck set with one card; false when any card of it is owned, or the catalogue lacks it.
bool GivePuck(int puckId) {
    economy::InventoryManager& inventory = *economy::InventoryManager::Instance;
    // Makes a repeated grant or restore harmless: an owned set gets no second card and is not
    // announced as new.
    if (inventory.FindPuck(puckId)) return false;
    if (!economy::StrikerAndPucksManager::Instance->pucksData.FindPuck(puckId)) {
        Log::Error("A pack names puck set {}, which the catalogue lacks", puckId);
        return false;
    }
    // Comes after both checks because it adds the set if it is missing, so an id unknown to the
    // catalogue never gets into the inventory from here.
    const auto puck = inventory.FindOrAddPuck(puckId);
    puck->AddCards(1);
    inventory.SortPuckInfos();
    AnnounceNewItem(puck);
    core::EventManager::RaiseOnPucksPanelUpdate();
    core::EventManager::RaiseOnHomePanelUpdate();
    return true;
}

}  // namespace

IAPManager::IAPManager(GameObject& object) : Component(object) {
    // The catalogue is loaded before the two helpers are created, so the products are in place
    // when they receive this manager.
    ProductCatalogue catalogue = core::Utility::LoadSettings<ProductCatalogue>("products");
    products = std::move(catalogue.products);
    chestIAPItems = std::move(catalogue.chestIAPItems);
    purchaser = &gameObject.Add<Purchaser>(*this);
    delivery = &gameObject.Add<PurchaseDelivery>(*this);
}

void IAPManager::OnEnable() {
    OnPurchaseSuccess.Add(this, &IAPManager::OnStoreSuccess);
    OnPurchaseCancel.Add(this, &IAPManager::OnStoreCancel);
}

void IAPManager::OnDisable() {
    OnPurchaseSuccess.Remove(this, &IAPManager::OnStoreSuccess);
    OnPurchaseCancel.Remove(this, &IAPManager::OnStoreCancel);
}

void IAPManager::OnItemPurchase(int index) {
    // Sends the store's coming answer down the delivery path, even if an earlier restore had set
    // the flag.
    isRestore = false;
    if (index < 0 || index >= std::ssize(products)) {
        Log::Error("No product at {}", index);
        return;
    }
    // Set before the store is asked, because a cancelled purchase is logged under the product at
    // this position.
    currentIndex = index;
    ShowBusy();
    PurchaseItem(products[index].productId);
}

void IAPManager::OnItemPurchase(const std::string& productID) {
    const auto found = std::ranges::find(products, productID, &ProductData::productId);
    if (found == products.end()) {
        Log::Error("No product {} in the catalogue", productID);
        return;
    }
    OnItemPurchase(static_cast<int>(found - products.begin()));
}

void IAPManager::PurchaseItem(const std::string& productId) {
    purchaser->BuyProductID(productId);
}

void IAPManager::RestorePurchase() {
    // Stays set until the next OnItemPurchase, so each store success up to then is treated as a
    // restored one.
    isRestore = true;
    purchaser->RestorePurchases();
}

void IAPManager::OnRestorePurchase() {
    ShowBusy();
    RestorePurchase();
}

void IAPManager::OnLoginComplete() {
    delivery->DeliverKept();
}

// Points into the products list, so the result holds only while that list keeps its elements in
// place. Null when nothing matches.
const ProductData* IAPManager::GetProductData(std::string_view productId) const {
    const auto found = std::ranges::find(products, productId, &ProductData::productId);
    return found == products.end() ? nullptr : &*found;
}

const ProductData* IAPManager::GetProductData(ProductType productType) const {
    const auto found = std::ranges::find(products, productType, &ProductData::productType);
    return found == products.end() ? nullptr : &*found;
}

// Compares ids and not addresses, so a copy of a product works too. An unlisted product gives 0,
// the same as the first one; callers here look the id up with GetProductData beforehand.
int IAPManager::GetIndex(const ProductData& product) const {
    for (int index = std::ssize(products) - 1; index >= 0; --index) {
        if (products[index].productId == product.productId) return index;
    }
    return 0;
}

// Finds the smallest pack that covers what the player lacks. Needing 500 coins with 350 in hand
// leaves 150, so of packs worth 100, 200 and 1000 the one with 200 is chosen. If the balance
// already suffices, the shortfall is zero or less and the smallest pack comes back.
const ProductData& IAPManager::GetAppropriateContextualOffer(int requiredCurrency, CurrencyType currencyType) const {
    const int balance = currencyType == CurrencyType::GEMS ? Record().gems : Record().coins;
    std::vector<const ProductData*> candidates;
    for (const ProductData& product : products) {
        if (product.currencyType == currencyType) candidates.push_back(&product);
    }
    std::ranges::stable_sort(candidates, std::less{}, &ProductData::value);
    for (const ProductData* candidate : candidates) {
        if (candidate->value >= requiredCurrency - balance) return *candidate;
    }
    // No pack is large enough, or none has this currency. The catalogue must list these two
    // products, since the result is dereferenced unchecked.
    const ProductType largest =
        currencyType == CurrencyType::GEMS ? ProductType::Carrom_Gems6 : ProductType::Carrom_Coins6;
    return *GetProductData(largest);
}

void IAPManager::OnZarideDataReceived() {
    // Lays a list of values over the products from position `first` on, and stops at the end of
    // the shorter one. Three values from position 10 in a catalogue of 12 change products 10 and
    // 11, and the third is dropped.
    const auto apply = [this](const auto& values, size_t first, auto&& copy) {
        for (size_t k = 0; k < values.size() && first + k < products.size(); ++k) copy(products[first + k], values[k]);
    };
    // Ids, product types and default prices stay as the catalogue has them; only the offer and the
    // amounts change.
    const auto copyValues = [](ProductData& product, const auto& remote) {
        product.offer = remote.offer;
        product.oldValue = remote.oldValue;
        product.value = remote.value;
    };
    apply(IAPItems, 0, copyValues);
    // Contextual packs can also switch currency, which decides whether
    // GetAppropriateContextualOffer considers them and what a purchase grants.
    apply(contextualIAPPack, CONTEXTUAL_IAP_START_INDEX, [&](ProductData& product, const ContextualIAPData& remote) {
        product.currencyType = remote.currencyType;
        copyValues(product, remote);
    });
    apply(chestIAPItems, CHEST_IAP_START_INDEX, copyValues);
    core::EventManager::RaiseOnIapDataFetchedFromVavaduzozudud();
}

void IAPManager::OnStoreCancel() {
    LogEvent_ShopCurrency(false);
    HideBusy();
}

void IAPManager::OnStoreSuccess(const std::string& storeReceipt, const ProductData* product) {
    if (!product) {
        // The store sells only what the catalogue lists, so this is a store in a muddle; nothing can be granted.
        Log::Error("The store sold a product that the catalogue lacks");
        HideBusy();
        return;
    }
    if (isRestore) {
        receipt = storeReceipt;
        // The id is passed, not the pointer, as the coroutine may wait long after this call has
        // returned.
        StartCoroutine(RestoreWhenSignedIn(product->productId));
        return;
    }
    delivery->Deliver(storeReceipt, product->productId);
}

Routine IAPManager::RestoreWhenSignedIn(std::string productId) {
    co_await Until([] { return !DataManager::Instance->playerData._id.empty(); });
    if (const ProductData* product = GetProductData(productId)) {
        // Set only after the wait, right before its use, so that a purchase begun in the meantime
        // cannot redirect the restore.
        currentIndex = GetIndex(*product);
        OnRestoreComplete();
    }
}

// Receipt and position are set together here, as OnPurchaseComplete takes both from the members.
// An unknown id grants nothing and leaves both as they were.
void IAPManager::GrantPurchase(const std::string& redeemed, const std::string& productId) {
    const ProductData* product = GetProductData(productId);
    if (!product) {
        Log::Error("No product {} to grant", productId);
        HideBusy();
        return;
    }
    receipt = redeemed;
    currentIndex = GetIndex(*product);
    OnPurchaseComplete();
}

void IAPManager::OnPurchaseRefused(const std::string& productId) {
    HideBusy();
    // Makes the failure event below name the refused product and not the one last tapped.
    if (const ProductData* product = GetProductData(productId)) currentIndex = GetIndex(*product);
    LogEvent_ShopCurrency(false);
    core::ShowMessage("Server Error", "Something went wrong");
}

// Not a failure: the purchase is granted, and counted a success, once the server has it.
void IAPManager::OnPurchaseKept() const {
    HideBusy();
    core::ShowMessage("Purchase Kept",
                      "The server cannot be reached just now. Your purchase is safe and will arrive as soon as the "
                      "connection is back.");
}

void IAPManager::OnPurchaseComplete() {
    HideBusy();
    core::UserHandler& user = *core::UserHandler::Instance;
    Record().isPaidUser = true;
    // A copy, so the starter pack's change to the price in the catalogue does not reach it. `at`
    // throws on a position outside the list.
    const ProductData product = products.at(currentIndex);
    switch (product.currencyType) {
        case CurrencyType::COIN:
            ShowPackPurchased();
            // The receipt is noted as granted before the balance changes, and the other cases keep
            // this order too: the note comes before the call that updates or saves the record.
            delivery->NoteGranted(receipt);
            user.UpdateCoinsAndGemsData(product.value, 0, true);
            break;
        case CurrencyType::GEMS:
            ShowPackPurchased();
            delivery->NoteGranted(receipt);
            user.UpdateCoinsAndGemsData(0, product.value, true);
            break;
        case CurrencyType::SPECIAL:
            switch (product.productType) {
                case ProductType::Remove_Ads:
                    ShowPackPurchased();
                    LogEvent_RemoveAds();
                    Record().iapPacks.isRemoveAdPurchased = true;
                    OnRemoveAdsPurchaseComplete();
                    delivery->NoteGranted(receipt);
                    user.UpdateCoinsAndGemsData(0, 0, true);
                    break;
                case ProductType::Starter_Pack:
                    ShowPackPurchased();
                    Record().iapPacks.isStarterPackPurchased = true;
                    // Puts the pack's own price into the catalogue entry, where later readers of
                    // the product find it. The coins, gems and striker also come from starterPack
                    // and not from the product's value.
                    products[currentIndex].defaultPrice = starterPack.defaultPrice;
                    OnStartPackPurchaseSuccess(starterPack.strikerId);
                    delivery->NoteGranted(receipt);
                    user.UpdateCoinsAndGemsData(starterPack.coins, starterPack.gems, true);
                    break;
                case ProductType::Limited_Time:
                    if (economy::LimitedTimeOfferManager::Instance) {
                        // False marks a new purchase; OnRestoreComplete passes true for the same
                        // offer.
                        economy::LimitedTimeOfferManager::Instance->OnOfferPurchaseSuccessful(product.productId, false);
                    }
                    delivery->NoteGranted(receipt);
                    user.UpdateCoinsAndGemsData(0, 0, true);
                    break;
                case ProductType::Skill_Shot01:
                    delivery->NoteGranted(receipt);
                    GrantPlatinumShots();
                    break;
                case ProductType::Premium_Chest:
                    // Nothing is granted before the OK, and a run that ends first leaves the chest to the next login.
                    ShowPackPurchased(Guard([this, paid = receipt, id = product.productId] {
                        delivery->NoteGranted(paid);
                        OpenShopChest(id);
                        // This case has no balance update, so the chest's contents are saved here.
                        core::UserHandler::Instance->SaveZarideData();
                    }));
                    break;
                default: break;
            }
            // Follows the switch, so the shop redraws its special packs with the purchase flags
            // already set.
            RefreshSpecialPacks();
            break;
    }

    SendReports(receipt, product.productId);
    LogEvent_ShopCurrency(true);
}

// Each report goes out once for each payment, also when its goods are granted again after a run that ended before
// their save: the kept receipt notes which have gone. The events are written at the grant, in the frame that notes
// them. The two requests wait until a save holds the goods, so that a run which ends between the grant and the save
// has sent neither, and the grant after the next login sends them; each counts as sent once the server has taken it,
// and one that never reached the server, or that it turned away for now or failed on, goes again at the next login.
void IAPManager::SendReports(const std::string& paid, const std::string& productId) {
    const std::optional<KeptReceipt> kept = delivery->Find(paid);
    const ProductData* listed = GetProductData(productId);
    // Without a kept receipt there is nowhere to note what has been sent, so nothing goes out.
    if (!kept || !listed) return;
    if (isTest) {
        // A test build sends nothing but marks all three reports as sent, so that they do not
        // remain open on the receipt.
        for (bool KeptReceipt::*report : {&KeptReceipt::isLogged, &KeptReceipt::isRelayed, &KeptReceipt::isReported})
            delivery->NoteSent(paid, report);
        return;
    }
    ProductData product = products.at(GetIndex(*listed));
    // The starter pack sells at its own price, whatever the catalogue says.
    if (product.productType == ProductType::Starter_Pack) product.defaultPrice = starterPack.defaultPrice;
    if (!kept->isLogged) {
        const std::string orderId = PurchaseDelivery::TransactionIdOf(paid);
        FlurryManager::LogEvent(base::EnumName(product.productType));
        FlurryManager::LogIAPEvent(product, orderId);
        AppsFlyerManager::LogIAPEvent(product, orderId);
        delivery->NoteSent(paid, &KeptReceipt::isLogged);
    }
    // The requests name the signed-in account, so those of an account that has signed out wait for its next login.
    if (!kept->isSaved || kept->account != DataManager::Instance->playerData._id) return;
    // The set holds requests still under way. `second` is false when the key is already there, so
    // calling SendReports again during a request does not start a twin. The suffix keeps the two
    // requests of one payment apart.
    if (!kept->isRelayed && reportsOnTheWay.insert(paid + "#relay").second) StartCoroutine(Relay(paid, product));
    if (!kept->isReported && reportsOnTheWay.insert(paid + "#report").second) {
        StartCoroutine(ReportPayment(paid, product));
    }
}

// Parameters are taken by value because the coroutine goes on after SendReports has returned.
Routine IAPManager::Relay(std::string paid, ProductData product) {
    APIManager& api = *APIManager::Instance;
    bool isDelivered = false;
    co_await api.PurchaseItemADM(PurchaseDelivery::TransactionIdOf(paid), product.productId,
                                 PriceText(product.defaultPrice),
                                 [&isDelivered](bool delivered) { isDelivered = delivered; });
    // Cleared whatever the outcome: after a failure the receipt stays unmarked, and a later
    // SendReports can try again.
    reportsOnTheWay.erase(paid + "#relay");
    if (isDelivered) delivery->NoteSent(paid, &KeptReceipt::isRelayed);
}

Routine IAPManager::ReportPayment(std::string paid, ProductData product) {
    APIManager& api = *APIManager::Instance;
    bool isDelivered = false;
    // isDelivered lives in the coroutine's own frame, so the callback may write to it by reference
    // during the wait. It stays false if the callback never runs.
    co_await api.PurchaseItemDTS(PurchaseDelivery::TransactionIdOf(paid), product,
                                 [&isDelivered](bool delivered) { isDelivered = delivered; });
    reportsOnTheWay.erase(paid + "#report");
    if (isDelivered) delivery->NoteSent(paid, &KeptReceipt::isReported);
}

void IAPManager::OnRestoreComplete() {
    HideBusy();
    const ProductData& product = products.at(currentIndex);
    // Coins and gems are used up and are not given again; a restore covers lasting goods only.
    if (product.currencyType != CurrencyType::SPECIAL) return;
    switch (product.productType) {
        case ProductType::Remove_Ads:
            Record().iapPacks.isRemoveAdPurchased = true;
            OnRemoveAdsPurchaseComplete();
            break;
        case ProductType::Starter_Pack:
            Record().iapPacks.isStarterPackPurchased = true;
            products[currentIndex].defaultPrice = starterPack.defaultPrice;
            OnStartPackPurchaseSuccess(starterPack.strikerId);
            break;
        case ProductType::Limited_Time:
            if (economy::LimitedTimeOfferManager::Instance) {
                economy::LimitedTimeOfferManager::Instance->OnOfferPurchaseSuccessful(product.productId, true);
            }
            break;
        // Platinum shots and shop chests end here, so a restore hands out neither.
        default: break;
    }
    RefreshSpecialPacks();
    core::UserHandler::Instance->UpdateCoinsAndGemsData(0, 0, true);
}

void IAPManager::OnRemoveAdsPurchaseComplete() const {
    // An owned set, or one the catalogue lacks, shows no reward view. The set is given in any
    // scene, the view only in the UI scene.
    if (!GivePuck(noAdsPack.puckId)) return;
    if (core::UserHandler::IsUIScene() && core::UIManager::Instance)
        core::UIManager::Instance->panelEquipmentRewardView->ShowView(noAdsPack.puckId);
}

void IAPManager::OnLimitedOfferPuckPurchaseComplete(int id) {
    GivePuck(id);
}

void IAPManager::OnStartPackPurchaseSuccess(int id) {
    // A pack without a striker gives only its coins and gems.
    if (id == StarterPack::kNoStriker) return;
    economy::InventoryManager& inventory = *economy::InventoryManager::Instance;
    const economy::StrikerData& catalogue = economy::StrikerAndPucksManager::Instance->strikerData;
    const economy::StrikerInfo* info = catalogue.FindStriker(id);
    if (!info) {
        Log::Error("The starter pack names striker {}, which the catalogue lacks", id);
        return;
    }
    // An owner of the striker gets no further cards, so restoring the pack repeatedly adds
    // nothing.
    if (inventory.FindStriker(id)) return;
    const auto striker = inventory.FindOrAddStriker(id);
    // Gives exactly the cards that this rarity needs to unlock: if that is 10, the striker arrives
    // with 10.
    striker->OnAddCards(catalogue.GetUpgradeInfo(info->rarityType).numberOfRequiredCardsToUnlockStriker);
    inventory.SortStrikerInfos();
    AnnounceNewItem(striker);
    core::EventManager::RaiseOnStrikerPanelUpdate();
    core::EventManager::RaiseOnHomePanelUpdate();
}

void IAPManager::LogEvent_ShopCurrency(bool isSuccess) const {
    // Before any product is chosen the position may lie outside the list; the event then carries
    // an empty id.
    const std::string productId =
        currentIndex >= 0 && currentIndex < std::ssize(products) ? products[currentIndex].productId : "";
    FlurryManager::LogEvent("Shop_Currency", {{isSuccess ? "success" : "fail", productId},
                                              {"zarideconnectid", DataManager::Instance->playerData._id}});
    if (!core::CommonUIManager::Instance) return;
    shop::ContextualOfferPopUp& offer = *core::CommonUIManager::Instance->contextualOfferPopUp;
    // Reads and clears the mark in one step, so one marked offer fires a single event, whether the
    // purchase succeeds or fails.
    if (!std::exchange(offer.isLogEvent, false)) return;
    offer.FireEvent(isSuccess ? "success" : "fail");
}

void IAPManager::LogEvent_RemoveAds() {
    const core::ZaridePlayerData& record = Record();
    FlurryManager::LogEvent("Remove_Ads", {{"xp_level", record.xpLevel},
                                           {"game_no", record.totalGames},
                                           {"zarideconnectid", DataManager::Instance->playerData._id}});
}

}  // namespace game::services
