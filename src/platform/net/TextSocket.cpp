/*
 * Runs one WebSocket and one silence timer on Qt's event loop, behind an owner whose header names
 * no Qt type. The socket's signals and the timer all lead to Finish, which takes the end handler
 * out, closes everything and only then reports. The timer first starts in the owner's constructor
 * and starts again with each text received, so it also limits how long opening may take.
 */
#include "platform/net/TextSocket.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWebSocket>

namespace platform {
namespace {

constexpr qint64 kMaxBufferedBytes = 1024 * 1024;

}  // namespace

class TextSocket::Connection : public QObject {
public:
    // The application is the parent only so that one whose deferred deletion never comes is freed at exit.
    Connection(const QUrl& url, Handlers initial)
        : QObject(QCoreApplication::instance()), handlers(std::move(initial)) {
        socket.setMaxAllowedIncomingFrameSize(kMaxBufferedBytes);
        socket.setMaxAllowedIncomingMessageSize(kMaxBufferedBytes);
        silence.setTimerType(Qt::PreciseTimer);
        connect(&socket, &QWebSocket::connected, this, &Connection::OnOpened);
        connect(&socket, &QWebSocket::textMessageReceived, this, &Connection::OnReceived);
        // Queued, as opening and writing can fail inside the call.
        connect(&socket, &QWebSocket::disconnected, this, &Connection::FinishLater);
        connect(&socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, &Connection::FinishLater);
        connect(&silence, &QTimer::timeout, this, [this] { Finish(End::TimedOut); });
        socket.open(url);
    }

    ~Connection() override { socket.disconnect(this); }

    void Send(const std::string& text) {
        // With more than 1 MiB still unsent this text is dropped and the connection ends, so a
        // stalled network cannot make the buffer grow without limit.
        if (socket.bytesToWrite() > kMaxBufferedBytes) return FinishLater();
        socket.sendTextMessage(QString::fromStdString(text));
        socket.flush();
    }

    void Close() {
        // A Finish that is already queued may still run after this; with the handlers emptied it
        // has nobody to call.
        handlers = {};
        silence.stop();
        socket.disconnect(this);
        // Only an open connection can say goodbye to the server; one that is still opening is
        // dropped at once.
        socket.isValid() ? socket.close() : socket.abort();
    }

    Handlers handlers;
    QTimer silence;

private:
    void OnOpened() {
        // A vote sent right after a shot must not wait for the first one's acknowledgement.
        if (auto* tcp = socket.findChild<QAbstractSocket*>()) tcp->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // The handler is called through a copy, as it may replace the handlers or destroy the
        // owner, and either would destroy the function while it runs.
        if (const auto opened = handlers.opened) opened();
    }

    void OnReceived(const QString& text) {
        silence.start();
        if (const auto received = handlers.received) received(text.toStdString());
    }

    void FinishLater() {
        QMetaObject::invokeMethod(
            this, [this] { Finish(End::Closed); }, Qt::QueuedConnection);
    }

    void Finish(End end) {
        // Taken out before Close empties the handlers. An error and a disconnect can each queue a
        // Finish, and the second one finds no handler left.
        const auto ended = std::move(handlers.ended);
        Close();
        if (ended) ended(end);
    }

    QWebSocket socket;
};

void TextSocket::CloseAndDeleteLater::operator()(Connection* connection) const {
    connection->Close();
    // The owner may be destroyed by a handler that this connection is still running, so the object
    // has to outlive the call.
    connection->deleteLater();
}

TextSocket::TextSocket(const std::string& url, std::chrono::milliseconds silenceLimit, Handlers handlers)
    : connection(new Connection(QUrl(QString::fromStdString(url)), std::move(handlers))) {
    SetSilenceLimit(silenceLimit);
}

TextSocket::~TextSocket() = default;

void TextSocket::Send(const std::string& text) {
    connection->Send(text);
}

void TextSocket::SetHandlers(Handlers handlers) {
    connection->handlers = std::move(handlers);
}

void TextSocket::SetSilenceLimit(std::chrono::milliseconds limit) {
    connection->silence.start(limit);
}

}  // namespace platform
