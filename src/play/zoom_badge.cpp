/*
 * Paints a small capsule-shaped button that shows the current zoom with one decimal. The number is
 * kept only as the button's text, so the size hint, the painting and the test for a change all
 * read the same string. The tooltip and accessible name are set apart from it, at construction and
 * again on a language change.
 */
#include "play/zoom_badge.h"

#include "presentation/palette.h"
#include "ui/fonts.h"
#include "ui/rounded_rect.h"
#include "ui/text_fit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace morrowick {

namespace {

const char *const kZoomOut = QT_TRANSLATE_NOOP("Morrowick", "Zoom out to the whole board");

} // namespace

ZoomBadge::ZoomBadge(QWidget *parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    retranslate();
}

// Zooms that round to the same decimal stop at the comparison: 1.52 and 1.54 both give 1.5×, so a
// smooth zoom asks for layout and repainting only when a shown digit changes.
void ZoomBadge::setZoom(double zoom) {
    const QString text = QString::asprintf("%.1f", zoom) + QChar(0x00D7);
    if (text == this->text()) return;
    setText(text);
    updateGeometry();
    update();
}

void ZoomBadge::retranslate() {
    const QString help = QCoreApplication::translate("Morrowick", kZoomOut);
    setToolTip(help);
    setAccessibleName(help);
}

void ZoomBadge::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QAbstractButton::changeEvent(event);
}

QSize ZoomBadge::sizeHint() const {
    const QFontMetrics metrics(Fonts::font(12, QFont::Bold));
    // Wide enough for the widest zoom, so the badge does not jump as the digits change.
    const int textWidth = std::max(metrics.horizontalAdvance(text()), metrics.horizontalAdvance(QStringLiteral("8.8") + QChar(0x00D7)));
    return {textWidth + 20, metrics.height() + 10};
}

void ZoomBadge::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a unit in on each side, the one-unit outline lies wholly inside the widget instead of
    // being cut at its edge.
    const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath capsule = roundedRectPath(body, body.height() / 2, false);
    painter.fillPath(capsule, Palette::withOpacity(Palette::cream(), isDown() ? 0.75 : 0.92));
    painter.strokePath(capsule, QPen(Palette::withOpacity(Palette::woodDark(), 0.5), 1));
    painter.setFont(Fonts::font(12, QFont::Bold));
    painter.setPen(Palette::brown());
    drawTabular(painter, rect(), Qt::AlignCenter, text());
    if (hasFocus()) painter.strokePath(capsule, Palette::focusRing());
}

} // namespace morrowick
