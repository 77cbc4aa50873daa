#pragma once

#include <functional>
#include <optional>
#include <string>

#include "server/sockets/Identity.h"

namespace fuzz {

/// Two friends with social accounts, and a stranger; "forged" is no login, and any other token a guest's.
inline void IdentifyByToken(const std::string& token,
                            const std::function<void(std::optional<server::Identity>)>& answer) {
    if (token == "forged") return answer(std::nullopt);
    if (token == "asha") return answer(server::Identity{token, "1000000000000001", token, {"1000000000000002"}});
    if (token == "bimal") return answer(server::Identity{token, "1000000000000002", token, {"1000000000000001"}});
    if (token == "chitra") return answer(server::Identity{token, "1000000000000003", token, {}});
    answer(server::Identity{token});
}

}  // namespace fuzz
