/*
 * Names the server's endpoints as compile-time constants. Each one ties a path to the port that
 * serves it, so that a request takes both from a single value and a path can't be paired with the
 * wrong port by its caller.
 */
#pragma once

#include "engine/services/Http.h"

namespace game::services {

struct ServerContants {
    using Path = engine::ServerPath;

    static constexpr Path SET_FCM_TOKEN{Path::Port::Game, "/notification/setToken"};
    static constexpr Path REMOVE_FCM_TOKEN{Path::Port::Game, "/notification/removeToken"};
    static constexpr Path CHECK_CONNECTION{Path::Port::Time, "/users/"};
    static constexpr Path GET_CURRENT_TIME{Path::Port::Time, "/getTime"};

    static constexpr Path kRegistrationReport{Path::Port::Reports, "/game/roleReg"};
    static constexpr Path kLoginReport{Path::Port::Reports, "/game/roleLogin"};
    static constexpr Path kPaymentReport{Path::Port::Reports, "/game/rolePayRecharge"};
    static constexpr Path kPaymentRelay{Path::Port::Reports, "/v1/recharge_relay"};
};

}  // namespace game::services
