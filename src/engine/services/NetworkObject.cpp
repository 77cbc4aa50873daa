/*
 * Remote calls leave through Send and arrive through Deliver, which finds the handler by name, has
 * MayCall judge the sender and lets the handler check the arguments. A call to all also passes
 * these checks here, and room ownership follows whoever is master at that moment.
 */
#include "engine/services/NetworkObject.h"

#include "engine/Log.h"
#include "engine/services/Realtime.h"

namespace engine {

NetworkObject::NetworkObject(Realtime& realtime, int id, std::string templateName, int owner)
    : realtime(realtime), id(id), templateName(std::move(templateName)), owner(owner) {}

int NetworkObject::OwnerNumber() const {
    return IsOwnedByRoom() ? realtime.Room().masterNumber : owner;
}

bool NetworkObject::IsMine() const {
    return IsOwnedByRoom() ? realtime.IsMaster() : owner == realtime.Room().localNumber;
}

void NetworkObject::Deliver(const std::string& name, const Arguments& arguments, int senderNumber) const {
    const auto found = handlers.find(name);
    // A name without a handler, or one whose receiver has died, is passed over without a warning.
    if (found == handlers.end() || !found->second.receiver.IsAlive()) return;
    // A copy, since the handler may replace itself.
    const Handler handler = found->second;
    const CallSender sender{senderNumber, senderNumber == realtime.Room().localNumber};
    if (!MayCall(handler.from, senderNumber) || !handler.invoke(arguments, sender)) {
        Log::Warning("Dropped the call {} from player {}", name, senderNumber);
    }
}

void NetworkObject::Send(const std::string& name, CallTarget target, const Arguments& arguments) {
    // When SendCall returns false, the local delivery is skipped as well.
    if (realtime.SendCall(*this, name, arguments) && target == CallTarget::All) {
        Deliver(name, arguments, realtime.Room().localNumber);
    }
}

bool NetworkObject::MayCall(CallFrom from, int senderNumber) const {
    if (from == CallFrom::Anyone) return true;
    // For an object of the room, Owner means the same as Master and falls through to the check
    // below.
    if (from == CallFrom::Owner && !IsOwnedByRoom()) return senderNumber == owner;
    // While handing the role on, this client must drop its own calls just as the others will.
    return senderNumber == realtime.Room().localNumber ? realtime.IsMaster()
                                                       : senderNumber == realtime.Room().masterNumber;
}

}  // namespace engine
