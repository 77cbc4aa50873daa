#include "engine/objects/Ref.h"

#include <stdexcept>

#include <boost/core/demangle.hpp>

namespace engine {

void ThrowMissingReference(const std::type_info& pointerType) {
    throw std::logic_error("used an absent " + boost::core::demangle(pointerType.name()));
}

}  // namespace engine
