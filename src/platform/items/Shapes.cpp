/*
 * Paints the panels, bars, rings and backdrops of the interface from a few shared helpers. Each
 * Paint stacks layers from back to front, so the order of the calls decides what stays visible.
 * Shapes that paint outside their item widen Bounds to match, since the picture is no larger than
 * that. The helpers build on PaintRounded, which keeps radii valid, and on vertical gradients
 * between two colours of a Tone.
 */
#include "platform/items/Shapes.h"

#include <QPainter>
#include <QPainterPath>

namespace platform {
namespace {

constexpr qreal kShadowSpread = 16;
constexpr qreal kShadowOffset = 10;
constexpr int kShadowLayers = 8;
constexpr qreal kGlowWidth = 16;

// Reads four colours by position: highlight, top, bottom, lip. The tint multiplies red, green and
// blue but leaves alpha alone. A missing entry comes out as opaque black.
struct Tone {
    explicit Tone(const QVariantList& colors, QColor tint = Qt::white) {
        const auto at = [&](int index) {
            const auto color = colors.value(index).value<QColor>();
            return QColor::fromRgbF(color.redF() * tint.redF(), color.greenF() * tint.greenF(),
                                    color.blueF() * tint.blueF(), color.alphaF());
        };
        highlight = at(0);
        top = at(1);
        bottom = at(2);
        lip = at(3);
    }

    QColor highlight, top, bottom, lip;
};

QRectF Grown(const QRectF& rect, qreal by) {
    return rect.adjusted(-by, -by, by, by);
}

QColor Faded(QColor color, float alpha) {
    color.setAlphaF(alpha);
    return color;
}

void PaintRounded(QPainter& painter, const QRectF& rect, qreal radius, const QBrush& brush) {
    // Callers subtract insets from the radius, so it can arrive negative; one above half the
    // shorter side is cut to that half.
    radius = std::max<qreal>(0, std::min({radius, rect.width() / 2, rect.height() / 2}));
    painter.setBrush(brush);
    painter.drawRoundedRect(rect, radius, radius);
}

void PaintPlate(QPainter& painter, const QRectF& rect, qreal radius, QColor from, QColor to) {
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setStops({{0, from}, {1, to}});
    PaintRounded(painter, rect, radius, gradient);
}

// Stacks faint rounded layers into a soft edge. They grow from about -2.7 to 16, so fewer overlap
// further out and the shadow thins; where all eight overlap it is about 30% opaque.
void PaintShadow(QPainter& painter, const QRectF& body, qreal radius) {
    // The body hides the middle, which is most of a large panel.
    const qreal inset = std::min({radius, body.width() / 2, body.height() / 2});
    painter.save();
    // The hole is smaller than the body by the corner radius, because the shadow shows around the
    // rounded corners.
    painter.setClipRegion(QRegion(Grown(body, 2 * kShadowSpread + kShadowOffset).toRect()) -
                          Grown(body, -inset).toRect());
    for (int layer = 0; layer < kShadowLayers; ++layer) {
        const qreal grow = kShadowSpread * (layer - 1) / (kShadowLayers - 2);
        PaintRounded(painter, Grown(body, grow).translated(0, kShadowOffset), radius + grow, QColor(0, 10, 16, 11));
    }
    painter.restore();
}

// The lighter plate beneath stays visible as a thin rim, thickest at the top. The inner radius
// shrinks with the inset to keep the corners parallel.
void PaintFace(QPainter& painter, const QRectF& face, qreal radius, const Tone& tone) {
    PaintPlate(painter, face, radius, tone.highlight, tone.top);
    PaintPlate(painter, face.adjusted(3, 4, -3, -2), radius - 3, tone.top, tone.bottom);
}

void PaintLattice(QPainter& painter, QSizeF size, QColor color) {
    constexpr QSizeF kTile(120, 120);
    QPainterPath arch({-60, 0});
    arch.cubicTo(-56, -34, -14, -30, 0, -60);
    arch.cubicTo(14, -30, 56, -34, 60, 0);
    QPainterPath bud({0, -22});
    bud.quadTo(9, -8, 0, 6);
    bud.quadTo(-9, -8, 0, -22);

    QImage tile = BlankImage((kTile * RasterScale()).toSize());
    QPainter tilePainter(&tile);
    tilePainter.setRenderHint(QPainter::Antialiasing);
    tilePainter.scale(tile.width() / kTile.width(), tile.height() / kTile.height());
    // Motifs at the corners are cut by the tile's edges and continue on the opposite side, so the
    // repeats join without a seam. The one at the centre sets alternate rows off by half a tile.
    for (const QPointF foot : {QPointF(0, 0), {120, 0}, {60, 60}, {0, 120}, {120, 120}}) {
        tilePainter.strokePath(arch.translated(foot), QPen(Faded(color, 0.1f), 2));
        tilePainter.fillPath(bud.translated(foot), Faded(color, 0.09f));
    }
    tilePainter.end();

    // The tile is already in device pixels. Filling without the transform keeps the painter from
    // scaling it a second time.
    const QRectF pixels = painter.transform().mapRect(QRectF({}, size));
    painter.save();
    painter.resetTransform();
    painter.fillRect(pixels, tile);
    painter.restore();
}

void PaintRadial(QPainter& painter, const QRectF& rect, qreal centerHeight, const QGradientStops& stops) {
    // In object mode the coordinates run from 0 to 1 across the filled rectangle, so the circle
    // becomes an ellipse on an oblong item.
    QRadialGradient gradient(0.5, centerHeight, 0.75);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setStops(stops);
    // The extra 2 units push the antialiased edge outside the item, leaving no pale border.
    painter.fillRect(Grown(rect, 2), gradient);
}

/// Darker, and like any shadow a little bluer.
QColor Shade(QColor color, float brightness) {
    // White at brightness 0.5 becomes 0.45 red, 0.475 green and 0.58 blue.
    return QColor::fromRgbF(color.redF() * brightness * 0.9f, color.greenF() * brightness * 0.95f,
                            color.blueF() * (brightness + 0.08f));
}

}  // namespace

void Pane::Paint(QPainter& painter) const {
    if (borderWidth > 0) painter.setPen(QPen(borderColor, borderWidth));
    // The pen straddles its path, so moving in by half the border keeps the whole stroke inside
    // the item.
    PaintRounded(painter, Grown(boundingRect(), -borderWidth / 2), radius - borderWidth / 2, color);
}

void Plate::Paint(QPainter& painter) const {
    PaintPlate(painter, boundingRect(), radius, from, to);
}

QRectF Slab::Bounds() const {
    if (boundingRect().isEmpty()) return {};
    // Without a shadow, 2 units still hold the rim that Paint draws around the body.
    return shadow ? Grown(boundingRect(), kShadowSpread).adjusted(0, 0, 0, kShadowOffset) : Grown(boundingRect(), 2);
}

void Slab::Paint(QPainter& painter) const {
    const Tone colors(tone);
    // Sinking lowers the face and the top of the body but not the bottom. With lip 8 and sunk 6,
    // only 2 units of lip remain below the face, like a pressed key.
    const QRectF body = boundingRect().adjusted(0, sunk, 0, 0);
    const QRectF face(0, sunk, width(), height() - lip);
    if (shadow) PaintShadow(painter, body, radius);
    PaintRounded(painter, Grown(body, 2), radius + 2, colors.lip);
    PaintFace(painter, face, radius, colors);
    if (!gloss) return;
    const QRectF shine(9, face.top() + 9, width() - 18, face.height() * 0.42);
    PaintPlate(painter, shine, radius - 9, QColor(255, 255, 255, 0x48), QColor(255, 255, 255, 0x0C));
}

// The pale layer beneath shows through as a 3 unit light edge at the bottom, which makes the well
// look recessed.
void Well::Paint(QPainter& painter) const {
    PaintRounded(painter, boundingRect(), radius, QColor(0xA8, 0xF0, 0xF0, 0x38));
    PaintPlate(painter, boundingRect().adjusted(0, 0, 0, -3), radius, QColor(0x041C27), QColor(0x062A38));
}

void Bar::Paint(QPainter& painter) const {
    Well::Paint(painter);
    if (fill <= 0) return;
    const qreal margin = std::min<qreal>(5, height() / 6);
    QRectF filled = Grown(boundingRect(), -margin).adjusted(0, 0, 0, -2);
    // The filled part is at least as wide as it is high, so a small value keeps its round ends. At
    // 200 by 30 the inside is 190 by 18, and a fill of 0.05 gives 18 instead of 9.5.
    filled.setWidth(std::max(filled.height(), filled.width() * std::min<qreal>(fill, 1)));
    PaintFace(painter, filled, radius, Tone(fill >= 1 ? fullTone : tone, color));
}

void Ring::Paint(QPainter& painter) const {
    constexpr int kFullTurn = 360 * 16;
    if (fill <= 0) return;
    painter.setPen(QPen(color, thickness, Qt::SolidLine, Qt::RoundCap));
    // The arc starts at the top and runs clockwise in sixteenths of a degree; a fill of 0.25
    // sweeps -1440. The inset of half the thickness keeps the stroke inside the item.
    painter.drawArc(Grown(boundingRect(), -thickness / 2), kFullTurn / 4,
                    -qRound(std::min<qreal>(fill, 1) * kFullTurn));
}

QRectF Highlight::Bounds() const {
    return boundingRect().isEmpty() ? QRectF() : Grown(boundingRect(), kGlowWidth);
}

void Highlight::Paint(QPainter& painter) const {
    // The inner edge of each stroke stays 2 units inside the item while the outer one moves from 2
    // to 14 units outside, within the 16 that Bounds allows. The overlap makes the glow fade
    // outwards.
    for (qreal glow = 0; glow < kGlowWidth - 2; glow += 2) {
        painter.setPen(QPen(glow == 0 ? color : Faded(color, 0.11f), 4 + glow));
        PaintRounded(painter, Grown(boundingRect(), glow / 2), radius + glow / 2, Qt::NoBrush);
    }
}

// The last gradient veils the lattice: 0.55 opaque at the centre, 0.1 halfway and 0.75 at the end.
// The pattern is therefore clearest in a ring between them, and must be painted before that veil.
void Backdrop::Paint(QPainter& painter) const {
    PaintRadial(painter, boundingRect(), 0.36, {{0, color}, {0.5, Shade(color, 0.62f)}, {1, Shade(color, 0.32f)}});
    PaintLattice(painter, size(), glow);
    PaintRadial(painter, boundingRect(), 0.45,
                {{0, Faded(Shade(color, 0.74f), 0.55f)},
                 {0.5, Faded(Shade(color, 0.47f), 0.1f)},
                 {1, Faded(Shade(color, 0.16f), 0.75f)}});
}

}  // namespace platform
