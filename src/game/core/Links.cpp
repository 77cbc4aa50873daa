/*
 * Reads the addresses from the settings and builds the support mail link.
 */
#include "game/core/Links.h"

#include "game/core/Utility.h"

namespace game::core {
namespace {

std::string PercentEncoded(std::string_view text) {
    std::string encoded;
    for (const unsigned char c : text) {
        // Works byte by byte: a space becomes %20 and a UTF-8 é becomes %C3%A9. The 0x80 test
        // keeps out letters a locale might add.
        const bool isUnreserved = (c < 0x80 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~';
        encoded += isUnreserved ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

}  // namespace

Links Links::Load() {
    return Utility::LoadSettings<Links>("links");
}

std::string Links::SupportMailUrl(std::string_view subject, std::string_view body) const {
    return fmt::format("mailto:{}?subject={}&body={}", supportMail, PercentEncoded(subject), PercentEncoded(body));
}

}  // namespace game::core
