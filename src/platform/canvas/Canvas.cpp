/*
 * Runs QML layouts in a Qt Quick window on the engine's frames. Window events and calls to Queue
 * fill a list of gestures; DeliverInput empties it into the engine's input state and the pointer
 * router. Load turns a layout into a tree of named nodes, while Advance moves scrolling and clips
 * on by game time. Signals raised from QML wait in the bridge and go out after each gesture and
 * after each advance. Points are canvas points from the top left until Deliver flips them for the
 * engine.
 */
#include "platform/canvas/Canvas.h"

#include <QDir>
#include <QLoggingCategory>
#include <QQuickRenderControl>
#include <QThread>
#include <QThreadPool>

#include <fmt/format.h>
#include <private/qquickitem_p.h>

#include "base/Files.h"
#include "engine/Log.h"
#include "platform/canvas/ItemNode.h"
#include "platform/items/Art.h"
#include "platform/items/Label.h"
#include "platform/items/Shapes.h"
#include "platform/items/SpriteLayer.h"
#include "platform/items/Sprites.h"

namespace platform {
namespace {

constexpr qreal kWidth = engine::Screen::kWidth;
constexpr qreal kShortestHeight = engine::Screen::kReferenceHeight;
// The tallest shape the canvas takes, 21:9 upright: a width of 900 would allow a height of 2100. A
// window taller than that gets borders.
constexpr qreal kTallestHeight = kWidth * 21 / 9;
constexpr char kKit[] = "Tovenmark";

// Read by the singleton callback below when an engine first needs the Bridge, so it has to be set
// before a layout that uses it is loaded.
Bridge* currentBridge = nullptr;

QDir LayoutFolder() {
    return {QString::fromStdString(base::AssetPath("ui"))};
}

void RegisterKit() {
    qmlRegisterType<Art>(kKit, 1, 0, "Art");
    qmlRegisterType<Backdrop>(kKit, 1, 0, "Ground");
    qmlRegisterType<Bar>(kKit, 1, 0, "Bar");
    qmlRegisterType<Highlight>(kKit, 1, 0, "Rim");
    qmlRegisterType<Label>(kKit, 1, 0, "Label");
    qmlRegisterType<Pane>(kKit, 1, 0, "Pane");
    qmlRegisterType<Plate>(kKit, 1, 0, "Plate");
    qmlRegisterType<Ring>(kKit, 1, 0, "Ring");
    qmlRegisterType<ScrollArea>(kKit, 1, 0, "ScrollArea");
    qmlRegisterType<Slab>(kKit, 1, 0, "Slab");
    qmlRegisterType<SpriteLayer>(kKit, 1, 0, "SpriteLayer");
    qmlRegisterType<Touchable>(kKit, 1, 0, "Touchable");
    qmlRegisterType<Well>(kKit, 1, 0, "Well");
    qmlRegisterSingletonType<Bridge>(kKit, 1, 0, "Bridge", [](QQmlEngine*, QJSEngine*) {
        // The QML engine deletes a singleton it is handed unless told otherwise, and this one is a
        // member of the canvas.
        QQmlEngine::setObjectOwnership(currentBridge, QQmlEngine::CppOwnership);
        return currentBridge;
    });
}

/// The item's own `visible`. The public getter also looks at its ancestors.
bool IsSwitchedOn(QQuickItem& item) {
    return QQuickItemPrivate::get(&item)->explicitVisible;
}

void Repaint(QQuickItem& item) {
    // Qt expects update() only on items that draw something themselves and warns about others.
    if (item.flags() & QQuickItem::ItemHasContents) item.update();
    for (QQuickItem* child : item.childItems()) Repaint(*child);
}

}  // namespace

void Canvas::ChooseBackend(bool isOffscreen) {
    // Frames are driven from the main thread, and items share their textures without locks.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Qt remarks on every Hindi or Arabic text that falls back from the Latin font, which is how it is meant to work.
    QLoggingCategory::setFilterRules("qt.text.font.db.warning=false");
    // A backend named in the environment wins over a missing GPU, but not over isOffscreen.
    const bool isChosenByUser =
        qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND");
    // On Linux a usable GPU shows up as a render node such as renderD128. These are device files,
    // which QDir lists only with the System filter.
    const bool hasGpu = !QDir("/dev/dri").entryList({"renderD*"}, QDir::System).isEmpty();
    if (isOffscreen || (!isChosenByUser && !hasGpu)) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        // Qt's raster drawing hands each fill of more than a few rows to the global thread pool and waits for it. Most
        // redrawn regions are small, so waking a dozen threads costs more than it saves, and on a busy device far more;
        // but the board, smoothed at every pixel while it turns to the player on turn, is drawn far sooner by three.
        constexpr int kFillThreads = 3;
        // A device with two cores gets two threads, one with eight gets three.
        QThreadPool::globalInstance()->setMaxThreadCount(std::min(kFillThreads, QThread::idealThreadCount()));
    }
}

// The members are set up in the order the header declares them: the render control before the
// window that takes it, and the window before the root inside its content item. They are destroyed
// in reverse, so the window and its items go before the QML engine.
Canvas::Canvas(QSize windowSize, bool isOffscreen)
    : offscreenControl(isOffscreen ? std::make_unique<QQuickRenderControl>() : nullptr),
      window(isOffscreen ? std::make_unique<QQuickWindow>(offscreenControl.get()) : std::make_unique<QQuickWindow>()),
      root(new QQuickItem(window->contentItem())),
      router(*root) {
    // The types are registered with the whole process, so once is enough however many canvases are
    // made.
    [[maybe_unused]] static const bool isRegistered = (RegisterKit(), true);
    currentBridge = &bridge;
    qml.addImportPath(LayoutFolder().path());
    qml.setOutputWarningsToStandardError(false);
    connect(&qml, &QQmlEngine::warnings, this, [](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings)
            engine::Log::Write(engine::Log::Level::Fault, warning.toString().toStdString());
    });

    QSurfaceFormat format = window->format();
    format.setSamples(4);
    window->setFormat(format);
    window->setColor(QColor(0x041C27));
    window->resize(windowSize);
    window->installEventFilter(this);
    // Items scale about their centre by default. FitToWindow works out where the top left corner
    // goes, which holds only if scaling leaves that corner in place.
    root->setTransformOrigin(QQuickItem::TopLeft);
    FitToWindow();
}

Canvas::~Canvas() {
    // The window outlives the gestures and the router while the members are destroyed, so events
    // it gets in that time must not come here.
    window->removeEventFilter(this);
    ClearTextures();
    ClearShapedTexts();
}

// Fits the canvas's fixed width and shortest height into the window, then lets the height grow
// into spare room. For a canvas 900 wide and at least 1600 high, a window of 1800 by 4800 gives
// the scale min(2, 3) = 2. The height is min(2400, 2100) = 2100, which covers 4200 pixels and
// leaves a border of 300 above and below. A wide window gets its borders at the sides instead.
void Canvas::FitToWindow() {
    const QSizeF room = window->size();
    const qreal scale = std::min(room.width() / kWidth, room.height() / kShortestHeight);
    // A window without width or height keeps the previous fit.
    if (scale <= 0) return;
    root->setSize({kWidth, std::min(std::round(room.height() / scale), kTallestHeight)});
    root->setScale(scale);
    const QSizeF border = (room - root->size() * scale) / 2;
    root->setPosition({std::round(border.width()), std::round(border.height())});
    // With borders, items that slide off the canvas would show in them. Without borders the
    // window's edge cuts them off anyway.
    root->setClip(root->position() != QPointF());
    // Counted in device pixels, and set before the repaint so that items redraw with the new scale
    // in place.
    SetRasterScale(scale * window->devicePixelRatio());
    Repaint(*root);
}

// Returning true keeps an event from the window and so from Qt Quick's own handling. Presses reach
// items through the queue and the router instead.
bool Canvas::eventFilter(QObject*, QEvent* event) {
    const auto queueMouse = [&](Gesture gesture) {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        // A move carries no button of its own, so only presses and releases are checked for the
        // left one.
        if (gesture == Gesture::Move || mouse.button() == Qt::LeftButton)
            Queue(gesture, root->mapFromScene(mouse.position()));
        return true;
    };
    switch (event->type()) {
        case QEvent::MouseButtonPress: return queueMouse(Gesture::Press);
        case QEvent::MouseMove: return queueMouse(Gesture::Move);
        case QEvent::MouseButtonRelease: return queueMouse(Gesture::Release);
        // Qt sends the second click's press as an ordinary press as well, so this extra event
        // would count it twice.
        case QEvent::MouseButtonDblClick: return true;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            // Qt turns the first finger of a touch that nobody accepts into the mouse.
            event->ignore();
            return true;
        case QEvent::KeyPress: {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            const bool isBack = key.key() == Qt::Key_Escape || key.key() == Qt::Key_Back;
            // Holding the key down goes back once. Its repeats are still kept from the window.
            if (isBack && !key.isAutoRepeat()) Queue(Gesture::Back);
            return isBack;
        }
        // The window needs the event too.
        case QEvent::Resize: FitToWindow(); return false;
        default: return false;
    }
}

void Canvas::Queue(Gesture gesture, QPointF point) {
    // Moves in a row collapse into the latest: press, move, move, release is queued as press,
    // move, release. A move is not merged across a press or release, which would change where that
    // happened.
    if (gesture == Gesture::Move && !gestures.empty() && gestures.back().gesture == Gesture::Move) gestures.pop_back();
    gestures.push_back({gesture, point});
}

bool Canvas::Type(const QString& text) {
    QQuickItem* input = bridge.FocusedInput();
    if (!input) return false;
    // The key is unknown because only the text counts; one event carries the whole string.
    QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    return QCoreApplication::sendEvent(input, &event);
}

QImage Canvas::Grab() {
    return window->grabWindow();
}

void Canvas::DeliverInput(engine::InputState& state) {
    // The queue is emptied before the first delivery, so a gesture queued by game code in the
    // meantime waits for the next call. Signals go out after each gesture, so the next one meets
    // whatever the last has changed.
    for (const QueuedGesture& queued : std::exchange(gestures, {})) {
        Deliver(queued, state);
        bridge.DeliverSignals();
    }
    // On the screen, drawing lays out rows and columns; off it, nothing else would.
    if (offscreenControl) offscreenControl->polishItems();
}

void Canvas::Deliver(const QueuedGesture& queued, engine::InputState& state) {
    if (queued.gesture == Gesture::Back) {
        state.backWentDown = true;
        // Back has no point, so the pointer must stay where it was.
        return;
    }
    // The engine counts y upwards: on a canvas 1600 high, a point 100 below the top has y 1500.
    const engine::Vec2 position(queued.point.x(), root->height() - queued.point.y());
    // Has to come before the position is overwritten. It adds up, since several gestures can
    // arrive in one frame, and leaves out movement without a press.
    if (state.isPointerHeld) state.pointerDelta += position - state.pointerPosition;
    state.pointerPosition = position;

    // A second press while one is held falls through to the last branch and counts as a move. A
    // release without a press only updates the position.
    if (queued.gesture == Gesture::Press && !state.isPointerHeld) {
        state.isPointerHeld = state.pointerWentDown = true;
        router.Press(queued.point);
    } else if (queued.gesture == Gesture::Release && state.isPointerHeld) {
        state.isPointerHeld = false;
        state.pointerWentUp = true;
        router.Release(queued.point);
    } else if (state.isPointerHeld) {
        router.Move(queued.point);
    }
}

void Canvas::Advance(double seconds) {
    ScrollArea::StepAll(seconds);
    clipClock.Advance(seconds);
    // Clips may have raised signals during the step; game code hears of them once it is over.
    bridge.DeliverSignals();
}

engine::Sprite Canvas::AddPicture(std::string_view bytes) {
    return AddPictureSprite(bytes);
}

QQmlComponent& Canvas::ComponentFor(const std::string& layout) {
    // Each layout is read once and its component kept for later loads. One that failed is kept
    // too, so loading it again throws again.
    auto& component = components[layout];
    if (!component) {
        const auto file = QUrl::fromLocalFile(LayoutFolder().filePath(QString::fromStdString(layout + ".qml")));
        component = std::make_unique<QQmlComponent>(&qml, file);
    }
    return *component;
}

// Creation is split in two, so that the item is already hidden and has its parent when its
// bindings and completion handlers run.
engine::LoadedItem Canvas::Load(std::string_view name, engine::Node* parent) {
    const std::string layout(name);
    QQmlComponent& component = ComponentFor(layout);
    auto* item = component.isReady() ? qobject_cast<QQuickItem*>(component.beginCreate(qml.rootContext())) : nullptr;
    if (!item)
        throw std::runtime_error(fmt::format("cannot load {}.qml: {}", layout, component.errorString().toStdString()));

    // From here on the node owns the item, so an exception further down deletes it.
    auto node = std::make_unique<ItemNode>(*item, *root, layout);
    // It stays hidden until its object is active, so that no clip starts early.
    const bool startsVisible = IsSwitchedOn(*item);
    item->setVisible(false);
    node->SetParent(parent);
    component.completeCreate();
    // A layout "popups/Shop" whose root has no name becomes "Shop".
    if (item->objectName().isEmpty()) item->setObjectName(QString::fromStdString(layout).section('/', -1));

    engine::LoadedItem loaded{item->objectName().toStdString(), std::move(node), startsVisible, float(item->scale()),
                              float(-item->rotation())};
    CollectNamed(*item, layout, loaded.children);
    return loaded;
}

// Builds the tree of named items. A nameless item is passed over and its named descendants move up
// to the nearest named item: with Shop, a nameless row and Buy nested in that order, Buy becomes a
// child of Shop.
void Canvas::CollectNamed(QQuickItem& item, const std::string& layout, std::vector<engine::LoadedItem>& found) const {
    for (QQuickItem* child : item.childItems()) {
        if (child->objectName().isEmpty()) {
            CollectNamed(*child, layout, found);
            continue;
        }
        found.push_back({child->objectName().toStdString(), std::make_unique<ItemNode>(*child, *root, layout),
                         IsSwitchedOn(*child), float(child->scale()), float(-child->rotation())});
        // The recursion adds to the new entry's own children and not to `found`, so the reference
        // stays valid.
        CollectNamed(*child, layout, found.back().children);
    }
}

}  // namespace platform
