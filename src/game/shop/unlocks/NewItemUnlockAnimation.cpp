/*
 * Presents one item at a time by showing it alone in the showcase and playing a clip chosen by the
 * kind of item. The clip drives the rest through events that the constructor hooks up: one sets
 * off confetti and sound, the other hides the object.
 */
#include "game/shop/unlocks/NewItemUnlockAnimation.h"

#include "game/core/SoundManager.h"
#include "game/shop/equipment/PuckShopItem.h"
#include "game/shop/equipment/StrikerShopItem.h"
#include "game/shop/results/Celebration.h"

namespace game::shop {

NewItemUnlockAnimation::NewItemUnlockAnimation(GameObject& object, GameObject& equipmentButton)
    : Component(object), originalButton(equipmentButton) {
    auto& confetti = Find("confetti").Add<ParticleSystem>(Celebration::ConfettiBurst());
    const ClipPlayer animation(object);
    animation.OnEvent("Presented", &confetti, [&confetti] {
        confetti.Play();
        core::SoundManager::PlayPlatinumShotPopUpShowSFX();
    });
    animation.OnEvent("Dismiss", this, [this] { gameObject.SetActive(false); });
}

void NewItemUnlockAnimation::PlayAnimation(const economy::StrikerInfo& striker) {
    // Created on first use and kept, so later calls only fill it with new data.
    if (!newStriker) newStriker = showcase->Spawn<StrikerShopItem>();
    newStriker->SetInfoData(striker);
    Play(newStriker->gameObject, "NewStrikerUnlock");
}

void NewItemUnlockAnimation::PlayAnimation(const economy::PuckInfo& puck) {
    if (!newPuck) newPuck = showcase->Spawn<PuckShopItem>();
    newPuck->SetInfoData(puck);
    Play(newPuck->gameObject, "NewPuckUnlock");
}

void NewItemUnlockAnimation::PlayAnimation(const Sprite& sprite, std::string_view name) {
    Image(Find("plainItem")).SetSprite(sprite);
    Text(Find("plainItemName")).SetText(name);
    Play(Find("plainItem"), "NewItemUnlock");
}

void NewItemUnlockAnimation::Play(GameObject& subject, std::string_view clip) {
    // Children are compared by address, so the subject has to be a direct child of the showcase;
    // otherwise all of them would be hidden.
    for (int i = 0; i < showcase->ChildCount(); ++i) showcase->Child(i).SetActive(&showcase->Child(i) == &subject);
    gameObject.SetActive(true);
    animationButton->SetPosition(originalButton->Position());
    const ClipPlayer animation(gameObject);
    // Gives the clip the button's x before it starts, as this is known only at run time.
    animation.Set("buttonX", originalButton->Position().x);
    animation.Play(clip);
}

}  // namespace game::shop
