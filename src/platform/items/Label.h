#pragma once

#include "platform/items/PaintedItem.h"
#include "platform/items/TextShaping.h"

namespace platform {

/// Display text with an outline and a drop. It takes the size of its text; given less room it shrinks, or with `wrap`
/// breaks into lines first.
class Label : public PaintedItem {
    Q_OBJECT
    /// What shows: the text if there is one, or else the translation of `term`.
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    /// Whether the text is shown cut short with an ellipsis. For reading, not for binding.
    Q_PROPERTY(bool cutShort READ IsCutShort)
public:
    enum Align { Left, Center, Right };
    Q_ENUM(Align)

    QString Text() const { return text.isEmpty() ? translation : text; }
    QString Shown() const { return capitals ? Text().toUpper() : Text(); }
    bool IsCutShort() const { return isCutShort; }
    void SetText(const QString& value);
    Q_SIGNAL void textChanged();

    LOOK_PROPERTY(QString, term, {})
    LOOK_PROPERTY(QString, family, QStringLiteral("M PLUS 2"))
    LOOK_PROPERTY(int, size, 34)
    LOOK_PROPERTY(QColor, color, QColor(0xFFFAEC))
    /// When set, the letters fade from `color` at the top to this.
    LOOK_PROPERTY(QColor, fadeTo, {})
    LOOK_PROPERTY(QColor, edge, QColor(0x041C27))
    LOOK_PROPERTY(qreal, outline, 0)
    /// Below zero it follows the size.
    LOOK_PROPERTY(qreal, drop, -1)
    LOOK_PROPERTY(int, align, Center)
    LOOK_PROPERTY(qreal, maxWidth, 0)
    /// The smallest share of its size that a line may shrink to within `maxWidth`; a longer one is cut short with an
    /// ellipsis. At zero it shrinks as far as it must.
    LOOK_PROPERTY(qreal, leastScale, 0)
    LOOK_PROPERTY(bool, wrap, false)
    LOOK_PROPERTY(bool, markup, false)
    /// Draws the text in capitals, in the scripts that have them; `text` still reads as it was given.
    LOOK_PROPERTY(bool, capitals, false)

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void Invalidate() override;
    QRectF Bounds() const override;
    void Paint(QPainter& painter) const override;

private:
    qreal Drop() const { return drop < 0 ? qRound(size / 14.0) : drop; }
    qreal Shrinkage() const;
    qreal AlignedX(qreal contentWidth, qreal room) const { return (room - contentWidth) * align / 2; }
    QRectF TextRect() const;
    /// The longest start of the text that, with an ellipsis, is no wider than `room`.
    std::shared_ptr<const ShapedText> CutShort(const TextStyle& style, qreal room) const;

    QString text;
    QString translation;
    std::shared_ptr<const ShapedText> shaped;
    bool isLayingOut = false;
    bool isCutShort = false;
};

}  // namespace platform
