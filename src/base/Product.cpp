/*
 * Returns the version that the TOVENMARK_VERSION macro supplies at compile time.
 */
#include "base/Product.h"

namespace base {

std::string_view ProductVersion() {
    return TOVENMARK_VERSION;
}

}  // namespace base
