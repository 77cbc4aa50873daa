/*
 * Provides advertisements drawn on the game's own card. Loading answers according to `hasFill`,
 * and showing opens the card and turns its end into notices. Every notice is posted to the world
 * instead of being called on the spot, so the listener never runs inside `Load` or `Show`.
 */
#include "game/services/house/HouseAdvertisements.h"

#include "engine/scene/World.h"
#include "game/Game.h"
#include "game/core/views/CommonUIManager.h"
#include "game/services/house/HouseAdCard.h"

namespace game::services {
namespace {

using engine::Advertisement;

class HouseAd final : public Advertisement {
public:
    HouseAd(const HouseAdvertisements& network, Kind kind, Listener listener)
        : network(network), kind(kind), listener(std::move(listener)) {}
    // Pending notices and the card's callback share this flag and outlive the advertisement;
    // clearing it makes them do nothing.
    ~HouseAd() override { *isAlive = false; }

    void Load() override { Later(network.hasFill ? Notice::Loaded : Notice::Failed); }

    void Show() override {
        const auto card =
            core::CommonUIManager::Instance ? core::CommonUIManager::Instance->houseAdCard.Get() : nullptr;
        // Without a card there is no impression, only the end.
        if (!card) return Later(Notice::Destroyed);
        Later(Notice::Impression);
        card->ShowView(kind, [this, alive = isAlive](bool isClosed) {
            if (!*alive) return;
            // Closed after the countdown: `Closed`, then `Destroyed`. Left early: `Destroyed`
            // alone.
            if (isClosed) Later(Notice::Closed);
            Later(Notice::Destroyed);
        });
    }

private:
    void Later(Notice notice) {
        World::Current().Post([this, alive = isAlive, notice] {
            if (*alive) listener(notice);
        });
    }

    // Held by reference, so the network must outlive its advertisements.
    const HouseAdvertisements& network;
    const Kind kind;
    const Listener listener;
    std::shared_ptr<bool> isAlive = std::make_shared<bool>(true);
};

}  // namespace

std::unique_ptr<Advertisement> HouseAdvertisements::Create(Advertisement::Kind kind, std::string /*placementId*/,
                                                           Advertisement::Listener listener) {
    return std::make_unique<HouseAd>(*this, kind, std::move(listener));
}

}  // namespace game::services
