#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <map>
#include <memory>
#include <vector>

#include "engine/ui/Stage.h"
#include "platform/canvas/Bridge.h"
#include "platform/canvas/ClipClock.h"
#include "platform/canvas/PointerRouter.h"

class QQuickRenderControl;

namespace platform {

/// The engine's stage as a Qt Quick window, on the screen or off it.
class Canvas final : public engine::Stage, private QObject {
public:
    enum class Gesture { Press, Move, Release, Back };

    /// Call before the first canvas: without a real GPU, Qt's software renderer is several times faster.
    static void ChooseBackend(bool isOffscreen);

    Canvas(QSize windowSize, bool isOffscreen);
    ~Canvas() override;

    QQuickWindow& Window() const { return *window; }
    QQuickItem& Root() const { return *root; }
    QQuickItem* ItemAt(QPointF point) const { return router.ItemAt(point); }

    /// Queues what the player does for the next frame. Points are canvas points from the top left.
    void Queue(Gesture gesture, QPointF point = {});
    /// Sends text to the focused input field; false when there is none.
    bool Type(const QString& text);
    QImage Grab();

    engine::LoadedItem Load(std::string_view layout, engine::Node* parent) override;
    engine::Vec2 CanvasSize() const override { return {root->width(), root->height()}; }
    void DeliverInput(engine::InputState& state) override;
    void Advance(double seconds) override;
    engine::Sprite AddPicture(std::string_view bytes) override;

private:
    struct QueuedGesture {
        Gesture gesture;
        QPointF point;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    void FitToWindow();
    void Deliver(const QueuedGesture& queued, engine::InputState& state);
    QQmlComponent& ComponentFor(const std::string& layout);
    void CollectNamed(QQuickItem& item, const std::string& layout, std::vector<engine::LoadedItem>& found) const;

    ClipClock clipClock;
    Bridge bridge;
    QQmlEngine qml;
    std::map<std::string, std::unique_ptr<QQmlComponent>> components;
    std::unique_ptr<QQuickRenderControl> offscreenControl;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* root;
    PointerRouter router;
    std::vector<QueuedGesture> gestures;
};

}  // namespace platform
