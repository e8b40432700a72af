/*
 * Draws a ring of fading spokes and advances the bright one with the frame clock. Showing the
 * widget starts the ticks, which set m_lead and ask for a repaint; hiding it stops them.
 */
#include "ui/spinner.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace morrowick {

double spinnerSpokeOpacity(int spoke, int count, int lead) {
    if (count <= 0) return 0;
    // Steps from the spoke up to the lead, kept positive by the second modulo. With 12 spokes and
    // lead 0, spoke 11 is 1 behind (opacity about 0.93) and spoke 1 is 11 behind (0.22).
    const int behind = ((lead - spoke) % count + count) % count;
    constexpr double floor = 0.22;
    return 1 - (1 - floor) * behind / (count - 1 > 0 ? count - 1 : 1);
}

Spinner::Spinner(Size size, QWidget *parent) : QWidget(parent), m_size(size) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Spinner::setColor(const QColor &color) {
    m_color = color;
    update();
}

QSize Spinner::sizeHint() const { return m_size == Size::Small ? QSize(16, 16) : QSize(32, 32); }

void Spinner::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (m_ticks.isActive()) return;
    m_ticks.start([this](double now) {
        // One turn a second, moving a spoke at a time: repaint only when the lead spoke changes.
        const int lead = static_cast<int>(std::fmod(now, 1.0) * spokes) % spokes;
        if (lead != m_lead) {
            m_lead = lead;
            update();
        }
        return true;
    });
}

void Spinner::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    m_ticks.stop();
}

void Spinner::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(width(), height());
    const double outer = side / 2;
    const double inner = outer * 0.45;
    const double thickness = std::max(1.5, side * 0.09);
    painter.translate(QRectF(rect()).center());
    for (int i = 0; i < spokes; ++i) {
        QColor colour = m_color;
        colour.setAlphaF(static_cast<float>(static_cast<double>(m_color.alphaF()) * spinnerSpokeOpacity(i, spokes, m_lead)));
        painter.setPen(QPen(colour, thickness, Qt::SolidLine, Qt::RoundCap));
        // The quarter turn back puts spoke 0 at the top; as y grows downwards, higher numbers
        // follow clockwise.
        const double angle = 2 * std::numbers::pi * i / spokes - std::numbers::pi / 2;
        const QPointF direction(std::cos(angle), std::sin(angle));
        // The round cap adds half the thickness, so the line ends that much earlier to stay inside
        // the widget.
        painter.drawLine(direction * inner, direction * (outer - thickness / 2));
    }
}

} // namespace morrowick
