/*
 * Builds the tuning panel from a table of rows and keeps the pieces on the board in step with it.
 * A moved slider writes the current record in the PhysicsSetter, and ApplyToLivePieces then
 * carries that record to the bodies. Resetting changes the record behind the sliders' backs, so
 * they are refreshed afterwards. Closing lets the turn timer run again and saves the record.
 */
#include "game/physics/tuning/PhysicsSettingsView.h"

#include "game/board/Carrom.h"
#include "game/core/match/GameManager.h"
#include "game/physics/Collider.h"
#include "game/physics/PhysicsManager.h"
#include "game/physics/PhysicsSetter.h"
#include "game/physics/tuning/ElementSetting.h"
#include "game/rules/modes/BaseGameMode.h"

namespace game::physics {
namespace {

// The values index both settingPages and buttons, so their order must match the page widgets of
// the layout and the button list in the header.
enum Page { kStrikerPage, kCoinPage, kEnergyPage };

struct Row {
    Page page;
    ElementSetting::Definition definition;
};

using Properties = PhysicsProperties;

// Rows are spawned in this order on their pages. The two power ranges meet at 50000, so the
// striker's least power cannot be set above its most.
constexpr Row kRows[]{
    {kStrikerPage, {"Least power", &Properties::strikerMinPower, 0, 50000}},
    {kStrikerPage, {"Most power", &Properties::strikerMaxPower, 50000, 200000}},
    {kStrikerPage, {"Static friction", &Properties::strikerStaticFriction, 0, 0.1f}},
    {kStrikerPage, {"Dynamic friction", &Properties::strikerDynamicFriction, 0.005f, 0.03f}},
    {kStrikerPage, {"Mass", &Properties::strikerMass, 1000, 5000}},
    {kStrikerPage, {"Smoothing", &Properties::strikerSmoothnessFactor, 1, 100}},
    {kStrikerPage, {"Gravity", &Properties::strikerGravity, 5, 15}},
    {kCoinPage, {"Static friction", &Properties::coinStaticFriction, 0, 0.1f}},
    {kCoinPage, {"Dynamic friction", &Properties::coinDynamicFriction, 0.005f, 0.03f}},
    {kCoinPage, {"Mass", &Properties::coinMass, 500, 3000}},
    {kCoinPage, {"Smoothing", &Properties::coinSmoothnessFactor, 1, 100}},
    {kCoinPage, {"Gravity", &Properties::coinsGravity, 5, 15}},
    {kEnergyPage, {"Passed on, %", &Properties::percentageEnergyTransfer, 0, 100}},
    {kEnergyPage, {"Lost, %", &Properties::percentageEnergyLoss, 0, 100}},
    {kEnergyPage, {"Given back, %", &Properties::percentageAdditionalEnergy, 0, 20}},
};

PhysicsSetter& Setter() {
    return PhysicsManager::Instance->physicsSetter;
}

// Bodies hold their own copy of the properties, so a changed record has no effect on them until it
// is copied again. Entries of the collidable list may be null.
void ApplyToLivePieces() {
    const PhysicsProperties& record = Setter().currentPhysicsProperties;
    Setter().ApplyPercentages();
    for (const Collider* piece : board::Carrom::Instance->collidableComponents) {
        if (!piece) continue;
        Rigidbody& body = piece->rigidbodyOfObject;
        body.SetProperties(body.isStriker ? record.OfStriker() : record.OfCoin());
    }
}

}  // namespace

// Spawns the rows first, then wires the buttons. A row whose page is missing from the layout makes
// at() throw instead of being dropped.
PhysicsSettingsView::PhysicsSettingsView(GameObject& object) : BaseView(object) {
    for (const auto& [page, definition] : kRows)
        elements.emplace_back(settingPages.at(page)->Spawn<ElementSetting>(definition, ApplyToLivePieces));
    for (int page = 0; page < std::ssize(buttons); ++page)
        buttons[page].OnClick(this, [this, page] { ShowThisPage(page); });
    // Stepping needs no end check here, as ShowThisPage clamps the number.
    Button(Find("buttonPreviousPage")).OnClick(this, [this] { ShowThisPage(currentSettingPageIndex - 1); });
    Button(Find("buttonNextPage")).OnClick(this, [this] { ShowThisPage(currentSettingPageIndex + 1); });
    Button(Find("buttonResetDefault")).OnClick(this, &PhysicsSettingsView::OnButtonClick_ResetDefault);
    Button(Find("buttonClose")).OnClick(this, &PhysicsSettingsView::OnButtonClick_Close);
}

void PhysicsSettingsView::ShowThisPage(int pageNumber) {
    const int pageCount = static_cast<int>(settingPages.size());
    // With three pages, 3 becomes 2 and -1 becomes 0. The layout needs at least one page, and no
    // more pages than buttons, since the loop below indexes both lists with the same number.
    currentSettingPageIndex = std::clamp(pageNumber, 0, pageCount - 1);
    for (int page = 0; page < pageCount; ++page) {
        settingPages[page].SetActive(page == currentSettingPageIndex);
        buttons[page].Set("isCurrent", page == currentSettingPageIndex);
    }
}

void PhysicsSettingsView::OnButtonClick_Close() {
    // The panel can be open without a match, in which case there is no timer to resume.
    if (rules::BaseGameMode* match = core::GameManager::Instance->currentGameMode) match->SetTimerPause(false);
    Setter().SaveCurrentSettings();
    HideView();
}

void PhysicsSettingsView::OnButtonClick_ResetDefault() {
    Setter().SetDefaultSettings();
    ApplyToLivePieces();
    for (ElementSetting* element : elements) element->Refresh();
}

}  // namespace game::physics
