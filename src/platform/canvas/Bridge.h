#pragma once

#include <QPointer>
#include <QQuickItem>
#include <vector>

namespace platform {

/// The widget kit's way back to C++. Notices wait here until the frame reaches a point where game code may run.
class Bridge : public QObject {
    Q_OBJECT
public:
    /// The item in which an object, such as a clip, is declared.
    Q_INVOKABLE QQuickItem* itemOf(QObject* object) const;
    /// Raises a named signal on the nearest named item around `sender`.
    Q_INVOKABLE void raise(QObject* sender, const QString& name);
    /// Makes a text input the one that typing goes to.
    Q_INVOKABLE void focus(QQuickItem* input);

    void DeliverSignals();
    QQuickItem* FocusedInput() const {
        return focusedInput && focusedInput->isVisible() ? focusedInput.data() : nullptr;
    }

private:
    struct Signal {
        QPointer<QQuickItem> sender;
        std::string name;
    };

    std::vector<Signal> pending;
    QPointer<QQuickItem> focusedInput;
};

}  // namespace platform
