#pragma once

#include <string>
#include <string_view>

namespace game::core {

/// One key of the device's preferences, read and written like a variable. Nothing is cached.
template <class T>
class Preference {
public:
    explicit Preference(std::string_view key, T fallback = {}) : key(key), fallback(std::move(fallback)) {}
    /// For a key whose default follows other data until it is first written.
    Preference(std::string_view key, T (*currentFallback)()) : key(key), currentFallback(currentFallback) {}
    Preference(const Preference&) = delete;

    T Get() const;
    operator T() const { return Get(); }
    Preference& operator=(const T& value);

private:
    std::string_view key;
    T fallback{};
    T (*currentFallback)() = nullptr;
};

}  // namespace game::core
