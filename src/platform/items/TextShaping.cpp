/*
 * Turns a string into positioned glyph runs and keeps the results in a cache. On a miss, the
 * markup is taken out first and becomes spans of size and colour. QTextLayout then breaks the
 * plain text into lines and picks the glyphs, but the vertical places of the lines are computed
 * here from the font sizes. Colours do not go through the layout; they travel with the runs.
 */
#include "platform/items/TextShaping.h"

#include <QHash>
#include <QRegularExpression>
#include <QTextLayout>

namespace platform {
namespace {

constexpr int kLargestBodySize = 34;
constexpr qreal kLineHeight = 1.3;
// Lines are placed by the middle of their capitals, so that every script centres alike whatever its font's metrics.
constexpr qreal kHalfCapHeight = 0.36;
constexpr qsizetype kMaxCached = 4000;

// Positions count in the text as it is once the tags are gone.
struct Span {
    int start, length, size;
    QColor color;
};

QHash<QString, std::shared_ptr<const ShapedText>> cache;

QFont FontFor(const QString& family, int size) {
    QFont font;
    font.setFamilies({family, "Noto Sans Devanagari", "Noto Kufi Arabic"});
    font.setPixelSize(size);
    font.setWeight(size > kLargestBodySize ? QFont::Black : QFont::ExtraBold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

/// Takes the tags out of `text` and returns the stretches between them.
std::vector<Span> ReadMarkup(QString& text, int size) {
    static const QRegularExpression tag(R"(<(/?)(size|color)(?:=['"]?([#\w]+)['"]?)?>)");
    // The bottom of each stack is the default and is never popped, so a stray closing tag does no
    // harm.
    std::vector<int> sizes{size};
    std::vector<QColor> colors{QColor()};
    std::vector<Span> spans;
    // For "a<color=red>b</color>" the first tag is found at 1, which gives the span "a" and leaves
    // "ab</color>". The search goes on from 1, finds the closing tag at 2, gives "b" in red and
    // leaves "ab".
    for (int start = 0;;) {
        const auto match = tag.match(text, start);
        const int end = int(match.hasMatch() ? match.capturedStart() : text.size());
        if (end > start) spans.push_back({start, end - start, sizes.back(), colors.back()});
        if (!match.hasMatch()) return spans;

        const auto apply = [&](auto& stack, auto value) {
            if (match.captured(1).isEmpty()) return stack.push_back(value);
            if (stack.size() > 1) stack.pop_back();
        };
        if (match.captured(2) == "size") {
            // A missing or unreadable number reads as 0 and so becomes 8.
            apply(sizes, std::clamp(match.captured(3).toInt(), 8, 300));
        } else {
            apply(colors, QColor(match.captured(3)));
        }
        text.remove(end, match.capturedLength());
        start = end;
    }
}

ShapedText ShapeAfresh(QString text, const TextStyle& style) {
    // QTextLayout breaks lines at this separator, not at a newline character.
    text.replace('\n', QChar::LineSeparator);
    const auto spans =
        style.hasMarkup ? ReadMarkup(text, style.size) : std::vector<Span>{{0, int(text.size()), style.size, {}}};

    // Must come after ReadMarkup, which changes `text` and gives spans that fit only the result.
    QTextLayout layout(text, FontFor(style.family, style.size));
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(style.wrapWidth > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    option.setUseDesignMetrics(true);
    // An Arabic sentence runs from the right as a whole, so that its full stop comes at its end.
    option.setTextDirection(Qt::LayoutDirectionAuto);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    QList<QTextLayout::FormatRange> formats;
    for (const Span& span : spans) {
        if (span.size == style.size) continue;
        formats.append({span.start, span.length, {}});
        formats.last().format.setFont(FontFor(style.family, span.size));
    }
    layout.setFormats(formats);

    // Without a wrap width, each line is made so wide that in practice only the separators end it.
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(style.wrapWidth > 0 ? style.wrapWidth : 100000);
    layout.endLayout();

    // A default QSizeF is (-1, -1), which would shift every line, so the sums start from an
    // explicit zero.
    ShapedText shaped{.size = {0, 0}};
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        ShapedText::Line& placed = shaped.lines.emplace_back();
        int size = 0;
        for (const Span& span : spans) {
            // The part of the span that lies on this line; a span that wraps gives runs to several
            // lines.
            const int from = std::max(span.start, line.textStart());
            const int to = std::min(span.start + span.length, line.textStart() + line.textLength());
            if (from >= to) continue;
            size = std::max(size, span.size);
            for (const QGlyphRun& glyphs : line.glyphRuns(from, to - from)) placed.runs.push_back({glyphs, span.color});
        }
        // A line that no span touches still takes up the height of the style's own size.
        if (size == 0) size = style.size;
        // At size 20 a line is 26 high and its baseline lies 20 * 1.01 = 20.2 below its top.
        // Capitals reach up 14.4 from there, so their middle is at 13, half the line.
        const qreal baseline = shaped.size.height() + size * (kLineHeight / 2 + kHalfCapHeight);
        placed.width = line.naturalTextWidth();
        // The glyph positions already include the layout's own line offset and ascent, so both are
        // taken off again.
        placed.origin = {-line.naturalTextRect().left(), baseline - line.y() - line.ascent()};
        shaped.size = {std::max(shaped.size.width(), placed.width), shaped.size.height() + size * kLineHeight};
    }
    return shaped;
}

}  // namespace

std::shared_ptr<const ShapedText> Shape(const QString& text, const TextStyle& style) {
    // Whoever still holds a shaped text keeps it alive through the shared pointer.
    if (cache.size() > kMaxCached) cache.clear();
    // The text comes last in the key, after a newline, as it can contain anything. The reference
    // stays valid while ShapeAfresh runs, since that never touches the cache.
    auto& shaped = cache[QString::asprintf("%d %d %d ", style.size, style.hasMarkup, style.wrapWidth) + style.family +
                         '\n' + text];
    if (!shaped) shaped = std::make_shared<ShapedText>(ShapeAfresh(text, style));
    return shaped;
}

void ClearShapedTexts() {
    cache.clear();
}

}  // namespace platform
