#pragma once

#include <QColor>
#include <QGlyphRun>
#include <QString>
#include <memory>
#include <vector>

namespace platform {

struct TextStyle {
    QString family;
    int size;
    /// Understands <size=N> and <color=...>, each with its closing tag.
    bool hasMarkup;
    /// Lines break at this width; at zero, only where the text says so.
    int wrapWidth;
};

struct ShapedText {
    struct Run {
        QGlyphRun glyphs;
        /// Invalid unless markup chose it.
        QColor color;
    };
    struct Line {
        std::vector<Run> runs;
        /// Moves the glyphs so that the line starts at x = 0 and sits at its place below y = 0.
        QPointF origin;
        qreal width;
    };

    std::vector<Line> lines;
    QSizeF size;
};

/// Shapes any of the game's three scripts. Results are cached, since the menu is rebuilt after every match.
std::shared_ptr<const ShapedText> Shape(const QString& text, const TextStyle& style);

void ClearShapedTexts();

}  // namespace platform
