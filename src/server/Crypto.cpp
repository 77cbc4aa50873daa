/*
 * Wraps libsodium's random bytes and hashing, both returned as hexadecimal; each public function
 * starts the library before using it.
 */
#include "server/Crypto.h"

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

#include <sodium.h>

namespace server {
namespace {

void StartSodium() {
    // `sodium_init` returns 1 when already started, so only a negative result is a failure. The
    // static runs it once, even with several threads calling.
    static const bool isReady = sodium_init() >= 0;
    if (!isReady) throw std::runtime_error("libsodium could not start");
}

std::string ToHex(std::span<const unsigned char> bytes) {
    std::string hex(bytes.size() * 2, '\0');
    // The extra byte is the terminating zero, which lands on the string's own terminator.
    sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
    return hex;
}

}  // namespace

std::string RandomHex(size_t bytes) {
    StartSodium();
    std::vector<unsigned char> random(bytes);
    randombytes_buf(random.data(), random.size());
    return ToHex(random);
}

std::string Hash(std::string_view text) {
    StartSodium();
    std::array<unsigned char, crypto_generichash_BYTES> hash;
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                       nullptr, 0);
    return ToHex(hash);
}

}  // namespace server
