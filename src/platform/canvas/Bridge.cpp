#include "platform/canvas/Bridge.h"

#include <QQmlEngine>

#include "engine/objects/Faults.h"
#include "platform/canvas/ItemNode.h"

namespace platform {

QQuickItem* Bridge::itemOf(QObject* object) const {
    while (object && !qobject_cast<QQuickItem*>(object)) object = object->parent();
    // Whatever a function hands to QML would otherwise be the garbage collector's to delete.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return static_cast<QQuickItem*>(object);
}

void Bridge::raise(QObject* sender, const QString& name) {
    pending.push_back({itemOf(sender), name.toStdString()});
}

void Bridge::focus(QQuickItem* input) {
    focusedInput = input;
    input->forceActiveFocus();
}

void Bridge::DeliverSignals() {
    // A signal raised by one of these handlers waits for the next delivery, so two clips cannot keep a frame busy.
    for (const Signal& signal : std::exchange(pending, {})) {
        const QQuickItem* item = signal.sender;
        while (item && !ItemNode::Of(item)) item = item->parentItem();
        if (item) engine::ContainFaults([&] { ItemNode::Of(item)->onSignal.Raise(signal.name); });
    }
}

}  // namespace platform
