/*
 * Answers whether the server can be reached by sending it a short request and passing the outcome
 * to a callback. `isReply` is false while a probe is pending and holds back further unforced ones.
 */
#include "game/core/login/ConnectionChecker.h"

#include "engine/services/Device.h"
#include "game/core/data/DataManager.h"
#include "game/services/backend/ServerContants.h"

namespace game::core {
namespace {

constexpr std::chrono::seconds kProbeTimeout{5};

}  // namespace

void ConnectionChecker::CheckConnection(std::function<void(bool)> callback, bool isForced) {
    // The device's own word counts only while `canCallAPI` is false; then no network means an
    // answer without a request.
    if (!DataManager::Instance->initialData.canCallAPI && !Service<Device>().IsNetworkReachable()) {
        Call(callback, false);
        return;
    }
    if (!isReply && !isForced) return;
    isReply = false;
    Service<Http>().Get(services::ServerContants::CHECK_CONNECTION, {}, kProbeTimeout,
                        Guard([this, callback](const HttpReply& reply) {
                            // Set before the callback runs, so that the callback can itself ask
                            // for another probe.
                            isReply = true;
                            Call(callback, reply.WasReached());
                        }));
}

std::string_view ConnectionChecker::NetworkType() {
    return Service<Device>().IsNetworkReachable() ? "ReachableViaLocalAreaNetwork" : "NotReachable";
}

}  // namespace game::core
