/*
 * Paints the round icon buttons and gives them their hit area, focus ring and translated labels. A
 * face's numbers drive the rest: its margins leave room for the shadow, the size hint adds them to
 * the disc, and the same margins place the disc again for painting and for hit testing. Setters
 * store a value and schedule a repaint, so drawing takes place in the paint events, which share
 * one painting function.
 */
#include "presentation/wood_buttons.h"

#include "texts/localized.h"
#include "presentation/palette.h"
#include "ui/symbols.h"

#include <QEvent>
#include <QPainter>

#include <cmath>

namespace morrowick {

const RoundFace &RoundFace::wood() {
    // A static inside the function keeps the returned reference valid after the call; buttons hold
    // on to it.
    static const RoundFace face{40, 17, 1.5, {QColor(0, 0, 0, 64), 2, QPointF(0, 2)}};
    return face;
}

const RoundFace &RoundFace::mini() {
    static const RoundFace face{28, 12, 1.2, {QColor(0, 0, 0, 51), 1.5, QPointF(0, 1.5)}};
    return face;
}

QMargins RoundFace::margins() const {
    const int reach = shadowReach(shadow.radius);
    const auto below = static_cast<int>(std::ceil(shadow.offset.y()));
    // Left and right alike; more below than above, where the shadow falls.
    return {reach, std::max(reach - below, 1), reach, reach + below};
}

QSize RoundFace::widgetSize() const {
    const QMargins m = margins();
    const auto side = static_cast<int>(std::ceil(diameter));
    return {side + m.left() + m.right(), side + m.top() + m.bottom()};
}

void paintRoundFace(QPainter &painter, const QRectF &disc, const RoundFace &face, const QString &symbol, bool active) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The shadow goes first so that the disc covers its middle.
    paintShadow(painter, disc, disc.width() / 2, face.shadow, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(active ? Palette::orange() : Palette::withOpacity(Palette::cream(), 0.9));
    painter.drawEllipse(disc);
    Symbols::draw(painter, disc, symbol, face.symbolSize, QFont::Bold, active ? QColor(Qt::white) : Palette::brown());
    // Without clearing the brush, the outline's ellipse would be filled over the symbol.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Palette::withOpacity(Palette::woodDark(), 0.5), face.outlineWidth));
    painter.drawEllipse(disc);
    painter.restore();
}

namespace {

QRectF discIn(const QRect &widget, const RoundFace &face) {
    // The bottom margin is larger than the top one, so the disc sits above the widget's middle.
    // Centring keeps its diameter even if the widget is given more room than its hint.
    const QRectF inside = QRectF(widget).marginsRemoved(QMarginsF(face.margins()));
    return {inside.center() - QPointF(face.diameter / 2, face.diameter / 2), QSizeF(face.diameter, face.diameter)};
}

} // namespace

MiniButtonFace::MiniButtonFace(const QString &symbol, bool active, QWidget *parent)
    : QWidget(parent), m_symbol(symbol), m_active(active) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void MiniButtonFace::setSymbol(const QString &symbol) {
    m_symbol = symbol;
    update();
}

void MiniButtonFace::setActive(bool active) {
    m_active = active;
    update();
}

QSize MiniButtonFace::sizeHint() const { return RoundFace::mini().widgetSize(); }

void MiniButtonFace::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    paintRoundFace(painter, discIn(rect(), RoundFace::mini()), RoundFace::mini(), m_symbol, m_active);
}

// The face is kept by reference and must outlive the button, as the two static faces do. The label
// is copied, so the caller's text need not last.
RoundIconButton::RoundIconButton(const RoundFace &face, const QString &symbol, const char *label, bool active,
                                 QWidget *parent)
    : QAbstractButton(parent), m_face(face), m_symbol(symbol), m_label(label), m_active(active) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Tab reaches the button, but a click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::TabFocus);
    applyLabel();
}

void RoundIconButton::setSymbol(const QString &symbol) {
    m_symbol = symbol;
    update();
}

void RoundIconButton::setLabel(const char *label) {
    m_label = label;
    applyLabel();
}

void RoundIconButton::setActive(bool active) {
    if (active == m_active) return;
    m_active = active;
    update();
}

void RoundIconButton::applyLabel() {
    // The untranslated label stays in m_label, so a language change can look it up again.
    const QString text = localized(m_label.constData());
    setAccessibleName(text);
    setToolTip(text);
}

QRectF RoundIconButton::discRect() const { return discIn(rect(), m_face); }

QSize RoundIconButton::sizeHint() const { return m_face.widgetSize(); }

bool RoundIconButton::hitButton(const QPoint &pos) const {
    const QRectF disc = discRect();
    const QPointF d = QPointF(pos) - disc.center();
    // Compares squared distances, which needs no root: on a 40-point disc the limit is 400, so a
    // point 12 across and 16 down (144 + 256) still hits.
    return d.x() * d.x() + d.y() * d.y() <= disc.width() * disc.width() / 4;
}

void RoundIconButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    if (!isEnabled()) painter.setOpacity(0.4);
    const QRectF disc = discRect();
    paintRoundFace(painter, disc, m_face, m_symbol, m_active);
    if (m_focusRing.isShown()) {
        // Set again because paintRoundFace restored the painter's state on its way out.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Palette::focusRing());
        painter.drawEllipse(disc.adjusted(-1.5, -1.5, 1.5, 1.5));
    }
}

void RoundIconButton::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) applyLabel();
    QAbstractButton::changeEvent(event);
}

void RoundIconButton::focusInEvent(QFocusEvent *event) {
    // The tracker is told of both focus events, and its answer decides whether a repaint is
    // needed.
    if (m_focusRing.update(event)) update();
    QAbstractButton::focusInEvent(event);
}

void RoundIconButton::focusOutEvent(QFocusEvent *event) {
    if (m_focusRing.update(event)) update();
    QAbstractButton::focusOutEvent(event);
}

WoodButton::WoodButton(const QString &symbol, const char *label, bool active, bool enabled, QWidget *parent)
    : RoundIconButton(RoundFace::wood(), symbol, label, active, parent) {
    setEnabled(enabled);
}

MiniButton::MiniButton(const QString &symbol, const char *label, bool active, QWidget *parent)
    : RoundIconButton(RoundFace::mini(), symbol, label, active, parent) {}

} // namespace morrowick
