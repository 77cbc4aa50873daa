/*
 * Reports use of an absent handle by throwing a std::logic_error that names its type, demangled
 * first when given as type information.
 */
#include "engine/objects/Ref.h"

#include <stdexcept>

#include <boost/core/demangle.hpp>
#include <fmt/format.h>

namespace engine {

void ThrowMissingReference(const std::type_info& pointerType) {
    throw std::logic_error("used an absent " + boost::core::demangle(pointerType.name()));
}

void ThrowMissingReference(std::string_view typeName) {
    throw std::logic_error(fmt::format("used an absent {}*", typeName));
}

}  // namespace engine
