/*
 * Passes each read and write straight to the preferences service, strings as strings and the other
 * types as integers.
 */
#include "game/core/data/Preference.h"

#include "engine/services/Preferences.h"
#include "game/Game.h"

namespace game::core {

template <class T>
T Preference<T>::Get() const {
    const Preferences& store = Service<Preferences>();
    if constexpr (std::is_same_v<T, std::string>) {
        return store.GetString(key);
    } else {
        // The fallback function is an argument here, so it runs at every read, even when the key
        // has a value.
        const int value = store.GetInt(key, currentFallback ? currentFallback() : fallback);
        // A bool is true only for a stored 1; a 2 would read as false.
        return std::is_same_v<T, bool> ? value == 1 : value;
    }
}

template <class T>
Preference<T>& Preference<T>::operator=(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        Service<Preferences>().SetString(key, value);
    } else {
        Service<Preferences>().SetInt(key, value);
    }
    return *this;
}

template class Preference<bool>;
template class Preference<int>;
template class Preference<std::string>;

}  // namespace game::core
