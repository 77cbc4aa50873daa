/*
 * Leads the player from the login to a home screen with nothing lying over it. The ways in first
 * set the tutorial and onboarding states, then go through the login buttons and end in AwaitHome,
 * which closes the offers that may cover the menu.
 */
#include "player/MenuPlay.h"

#include "game/core/data/DataManager.h"
#include "game/core/text/LocalizationManager.h"
#include "game/economy/deals/DailyDeals.h"

namespace support {

void AwaitHome(Player& player) {
    player.Until("HomeView");
    player.UntilGone("LoadingPercentage");
    CloseStartOfRunOffer(player);
    // Any other offer that the login has queued.
    if (player.CanTap("buttonSettings")) return;
    // If the settings can't be tapped, something still covers the home screen, and one step back
    // is made to close it.
    player.Back();
    player.Wait(0.5);
}

void CloseStartOfRunOffer(Player& player) {
    // The premium chest opens with the home screen, the day's deals as soon as the shop has drawn them.
    player.WaitUntil(
        [] {
            const game::economy::DailyDeals* deals = game::economy::DailyDeals::OfMenu();
            // Waiting is pointless when the deals are switched off or their view is missing or
            // inactive, so those cases pass at once.
            return !game::core::DataManager::Instance->serverDailyDeal.isOn || !deals || !deals->IsActiveAndEnabled() ||
                   deals->isDealGenerated;
        },
        "the day's deals");
    player.Wait(0.3);
    for (const std::string popup : {"DailyDealPopupView", "PremiumChestInfoPopUp"}) {
        if (!player.Sees(popup)) continue;
        player.TapWhenReady(popup + "/buttonClose");
        player.UntilGone(popup);
    }
}

void SkipFirstTimeGuidance() {
    game::core::DataManager& data = *game::core::DataManager::Instance;
    data.TutorialState = 1;
    data.OnboardingState = 1;
}

void EnterAsReturningGuest(Player& player) {
    SkipFirstTimeGuidance();
    player.TapWhenReady("buttonGuest");
    AwaitHome(player);
}

void EnterWithSocialAccount(Player& player, const std::string& name) {
    SkipFirstTimeGuidance();
    player.TapWhenReady("buttonSocial");
    player.Until("SocialSignInView");
    player.Wait(0.5);
    player.Tap("fieldName");
    player.Type(name);
    player.Tap("fieldPassword");
    player.Type("a long secret");
    player.Tap("buttonCreateAccount");
    const std::string taken = game::core::LocalizationManager::GetTranslation("That name is taken.");
    // Either answer ends the wait: the view closes because the account was created, or the name is
    // taken. In the second case name and password are still filled in, so signing in is enough.
    const auto isAnswered = [&] { return !player.Sees("SocialSignInView") || player.Reads(taken); };
    player.WaitUntil(isAnswered, "the new account");
    if (player.Sees("SocialSignInView")) player.Tap("buttonSignIn");
    AwaitHome(player);
}

}  // namespace support
