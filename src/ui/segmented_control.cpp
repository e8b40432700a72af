/*
 * Draws a row of equal segments and turns clicks and arrow keys into a choice. m_current changes
 * at once, while m_highlight follows it as a fractional segment position that paintEvent reads on
 * each repaint. User input goes through choose, which emits activated; setCurrentIndex alone stays
 * silent. Painting and hit testing both inset track() by the same amount, so a click lands on the
 * segment drawn there.
 */
#include "ui/segmented_control.h"

#include "ui/rounded_rect.h"
#include "ui/soft_shadow.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace morrowick {

namespace {

// sizeHint adds this on both sides of a label measured in the widget's own weight, whereas
// painting holds back only 8 px in total; the difference gives the wider demi-bold label room
// before it is elided.
constexpr int segmentPadding = 12;
constexpr int inset = 2;
const ShadowSpec highlightShadow{QColor(0, 0, 0, 45), 2, QPointF(0, 1)};

} // namespace

// The index is not checked against count; only a count of zero or less gives an empty rectangle.
QRectF segmentRect(int index, int count, const QRectF &bounds) {
    if (count <= 0) return {};
    const double w = bounds.width() / count;
    return {bounds.left() + w * index, bounds.top(), w, bounds.height()};
}

// The right edge is outside: with bounds from 0 to 300 and three segments, x = 150 gives 1 and x =
// 300 gives -1. Empty bounds return before the division, and the clamp keeps a rounded quotient
// from naming a segment past the last.
int segmentAt(double x, int count, const QRectF &bounds) {
    if (count <= 0 || x < bounds.left() || x >= bounds.right()) return -1;
    return std::clamp(static_cast<int>((x - bounds.left()) / (bounds.width() / count)), 0, count - 1);
}

SegmentedControl::SegmentedControl(QWidget *parent) : QWidget(parent) {
    // The control takes focus by tabbing, not by a click, so the arrow keys work once it has been
    // tabbed to.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_highlight.setOnChange([this] { update(); });
}

void SegmentedControl::setSegments(const QStringList &labels) {
    m_labels = labels;
    // A shorter list pulls the choice back to its last segment (index 3 with two labels becomes
    // 1); an empty list leaves 0, which then names no label. No signal tells of this change.
    m_current = std::clamp(m_current, 0, std::max(0, static_cast<int>(labels.size()) - 1));
    m_highlight.jumpTo(m_current);
    updateAccessibleText();
    updateGeometry();
    update();
}

void SegmentedControl::setCurrentIndex(int index) {
    if (index < 0 || index >= m_labels.size() || index == m_current) return;
    m_current = index;
    // While hidden there is nobody to see the slide, so the highlight goes to its place without
    // one.
    m_highlight.animateTo(index, isVisible() ? Motion::spring(0.3, 0.85) : Motion::instant());
    updateAccessibleText();
    update();
}

// The test is repeated from setCurrentIndex because that returns nothing: without it, activated
// would also go out for a rejected or unchanged index. Callers rely on this and pass -1 or one
// past the end freely.
void SegmentedControl::choose(int index) {
    if (index < 0 || index >= m_labels.size() || index == m_current) return;
    setCurrentIndex(index);
    emit activated(index);
}

QSize SegmentedControl::sizeHint() const {
    const QFontMetricsF metrics(font());
    double widest = 0;
    for (const QString &label : m_labels) widest = std::max(widest, metrics.horizontalAdvance(label));
    const int count = static_cast<int>(m_labels.size());
    const int height = static_cast<int>(std::ceil(metrics.height())) + 10;
    // All segments are as wide as the widest label needs: a widest label of 40.2 px gives
    // ceil(64.2) = 65 per segment, so three take 195 + 4 = 199 px.
    return {static_cast<int>(std::ceil(widest + 2 * segmentPadding)) * std::max(count, 1) + 2 * inset, height};
}

// Below the hinted width the labels are elided, so a segment may shrink to 24 px whatever its
// text.
QSize SegmentedControl::minimumSizeHint() const {
    return {static_cast<int>(m_labels.size()) * 24 + 2 * inset, sizeHint().height()};
}

QRectF SegmentedControl::track() const { return QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5); }

void SegmentedControl::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) painter.setOpacity(0.5);
    const QRectF bounds = track();
    const double radius = std::min(7.0, bounds.height() / 2);
    painter.fillPath(roundedRectPath(bounds, radius), m_colors.track);
    const int count = static_cast<int>(m_labels.size());
    if (count == 0) return;

    const QRectF inner = bounds.adjusted(inset, inset, -inset, -inset);
    const double w = inner.width() / count;
    // A highlight value of 0.5 puts the rectangle halfway between the first two segments.
    const QRectF chosen(inner.left() + w * m_highlight.value(), inner.top(), w, inner.height());
    // Taking the inset off the radius keeps the highlight's corners concentric with the track's, 5
    // inside 7. In a very low control the result may drop below zero, which roundedRectPath treats
    // as square corners.
    paintShadow(painter, chosen, radius - inset, highlightShadow);
    painter.fillPath(roundedRectPath(chosen, radius - inset), m_colors.highlight);

    for (int i = 0; i < count; ++i) {
        // A divider shows only when the highlight is at least a whole segment from both cells
        // beside it. With four segments and the highlight at 1, only the line between cells 2 and
        // 3 is drawn; during a slide the lines come and go with the moving highlight.
        const QRectF cell = segmentRect(i, count, inner);
        // Dividers between unchosen neighbours, as on a classic segmented control.
        if (i > 0 && std::abs(m_highlight.value() - i) >= 1 && std::abs(m_highlight.value() - (i - 1)) >= 1) {
            QColor divider = m_colors.text;
            divider.setAlphaF(0.2f);
            painter.setPen(QPen(divider, 1));
            painter.drawLine(QPointF(cell.left(), cell.top() + 5), QPointF(cell.left(), cell.bottom() - 5));
        }
        QFont face = font();
        // Weight and colour follow m_current, so they switch at once while the highlight is still
        // sliding.
        if (i == m_current) face.setWeight(QFont::DemiBold);
        painter.setFont(face);
        painter.setPen(i == m_current ? m_colors.chosenText : m_colors.text);
        const QFontMetricsF metrics(face);
        painter.drawText(cell, Qt::AlignCenter | Qt::TextSingleLine,
                         metrics.elidedText(m_labels[i], Qt::ElideRight, cell.width() - 8));
    }
    if (m_focusRing.isShown()) {
        painter.setPen(QPen(QColor(0x2F, 0x7D, 0xF6, 140), 2));
        painter.setBrush(Qt::NoBrush);
        // The path lies 1 px inside the widget, half a pixel from track() and half from here, so
        // the outer half of the 2 px pen just fits.
        painter.drawPath(roundedRectPath(bounds.adjusted(0.5, 0.5, -0.5, -0.5), radius));
    }
}

void SegmentedControl::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    const QRectF inner = track().adjusted(inset, inset, -inset, -inset);
    choose(segmentAt(event->position().x(), static_cast<int>(m_labels.size()), inner));
}

void SegmentedControl::keyPressEvent(QKeyEvent *event) {
    // Stepping past either end gives an index that choose ignores, so the choice does not wrap
    // around.
    if (event->key() == Qt::Key_Left) return choose(m_current - 1);
    if (event->key() == Qt::Key_Right) return choose(m_current + 1);
    QWidget::keyPressEvent(event);
}

void SegmentedControl::changeEvent(QEvent *event) {
    // sizeHint measures the labels in the current font, so the layout has to ask again.
    if (event->type() == QEvent::FontChange) updateGeometry();
    QWidget::changeEvent(event);
}

void SegmentedControl::focusInEvent(QFocusEvent *event) {
    if (m_focusRing.update(event)) update();
    QWidget::focusInEvent(event);
}

void SegmentedControl::focusOutEvent(QFocusEvent *event) {
    if (m_focusRing.update(event)) update();
    QWidget::focusOutEvent(event);
}

void SegmentedControl::updateAccessibleText() {
    // With no labels m_current is still 0, so the bound is tested before the list is read.
    setAccessibleDescription(m_current < m_labels.size() ? m_labels[m_current] : QString());
}

} // namespace morrowick
