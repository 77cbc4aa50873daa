/*
 * Gives the engine access to a named QML item: its properties, place, clips and sprites. Calls go
 * through Item(), which throws once QML has deleted the item. Offsets and uneven stretches from
 * game code live in a transform of their own, so the position set by the layout stays untouched.
 * Points are flipped between the engine's upward y and Qt's downward y. A table from item to node
 * lets pointer events that hit an item find its node.
 */
#include "platform/canvas/ItemNode.h"

#include <QMetaProperty>
#include <unordered_map>

#include <QMatrix4x4>
#include <fmt/format.h>

#include "platform/items/SpriteLayer.h"

namespace platform {

using engine::Vec2;

/// What game code adds to an item's place in its layout: an offset, and a stretch about its centre.
class ItemTransform final : public QQuickTransform {
public:
    // The item is also the QObject parent, so the transform is deleted with it.
    explicit ItemTransform(QQuickItem& item) : QQuickTransform(&item), item(item) { appendToItem(&item); }

    void Set(Vec2 nextOffset, Vec2 nextStretch) {
        if (offset == nextOffset && stretch == nextStretch) return;
        offset = nextOffset;
        stretch = nextStretch;
        update();
    }

    // A point passes through these steps from the last to the first: centre to the origin,
    // stretch, then back and on by the offset. In an item 100 wide, stretched by 2 without an
    // offset, x = 0 becomes -50, then -100, then -50, and x = 100 becomes 150.
    void applyTo(QMatrix4x4* matrix) const override {
        const Vec2 center(item.width() / 2, item.height() / 2);
        matrix->translate(offset.x + center.x, center.y - offset.y);
        matrix->scale(stretch.x, stretch.y);
        matrix->translate(-center.x, -center.y);
    }

    Vec2 offset{0};
    Vec2 stretch{1};

private:
    QQuickItem& item;
};

namespace {

// The keys are only compared as addresses, so an entry may outlast its item until the node is
// destroyed.
std::unordered_map<const QObject*, ItemNode*> nodes;

struct ToVariant {
    QVariant operator()(bool value) const { return value; }
    QVariant operator()(double value) const { return value; }
    QVariant operator()(const std::string& value) const { return QString::fromStdString(value); }
    QVariant operator()(engine::Color value) const {
        using engine::Clamp01;
        // A channel of 1.2 is written as 1.
        return QColor::fromRgbF(Clamp01(value.r), Clamp01(value.g), Clamp01(value.b), Clamp01(value.a));
    }
};

/// An item's clips are its own and those of the nameless items inside it.
void CollectClips(const QQuickItem& item, const QString& name, QObjectList& clips) {
    // Animations are found among the QObject children, nested items among the visual ones, so both
    // lists are walked. An empty `name` collects every clip, and an animation without a name of
    // its own is no clip. The walk stops at named items, whose clips belong to their own nodes.
    for (QObject* child : item.children()) {
        const QString clipName =
            child->inherits("QQuickAbstractAnimation") ? child->property("name").toString() : QString();
        if (!clipName.isEmpty() && (name.isEmpty() || clipName == name)) clips.append(child);
    }
    for (const QQuickItem* child : item.childItems()) {
        if (child->objectName().isEmpty()) CollectClips(*child, name, clips);
    }
}

}  // namespace

ItemNode::ItemNode(QQuickItem& item, QQuickItem& canvas, std::string layout)
    : item(&item), identity(&item), canvas(canvas), layout(std::move(layout)) {
    nodes[identity] = this;
}

ItemNode::~ItemNode() {
    // The item may be long gone and its address in use by a new item with a node of its own, whose
    // entry must stay.
    if (Of(identity) == this) nodes.erase(identity);
    // Does nothing if QML got there first. Items that have this one as QObject parent are deleted
    // too, and the nodes of those find their pointer null.
    delete item.data();
}

ItemNode* ItemNode::Of(const QObject* item) {
    const auto found = nodes.find(item);
    return found == nodes.end() ? nullptr : found->second;
}

QQuickItem& ItemNode::Item() const {
    if (!item) throw std::logic_error(layout + ".qml has deleted one of its named items");
    return *item;
}

std::string ItemNode::Describe() const {
    return fmt::format("{}.qml ({})", layout, Item().objectName().toStdString());
}

bool ItemNode::Has(const char* property) const {
    return Item().metaObject()->indexOfProperty(property) >= 0;
}

QMetaProperty ItemNode::Property(const char* name) const {
    const QMetaObject& type = *Item().metaObject();
    const int index = type.indexOfProperty(name);
    if (index < 0) throw std::logic_error(fmt::format("{} has no property \"{}\"", Describe(), name));
    return type.property(index);
}

// Anything but a bool, string or colour is read as a number: an int of 3 arrives as 3.0, and a
// value without a numeric form as 0.
engine::Node::Value ItemNode::Get(const char* property) const {
    const QVariant value = Property(property).read(item);
    switch (value.typeId()) {
        case QMetaType::Bool: return value.toBool();
        case QMetaType::QString: return value.toString().toStdString();
        case QMetaType::QColor: {
            const auto color = value.value<QColor>();
            return engine::Color{color.redF(), color.greenF(), color.blueF(), color.alphaF()};
        }
        default: return value.toDouble();
    }
}

void ItemNode::Set(const char* property, const Value& value) {
    // Qt converts the value where it can; the write fails for a read-only property or a type it
    // cannot convert to.
    if (!Property(property).write(item, std::visit(ToVariant(), value))) {
        throw std::logic_error(fmt::format("{} cannot take that value for \"{}\"", Describe(), property));
    }
}

void ItemNode::Call(const char* method, double argument) {
    QMetaObject::invokeMethod(&Item(), method, Q_ARG(double, argument));
}

void ItemNode::SetVisible(bool visible) {
    // Unlike the methods that use Item(), this one does nothing when the item is gone.
    if (item) item->setVisible(visible);
}

// The visual parent decides where the item is drawn, the QObject parent when it is deleted, so
// both change together. Without a parent the item goes directly onto the canvas.
void ItemNode::SetParent(Node* parent) {
    QQuickItem& parentItem = parent ? static_cast<ItemNode*>(parent)->Item() : canvas;
    Item().setParentItem(&parentItem);
    Item().setParent(&parentItem);
}

// Later siblings are drawn on top. With no sibling, or one that has another parent, the item goes
// to the end and so above the rest.
void ItemNode::StackBefore(Node* sibling) {
    QQuickItem* next = sibling ? &static_cast<ItemNode*>(sibling)->Item() : nullptr;
    if (next && next->parentItem() == Item().parentItem()) return Item().stackBefore(next);
    const QQuickItem* last = Item().parentItem()->childItems().constLast();
    // Qt does not let an item be stacked after itself.
    if (last != item) Item().stackAfter(last);
}

ItemTransform& ItemNode::Transform() {
    if (!transform) transform = new ItemTransform(Item());  // A child of the item.
    return *transform;
}

void ItemNode::SetOffset(Vec2 offset) {
    // An item that is never offset needs no transform. Once there is one, zero has to be set as
    // well, to take back the last offset.
    if (transform || offset != Vec2(0)) Transform().Set(offset, Transform().stretch);
}

// An even scale goes to the item's own property, an uneven one to the transform, and the one not
// in use returns to 1 so that the two don't multiply. (2, 2) sets the scale to 2; a following (2,
// 1) sets it to 1 and the stretch to (2, 1).
void ItemNode::SetScale(Vec2 scale) {
    const bool isUniform = scale.x == scale.y;
    Item().setScale(isUniform ? scale.x : 1);
    if (transform || !isUniform) Transform().Set(Transform().offset, isUniform ? Vec2(1) : scale);
}

// `local` is measured from the item's centre with y upwards. On a canvas 1600 high, an unturned
// item of 100 by 100 at (200, 300) has its centre at (250, 350), so (0, 0) gives (250, 1250).
Vec2 ItemNode::ToCanvas(Vec2 local) const {
    const QPointF point = Item().mapToItem(&canvas, Item().boundingRect().center() + QPointF(local.x, -local.y));
    return {point.x(), canvas.height() - point.y()};
}

Vec2 ItemNode::FromCanvas(Vec2 point) const {
    const QPointF local = Item().mapFromItem(&canvas, CanvasPoint(point)) - Item().boundingRect().center();
    return {local.x(), -local.y()};
}

// Works in the parent's coordinates and starts from the layout's position, which leaves out the
// current offset. The result therefore replaces that offset and is not added to it: with the
// centre laid out at x = 20 and a target of 50 it is 30, whatever the offset is now.
Vec2 ItemNode::OffsetToReach(Vec2 canvasPoint) const {
    const QPointF wanted = Item().parentItem()->mapFromItem(&canvas, CanvasPoint(canvasPoint));
    const QPointF offset = wanted - (Item().position() + Item().boundingRect().center());
    return {offset.x(), -offset.y()};
}

QObjectList ItemNode::Clips(std::string_view name) const {
    QObjectList clips;
    CollectClips(Item(), QString::fromUtf8(name.data(), qsizetype(name.size())), clips);
    return clips;
}

// An unknown name throws before anything is stopped. Otherwise all of the item's clips stop,
// including this one, so it starts afresh. On a hidden item the clips stop and none starts.
void ItemNode::PlayClip(std::string_view name) {
    const QObjectList clips = Clips(name);
    if (clips.isEmpty()) throw std::logic_error(fmt::format("{} has no clip \"{}\"", Describe(), name));
    StopClip({});
    if (Item().isVisible()) QMetaObject::invokeMethod(clips.first(), "start");
}

void ItemNode::StopClip(std::string_view name) {
    for (QObject* clip : Clips(name)) QMetaObject::invokeMethod(clip, "stop");
}

// With an empty name, tells whether any clip is running.
bool ItemNode::IsClipPlaying(std::string_view name) const {
    return std::ranges::any_of(Clips(name), [](const QObject* clip) { return clip->property("running").toBool(); });
}

void ItemNode::Draw(std::span<const engine::Quad> quads) {
    auto* layer = qobject_cast<SpriteLayer*>(&Item());
    if (!layer) throw std::logic_error(Describe() + " is not a SpriteLayer");
    layer->Show(quads);
}

}  // namespace platform
