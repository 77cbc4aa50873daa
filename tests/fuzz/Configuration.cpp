// The configuration document, as the server reads it at start and the game reads it from the server: the validator
// must pass nothing that the game then cannot read.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/Json.h"
#include "game/core/configuration/ServerData.h"
#include "protocol/configuration/Validator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (protocol::FindConfigurationFault(text)) return 0;
    if (!base::TryFromJson<game::core::ServerData>(text)) std::abort();
    return 0;
}
