/*
 * Lays out a text and paints it as filled glyph outlines over an edge and a drop. Invalidate does
 * the layout: it translates, shapes, shrinks wrapped text to the height or cuts a single line
 * short, then publishes the implicit size. Bounds and Paint only read the shaped result, so a
 * change that affects the text must pass through Invalidate first. Both place the text through
 * TextRect and Shrinkage, which keeps the picture and its bounds in step.
 */
#include "platform/items/Label.h"

#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QScopedValueRollback>
#include <QTextBoundaryFinder>

#include "engine/services/Localization.h"
#include "engine/services/Service.h"

namespace platform {
namespace {

constexpr int kSmallestWrappedSize = 18;
// Room for the marks that Devanagari and Arabic set above and below a line, as a share of the size.
constexpr qreal kOverhang = 0.3;

// Winding fill keeps overlapping contours solid; the odd-even rule would punch holes where they
// cross.
QPainterPath Outline(const QGlyphRun& run, QPointF origin) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const QRawFont font = run.rawFont();
    const auto glyphs = run.glyphIndexes();
    const auto positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size(); ++i)
        path.addPath(font.pathForGlyph(glyphs[i]).translated(origin + positions[i]));
    return path;
}

}  // namespace

void Label::SetText(const QString& value) {
    if (text == value) return;
    text = value;
    Invalidate();
    Q_EMIT textChanged();
}

void Label::componentComplete() {
    PaintedItem::componentComplete();
    Invalidate();
}

// A view that outlives a change of language catches up when it next shows. The parts of a hidden view also turn
// visible as it is taken apart, but by then they have left the window.
void Label::itemChange(ItemChange change, const ItemChangeData& data) {
    PaintedItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged && data.boolValue && window() && !term.isEmpty()) Invalidate();
}

void Label::Invalidate() {
    PaintedItem::Invalidate();
    if (!isComponentComplete() || isLayingOut) return;
    // Setting the implicit size below can resize the item, and geometryChange then calls
    // Invalidate again. The guard ends that inner call before it lays out anew.
    const QScopedValueRollback guard(isLayingOut, true);
    translation = term.isEmpty()
                      ? QString()
                      : QString::fromStdString(engine::Service<engine::Localization>().Translate(term.toStdString()));

    // A wrap width of 0 goes with unwrapped text. An explicit width takes precedence over
    // maxWidth.
    TextStyle style{family, size, markup, wrap ? qRound(widthValid() ? width() : maxWidth) : 0};
    shaped = Shape(Shown(), style);
    // Each pass shapes the text anew, because a smaller size also moves the line breaks: 34, 32,
    // 30 and so on. Height is handled only here, since Shrinkage looks at the width alone.
    while (wrap && heightValid() && shaped->size.height() > height() && style.size > kSmallestWrappedSize) {
        style.size -= 2;
        shaped = Shape(Shown(), style);
    }
    // With maxWidth 100 and leastScale 0.5, a text up to 200 wide is merely scaled down. A longer
    // one is cut to fit 200, which at half size fills the 100.
    isCutShort = !wrap && !markup && maxWidth > 0 && leastScale > 0 && shaped->size.width() * leastScale > maxWidth;
    if (isCutShort) shaped = CutShort(style, maxWidth / leastScale);
    const qreal natural = std::ceil(shaped->size.width());
    setImplicitSize(maxWidth > 0 ? std::min(natural, maxWidth) : natural, std::ceil(shaped->size.height()));
}

std::shared_ptr<const ShapedText> Label::CutShort(const TextStyle& style, qreal room) const {
    // Cut only between whole characters as they are read, so that no mark or conjunct is split.
    const QString whole = Shown();
    // Offsets just past each character, so ends[n - 1] is the length of the first n. The finder
    // returns -1 once it has passed the end.
    std::vector<qsizetype> ends;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, whole);
    for (qsizetype end = characters.toNextBoundary(); end > 0; end = characters.toNextBoundary()) ends.push_back(end);
    const auto shortened = [&](size_t count) {
        return Shape(whole.left(count ? ends[count - 1] : 0).trimmed() + QChar(0x2026), style);
    };
    // Binary search for the largest count that fits, taking the width to grow with the count. If 4
    // of 10 characters fit, it tries 5, 2, 3 and 4. Since low starts at 1, middle - 1 cannot wrap
    // below zero. If nothing fits, the ellipsis stands alone.
    size_t fitting = 0;
    for (size_t low = 1, high = ends.size(); low <= high;) {
        const size_t middle = (low + high) / 2;
        if (shortened(middle)->size.width() <= room) {
            fitting = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return shortened(fitting);
}

qreal Label::Shrinkage() const {
    return shaped->size.width() > width() ? width() / shaped->size.width() : 1;
}

QRectF Label::TextRect() const {
    const QSizeF shown = shaped->size * Shrinkage();
    return {{AlignedX(shown.width(), width()), (height() - shown.height()) / 2}, shown};
}

QRectF Label::Bounds() const {
    // There is no shaped text before the first layout, and TextRect would follow the null pointer.
    if (!shaped || shaped->size.isEmpty() || width() <= 0) return {};
    const qreal margin = outline + size * kOverhang;
    return TextRect().adjusted(-margin, -margin, margin, margin + Drop());
}

void Label::Paint(QPainter& painter) const {
    // Moving up by half the drop centres the letters and their drop together. The move precedes
    // the scaling, so it stays in item units.
    painter.translate(TextRect().topLeft() - QPointF(0, Drop() / 2));
    painter.scale(Shrinkage(), Shrinkage());

    std::vector<std::pair<QPainterPath, QColor>> letters;
    for (const ShapedText::Line& line : shaped->lines) {
        const QPointF origin = line.origin + QPointF(AlignedX(line.width, shaped->size.width()), 0);
        for (const ShapedText::Run& run : line.runs) letters.emplace_back(Outline(run.glyphs, origin), run.color);
    }

    // A stroke is centred on its path, so half of the doubled width lies outside the letter and
    // the face covers the inner half.
    const QPen pen =
        outline > 0 ? QPen(edge, 2 * outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen);
    // The edges of all letters come before the first face; otherwise the outline of one letter
    // would cover its neighbour.
    for (const auto& [path, ownColor] : letters) {
        if (Drop() > 0) painter.fillPath(path.translated(0, Drop()), edge);
        if (outline <= 0) continue;
        painter.strokePath(path, pen);
        if (Drop() > 0) painter.strokePath(path.translated(0, Drop()), pen);
    }

    // Above 20% and below 75% of the text's height the end colours continue unchanged. The fade
    // spans the whole text, not each line.
    QLinearGradient fade(0, shaped->size.height() * 0.2, 0, shaped->size.height() * 0.75);
    fade.setStops({{0, color}, {1, fadeTo}});
    const QBrush face = fadeTo.isValid() ? QBrush(fade) : QBrush(color);
    for (const auto& [path, ownColor] : letters) painter.fillPath(path, ownColor.isValid() ? ownColor : face);
}

}  // namespace platform
