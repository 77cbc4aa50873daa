/*
 * Turns an item's look into a texture node for the scene graph. A changed property or size calls
 * Invalidate, which schedules an update; updatePaintNode then asks Bounds for the area and Picture
 * for the texture. Picture runs the subclass's Paint on an image of matching pixel size, and
 * shares the result under LookKey when caching is worthwhile.
 */
#include "platform/items/PaintedItem.h"

#include <QMetaProperty>
#include <QPainter>

#include <fmt/format.h>

namespace platform {
namespace {

std::string Spell(const QVariant& value) {
    // The number keeps the alpha, so colours that differ only in opacity get different keys. A
    // list has no single string form and is joined from its items.
    if (value.typeId() == QMetaType::QColor) return std::to_string(value.value<QColor>().rgba());
    if (value.typeId() == QMetaType::QVariantList) return value.toStringList().join(',').toStdString();
    return value.toString().toStdString();
}

}  // namespace

PaintedItem::PaintedItem(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag Qt Quick does not call updatePaintNode.
    setFlag(ItemHasContents);
}

qreal PaintedItem::Density() const {
    // The nearest ancestor with the property decides; magnifications further up are not multiplied
    // in.
    for (const QQuickItem* above = parentItem(); above; above = above->parentItem()) {
        const QVariant magnification = above->property("magnification");
        if (magnification.isValid()) return RasterScale() * magnification.toReal();
    }
    return RasterScale();
}

QSize PaintedItem::Pixels(QSizeF size) const {
    return (size * Density()).toSize().expandedTo({1, 1});
}

void PaintedItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) Invalidate();
}

void PaintedItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged) update();
}

std::string PaintedItem::LookKey() const {
    // Properties that a layout adds to the C++ class do not change the picture.
    const QMetaObject* type = metaObject();
    // QML derives types with names like Art_QMLTYPE_3, which would split the cache. The climb ends
    // at PaintedItem at the latest.
    while (!QByteArrayView(type->className()).startsWith("platform::") ||
           QByteArrayView(type->className()).contains('_'))
        type = type->superClass();

    std::string key = fmt::format("{} {} {} {}", type->className(), width(), height(), Density());
    // Starting after PaintedItem's own properties leaves out inherited ones such as x and y, so
    // equal items share a picture wherever they stand.
    for (int i = staticMetaObject.propertyCount(); i < type->propertyCount(); ++i)
        key += '\n' + Spell(type->property(i).read(this));
    return key;
}

SharedTexture PaintedItem::Picture(const QRectF& bounds) const {
    const auto paint = [&] {
        QImage image = BlankImage(Pixels(bounds.size()));
        if (IsOpaque()) image.reinterpretAsFormat(QImage::Format_RGB32);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setPen(Qt::NoPen);
        // The pixel size was rounded, so the scale comes from the real ratio: 10.4 units on 10
        // pixels scale by about 0.96, and the drawing still fills the image.
        painter.scale(image.width() / bounds.width(), image.height() / bounds.height());
        painter.translate(-bounds.topLeft());
        Paint(painter);
        painter.end();
        return image;
    };
    return IsWorthCaching() ? CachedTexture(LookKey(), paint) : std::make_shared<Texture>(paint());
}

QSGNode* PaintedItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // Qt hands over the old node, so owning it here deletes it on the early returns.
    std::unique_ptr<TextureNode> node(static_cast<TextureNode*>(old));
    if (!isVisible()) return nullptr;
    const QRectF bounds = Bounds();
    if (bounds.isEmpty()) return nullptr;

    SharedTexture texture = Picture(bounds);
    // The size is taken back from whole pixels, so that a texel covers one pixel instead of being
    // stretched to fractional bounds.
    QRectF place({}, QSizeF(texture->Image().size()) / Density());
    place.moveCenter(bounds.center());
    if (!node) node = std::make_unique<TextureNode>(*window());
    node->Show(std::move(texture), place);
    node->setOpacity(PictureOpacity());
    return node.release();
}

}  // namespace platform
