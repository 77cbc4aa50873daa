#pragma once

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "engine/objects/Ref.h"

namespace engine {

class Realtime;

/// What a property or the argument of a remote call can hold. Records travel as JSON text.
using NetworkValue = std::variant<int, std::string>;

enum class CallTarget { All, Others };

/// Whose calls a handler takes. Those of anybody else are dropped.
enum class CallFrom { Anyone, Owner, Master };

/// Who made a remote call. The number comes from the server and cannot be forged.
struct CallSender {
    int number = 0;
    bool isLocal = false;
};

/// Something that exists under the same id on every client of a room, and the address of remote calls.
///
///     view->On("OnShoot", CallFrom::Owner, this, &Seat::OnShoot);   // void OnShoot(const std::string& shot)
///     view->On("OnReady", CallFrom::Anyone, this, &Seat::OnReady);  // void OnReady(int playerId, CallSender sender)
///     view->Call("OnReady", CallTarget::All, playerId);
///
/// A call whose arguments do not fit its handler in number and type is dropped; their values are the handler's to
/// check. Once the object is out of its room it still knows its id, and neither sends nor receives.
class NetworkObject {
public:
    static constexpr int kOwnedByRoom = 0;

    NetworkObject(Realtime& realtime, int id, std::string templateName, int owner);

    /// Never 0, and never the number of a member.
    int Id() const { return id; }
    const std::string& TemplateName() const { return templateName; }
    bool IsOwnedByRoom() const { return owner == kOwnedByRoom; }
    /// A member's number. What the room owns belongs to whoever is master now.
    int OwnerNumber() const;
    bool IsMine() const;

    /// Takes ints and strings. A call to all is sent first, then runs here before this returns, and is not echoed.
    /// Those who join later never get it.
    void Call(const std::string& name, CallTarget target, const auto&... arguments) {
        Send(name, target, {NetworkValue(arguments)...});
    }

    /// `method` takes ints and strings, and may take a CallSender last. It replaces any earlier handler of that name,
    /// and dies with `receiver`.
    template <class Receiver, class Class, class... Params>
    void On(const std::string& name, CallFrom from, Receiver* receiver, void (Class::*method)(Params...)) {
        const auto invoke = [receiver, method](const Arguments& arguments, CallSender sender) {
            return Invoke<std::decay_t<Params>...>(std::bind_front(method, receiver), arguments, sender,
                                                   std::index_sequence_for<Params...>());
        };
        handlers.insert_or_assign(name, Handler{from, receiver->Life(), invoke});
    }

    /// For the implementation of Realtime.
    void Deliver(const std::string& name, const std::vector<NetworkValue>& arguments, int senderNumber) const;

private:
    using Arguments = std::vector<NetworkValue>;

    struct Handler {
        CallFrom from;
        Lifeline receiver;
        /// False when the arguments do not fit.
        std::function<bool(const Arguments&, CallSender)> invoke;
    };

    template <class Param>
    static const Param* Pick(const Arguments& arguments, size_t index, const CallSender& sender) {
        if constexpr (std::is_same_v<Param, CallSender>) {
            return &sender;
        } else {
            return std::get_if<Param>(&arguments.at(index));
        }
    }

    template <class... Params, size_t... indexes>
    static bool Invoke(auto handle, const Arguments& arguments, [[maybe_unused]] CallSender sender,
                       std::index_sequence<indexes...>) {
        constexpr size_t kCount = (size_t{0} + ... + !std::is_same_v<Params, CallSender>);
        if (arguments.size() != kCount || !(Pick<Params>(arguments, indexes, sender) && ...)) return false;
        handle(*Pick<Params>(arguments, indexes, sender)...);
        return true;
    }

    void Send(const std::string& name, CallTarget target, const Arguments& arguments);
    bool MayCall(CallFrom from, int senderNumber) const;

    Realtime& realtime;
    int id;
    std::string templateName;
    int owner;
    std::map<std::string, Handler> handlers;
};

}  // namespace engine
