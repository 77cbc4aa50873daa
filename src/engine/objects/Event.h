#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/objects/Ref.h"

namespace engine {

using Action = std::function<void()>;

/// Runs a copy of `callback` if it is set, so that it may replace or clear itself.
template <class... Params, class... Args>
void Call(std::function<void(Params...)> callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

/// Listeners run in the order added and die with their owner. A raise walks the list as it stood when the raise began.
template <class... Args>
class Event {
public:
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method) { Append({owner->Life(), KeyOf(method), std::bind_front(method, owner)}); }

    void Add(const Tracked* owner, std::function<void(Args...)> listener) {
        Append({owner->Life(), {}, std::move(listener)});
    }

    /// Takes out the last listener added with this owner and member function, if there is one.
    template <class Method>
    void Remove(const Tracked* owner, Method method) {
        List list = Living();
        const auto last = std::find_if(list.rbegin(), list.rend(), [&](const Listener& listener) {
            return listener.owner == owner->Life() && listener.key == KeyOf(method);
        });
        if (last != list.rend()) list.erase(std::next(last).base());
        Store(std::move(list));
    }

    void RemoveAll(const Tracked* owner) {
        List list = Living();
        std::erase_if(list, [&](const Listener& listener) { return listener.owner == owner->Life(); });
        Store(std::move(list));
    }

    void Clear() { listeners.reset(); }

    void Raise(Args... args) const {
        const auto snapshot = listeners;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            if (listener.owner.IsAlive()) listener.call(args...);
        }
    }

private:
    using Key = std::array<char, 2 * sizeof(void*)>;
    struct Listener {
        Lifeline owner;
        Key key;
        std::function<void(Args...)> call;
    };
    using List = std::vector<Listener>;

    template <class Method>
    static Key KeyOf(Method method) {
        static_assert(sizeof method == sizeof(Key));
        Key key;
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    List Living() const {
        List list = listeners ? *listeners : List();
        std::erase_if(list, [](const Listener& listener) { return !listener.owner.IsAlive(); });
        return list;
    }

    void Append(Listener listener) {
        List list = Living();
        list.push_back(std::move(listener));
        Store(std::move(list));
    }

    void Store(List list) { listeners = std::make_shared<const List>(std::move(list)); }

    std::shared_ptr<const List> listeners;
};

// The common shapes are compiled once.
extern template class Event<>;
extern template class Event<int>;
extern template class Event<bool>;
extern template class Event<float>;

}  // namespace engine
