/*
 * Connects the like button to a handler that plays the click sound, opens the social page from the
 * configured links and logs the click.
 */
#include "game/screens/dialogs/ClanView.h"

#include "engine/services/Device.h"
#include "game/core/Links.h"
#include "game/core/SoundManager.h"
#include "game/services/telemetry/FlurryManager.h"

namespace game::screens {

ClanView::ClanView(GameObject& object) : BaseView(object) {
    Button(Find("buttonLikeUs")).OnClick(this, OnLikeUsOnFacebook);
}

void ClanView::OnLikeUsOnFacebook() {
    core::SoundManager::PlayButtonSFX();
    Service<Device>().OpenUrl(core::Links::Load().socialPage);
    services::FlurryManager::LogEvent("FB_Page_Like");
}

}  // namespace game::screens
