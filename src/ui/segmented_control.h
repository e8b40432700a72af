#pragma once

#include "ui/animated_value.h"
#include "ui/focus_ring.h"

#include <QColor>
#include <QStringList>
#include <QWidget>

namespace morrowick {

// Segment i of `count` equal segments across a control `width` wide, and the segment under x
// (-1 outside).
[[nodiscard]] QRectF segmentRect(int index, int count, const QRectF &bounds);
[[nodiscard]] int segmentAt(double x, int count, const QRectF &bounds);

// A row of equal segments of which exactly one is chosen; the highlight slides to a new choice.
// Left and right arrow keys move the choice.
class SegmentedControl : public QWidget {
    Q_OBJECT

public:
    explicit SegmentedControl(QWidget *parent = nullptr);

    void setSegments(const QStringList &labels);
    [[nodiscard]] QStringList segments() const { return m_labels; }
    [[nodiscard]] int currentIndex() const { return m_current; }
    // Chooses a segment without announcing it (the caller's model changed).
    void setCurrentIndex(int index);

    struct Colors {
        QColor track{0, 0, 0, 26};
        QColor highlight{Qt::white};
        QColor text{0x33, 0x33, 0x33};
        QColor chosenText{0x22, 0x22, 0x22};
    };

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

signals:
    // The player chose another segment.
    void activated(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void choose(int index);
    [[nodiscard]] QRectF track() const;
    void updateAccessibleText();

    QStringList m_labels;
    int m_current = 0;
    Colors m_colors;
    AnimatedValue m_highlight; // the highlight's position, in segments
    FocusRingTracker m_focusRing;
};

} // namespace morrowick
