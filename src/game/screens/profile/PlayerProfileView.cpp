/*
 * Fills the profile popup from one PlayerProfile and then opens it. The two overloads that take a
 * saved record only build such a profile, for the local player or for a friend, and pass it on, so
 * that one path draws every card. That path sets the picture and name, then the equipment, the
 * figures and the level, and starts the popup animation last, when the content is in place. Ids
 * and levels can lie outside this game's own tables, so they are checked or clamped before they
 * are used as keys.
 */
#include "game/screens/profile/PlayerProfileView.h"

#include "base/Strings.h"
#include "game/core/AssetManager.h"
#include "game/core/SoundManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/player/PlayerProfile.h"
#include "game/core/text/LocalizationManager.h"
#include "game/core/text/UnicodeToKrutidev.h"
#include "game/core/views/PopUpAnimation.h"
#include "game/economy/catalogue/StrikerAndPucksManager.h"
#include "game/economy/inventory/InventoryDataConverter.h"
#include "game/screens/rooms/Scroller.h"
#include "game/services/backend/ZarideFacebookFriend.h"

namespace game::screens {
namespace {

using core::AssetManager;
using core::LocalizationManager;
using core::ZaridePlayerData;

/// Stands in for an item that this catalogue does not know.
constexpr int kDefaultItem = 0;

// The rarity is used twice: as a number that the card's layout receives, and by its enum name,
// which serves as the translation term. A rarity added to the enum therefore needs a translation
// too.
void ShowItem(GameObject& card, const economy::BaseItemInfo& item, const std::vector<Sprite>& sprites) {
    Widget(card).Set("rarity", static_cast<int>(item.rarityType));
    Text(card.Find("itemName")).SetText(LocalizationManager::GetTranslation(item.name));
    Text(card.Find("itemClass")).SetText(LocalizationManager::GetTranslation(base::EnumName(item.rarityType)));
    Image(card.Find("itemImage")).SetSprite(AssetManager::At(sprites, item.itemId));
}

// Gives the rate with two decimals: 7 wins in 9 games make "77.78%". Without games the division is
// skipped and a fixed text takes its place.
std::string WinRate(const ZaridePlayerData& record) {
    std::string rate =
        record.totalGames > 0
            ? fmt::format("{:.2f}%", float(record.totalWin) * 100 / float(record.totalGames))
            : fmt::format("<color='yellow'>{}</color> 100%", LocalizationManager::GetTranslation("Win Rate:"));
    if (!LocalizationManager::IsHindi()) return rate;
    // Hindi says per cent in a word. A legacy font draws its full stop at "-" and a letter at "%", so there both signs
    // are written in its codes; a Unicode font draws the point as it is.
    if (!LocalizationManager::IsLegacyHindi()) return base::ReplaceAll(rate, "%", " प्रतिशत");
    // The full stop is replaced first, so that only the number's own point changes; done last, it
    // would also alter any full stop among the codes of the inserted word. "77.78%" becomes
    // "77-78" and then the converted word.
    return base::ReplaceAll(base::ReplaceAll(rate, ".", "-"), "%",
                            core::UnicodeToKrutidev::UnicodeToKrutiDev(" प्रतिशत"));
}

}  // namespace

PlayerProfileView::PlayerProfileView(GameObject& object)
    : BaseView(object), popUpAnimation(object.Add<core::PopUpAnimation>()) {
    object.Add<SwipeLock>();
    Button(Find("buttonClose")).OnClick(this, &PlayerProfileView::OnClose);
}

void PlayerProfileView::ShowView(const ZaridePlayerData& record) {
    core::PlayerProfile profile = core::PlayerProfile::OfLocalPlayer();
    // Only the record is replaced; the name, picture and equipment stay those of the local
    // player's profile.
    profile.zaridePlayerData = record;
    ShowView(profile);
}

void PlayerProfileView::ShowView(const services::ZarideFacebookFriend& data, const ZaridePlayerData& record) {
    // A friend's equipment is not in the friend's own data, so it is read out of the inventory
    // kept in the saved record.
    const auto equipment = economy::InventoryDataConverter::GetInventoryInfo(record.inventoryData);
    ShowView(core::PlayerProfile{.playerName = data.FacebookName,
                                 .sprite = data.profile,
                                 .strikerIndex = equipment.striker.strikerId,
                                 .strikerLevel = equipment.striker.currentLevel,
                                 .puckIndex = equipment.puck.puckId,
                                 .zaridePlayerData = record});
}

void PlayerProfileView::ShowView(const core::PlayerProfile& profile) {
    imagePlayerProfile.SetSprite(profile.sprite.empty() ? AssetManager::Instance->spriteDefaultAvtaar : profile.sprite);
    Text(Find("textProfileName")).SetText(profile.playerName);
    SetStrikerAndPuckInfo(profile.strikerIndex, profile.strikerLevel, profile.puckIndex);
    SetFigures(profile.zaridePlayerData);
    SetLevel(profile.zaridePlayerData);
    popUpAnimation->ShowView();
}

void PlayerProfileView::OnClose() {
    core::SoundManager::PlayButtonSFX();
    popUpAnimation->HideView();
}

void PlayerProfileView::SetStrikerAndPuckInfo(int strikerId, int strikerLevel, int puckId) {
    const auto& strikers = economy::StrikerAndPucksManager::Instance->strikerData;
    const auto& pucks = economy::StrikerAndPucksManager::Instance->pucksData;
    // An id missing from the catalogue is swapped for the default before the lookup, so GetStriker
    // and GetPuck are asked only for items that were found.
    const auto& striker = strikers.GetStriker(strikers.FindStriker(strikerId) ? strikerId : kDefaultItem);
    const auto& puck = pucks.GetPuck(pucks.FindPuck(puckId) ? puckId : kDefaultItem);
    ShowItem(Find("strikerCard"), striker, AssetManager::Instance->strikerSprites);
    ShowItem(Find("puckCard"), puck, AssetManager::Instance->puckShopSprites);

    const economy::StrikerStats stats = striker.StatsAtLevel(strikerLevel);
    const auto bars = gameObject.FindAll<Image>("statBar");
    // The layout decides how many stats are drawn, and the bars must stand in the order of
    // stateValues. More bars than stats would make at() throw.
    for (size_t stat = 0; stat < bars.size(); ++stat) {
        bars[stat].SetFill(float(stats.stateValues.at(stat).value) / economy::StrikerStats::kHighest);
    }
}

void PlayerProfileView::SetFigures(const ZaridePlayerData& record) {
    using std::to_string;
    // GetTranslation fills one placeholder here, so the second is replaced in the finished text.
    // Both names must survive translation unchanged.
    const std::string won = LocalizationManager::GetTranslation("Games Won", "{TOTAL_WIN}", to_string(record.totalWin));
    Text(Find("textGamesWon")).SetText(base::ReplaceAll(won, "{TOTAL_GAMES}", to_string(record.totalGames)));
    Text(Find("textGamesWonPercentage"))
        .SetText(LocalizationManager::GetTranslation("Win Rate", "{WIN_RATE}", WinRate(record)));
    Text(Find("textCurrentWinStreak"))
        .SetText(
            LocalizationManager::GetTranslation("Current Streak", "{C_STREAK}", to_string(record.currentWinStreak)));
    Text(Find("textBestWinStreak"))
        .SetText(LocalizationManager::GetTranslation("Best Streak", "{B_STREAK}", to_string(record.bestWinStreak)));
}

void PlayerProfileView::SetLevel(const ZaridePlayerData& record) {
    const auto& levels = core::DataManager::Instance->xpData.experienceDetails;
    // Clamping keeps the lookup inside the table: with 10 entries, level 12 reads entry 9 and
    // level -1 reads entry 0. The badge below still shows the level as recorded.
    const int needed = levels.at(std::clamp(record.xpLevel, 0, static_cast<int>(levels.size()) - 1)).experience;
    imagePlayerProfile.Set("level", record.xpLevel);
    Text(Find("textXp")).SetText(fmt::format("{}/{}", record.currentxp, needed));
    Image(Find("fillImage")).SetFill(InverseLerp(0, float(needed), float(record.currentxp)));
}

}  // namespace game::screens
