/*
 * Compiles the common `Event` shapes that the header declares extern.
 */
#include "engine/objects/Event.h"

namespace engine {

template class Event<>;
template class Event<int>;
template class Event<bool>;
template class Event<float>;

}  // namespace engine
