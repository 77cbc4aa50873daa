#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>

namespace engine {

/// Tells whether something still exists, without keeping it.
class Lifeline {
public:
    Lifeline() = default;
    explicit Lifeline(std::shared_ptr<const bool> isAlive) : isAlive(std::move(isAlive)) {}

    bool IsAlive() const { return isAlive && *isAlive; }
    bool operator==(const Lifeline&) const = default;

private:
    std::shared_ptr<const bool> isAlive;
};

/// Base of whatever can be the target of a `Ref` or own a listener.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifeline Life() const { return Lifeline(isAlive); }

    /// `callback`, made to do nothing once this object is gone. Wrap every answer that arrives later in it.
    template <class Callback>
    auto Guard(Callback callback) const {
        return [ life = Life(), callback = std::move(callback) ]<class... Args>(
            Args && ... args) mutable requires std::invocable<Callback&, Args...> {
            if (life.IsAlive()) callback(std::forward<Args>(args)...);
        };
    }

protected:
    ~Tracked() { Expire(); }
    void Expire() { *isAlive = false; }

private:
    std::shared_ptr<bool> isAlive = std::make_shared<bool>(true);
};

/// A member function as a callback that does nothing once `owner` is gone.
template <class Owner, class Method>
auto Bind(Owner* owner, Method method) {
    return owner->Guard(std::bind_front(method, owner));
}

[[noreturn]] void ThrowMissingReference(const std::type_info& pointerType);
[[noreturn]] void ThrowMissingReference(std::string_view typeName);

/// The name of T as the compiler spells it. Unlike `typeid`, it needs no type information of T at link time, so a
/// handle may name a class whose virtual functions are defined elsewhere, or not yet.
template <class T>
constexpr std::string_view TypeName() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const auto start = signature.find("T = ") + 4;
    return signature.substr(start, signature.find_first_of(";]", start) - start);
}

/// A weak handle: it reads as absent once its target is destroyed. Using an absent one throws, which ends the running
/// callback and is reported as a fault. `T` may be incomplete where a `Ref<T>` is declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), life(target ? target->Life() : Lifeline()) {}
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return life.IsAlive() ? target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!life.IsAlive()) ThrowMissingReference(TypeName<T>());
        return target;
    }

private:
    T* target = nullptr;
    Lifeline life;
};

}  // namespace engine
