/*
 * Declares the engine's handle on a QML item. The engine counts y upwards and turns
 * counterclockwise for positive angles while Qt does the opposite, so values are converted as they
 * pass through. The node owns its item, but QML may delete the item earlier, and the node has to
 * cope with that.
 */
#pragma once

#include <QPointer>
#include <QQuickItem>

#include "engine/ui/Stage.h"

namespace platform {

class ItemTransform;

/// A named QML item as the engine sees it. It owns the item.
class ItemNode final : public engine::Node {
public:
    ItemNode(QQuickItem& item, QQuickItem& canvas, std::string layout);
    ~ItemNode() override;

    /// None for an item without a name.
    static ItemNode* Of(const QObject* item);

    // Throws std::logic_error if the item has been deleted.
    QQuickItem& Item() const;

    std::string Describe() const override;
    bool Has(const char* property) const override;
    Value Get(const char* property) const override;
    void Set(const char* property, const Value& value) override;
    void Call(const char* method, double argument) override;

    void SetVisible(bool visible) override;
    // A node passed here or to StackBefore must be an ItemNode, as it is cast without a check.
    void SetParent(Node* parent) override;
    void StackBefore(Node* sibling) override;

    void SetOffset(engine::Vec2 offset) override;
    void SetRotation(float degrees) override { Item().setRotation(-degrees); }
    void SetScale(engine::Vec2 scale) override;
    engine::Vec2 Size() const override { return {Item().width(), Item().height()}; }
    engine::Vec2 ToCanvas(engine::Vec2 local) const override;
    engine::Vec2 FromCanvas(engine::Vec2 point) const override;
    engine::Vec2 OffsetToReach(engine::Vec2 canvasPoint) const override;

    void PlayClip(std::string_view name) override;
    void StopClip(std::string_view name) override;
    bool IsClipPlaying(std::string_view name) const override;

    void Draw(std::span<const engine::Quad> quads) override;

private:
    // Flipping y is its own inverse, so the same sum serves both directions.
    QPointF CanvasPoint(engine::Vec2 point) const { return {point.x, canvas.height() - point.y}; }
    QMetaProperty Property(const char* name) const;
    ItemTransform& Transform();
    QObjectList Clips(std::string_view name) const;

    // Becomes null when the item is deleted.
    QPointer<QQuickItem> item;
    // The item's address as its key in the table of nodes, still known after `item` has become
    // null. It must not be used to reach the item.
    const QObject* identity;
    QQuickItem& canvas;
    std::string layout;
    // Owned by the item, and null until the first offset or uneven scale.
    ItemTransform* transform = nullptr;
};

}  // namespace platform
