#pragma once

#include <typeinfo>

#include "engine/objects/Ref.h"

namespace engine {

namespace detail {
void* FindService(const std::type_info& interface);
}

/// The running world's implementation of one of the interfaces in this folder.
template <class Interface>
Interface& Service() {
    void* service = detail::FindService(typeid(Interface));
    if (!service) ThrowMissingReference(typeid(Interface*));
    return *static_cast<Interface*>(service);
}

}  // namespace engine
