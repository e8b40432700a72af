#include "presentation/confetti_view.h"

#include "platform/split_mix64.h"
#include "presentation/palette.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace morrowick {

const std::array<QColor, 7> &confettiColors() {
    static const std::array<QColor, 7> colours{
        Palette::orange(),          Palette::gold(),
        rgbColor(1.00, 0.23, 0.19), // red
        rgbColor(0.00, 0.48, 1.00), // blue
        rgbColor(0.20, 0.78, 0.35), // green
        rgbColor(0.69, 0.32, 0.87), // purple
        rgbColor(1.00, 0.18, 0.33), // pink
    };
    return colours;
}

std::vector<ConfettiPiece> confettiFrame(double t, double width, double height) {
    std::vector<ConfettiPiece> pieces;
    if (!(t < ConfettiView::drawingEnds)) return pieces;
    SplitMix64 random(Seeds::confetti);
    for (int i = 0; i < ConfettiView::pieceCount; ++i) {
        // All six draws for every piece, drawn or not, so that piece i always gets the same values.
        const double x0 = random.nextDouble(0, width);
        const double delay = random.nextDouble(0, 1.2);
        const double speed = random.nextDouble(160, 340);
        const double sway = random.nextDouble(20, 60);
        const double size = random.nextDouble(6, 12);
        const double spin = random.nextDouble(2, 6);
        const double age = t - delay;
        if (!(age > 0)) continue;
        const double y = speed * age - 20;
        if (!(y < height + 20)) continue;
        const double x = x0 + sway * std::sin(static_cast<double>(i) + 2 * age);
        pieces.push_back({i, QPointF(x, y), spin * age, size, i % 7});
    }
    return pieces;
}

ConfettiView::ConfettiView(QWidget *parent, FrameDriver *driver)
    : QWidget(parent), m_ticks(driver), m_start(m_ticks.driver().now()) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
}

double ConfettiView::elapsed() const { return m_ticks.driver().now() - m_start; }

void ConfettiView::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (m_done || m_ticks.isActive()) return;
    m_start = m_ticks.driver().now();
    m_ticks.start([this](double now) {
        if (now - m_start >= animationEnds) {
            m_done = true;
            update();
            return false;
        }
        update();
        return true;
    });
}

void ConfettiView::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    // Gone before its time: it ends at once.
    if (m_ticks.isActive()) m_done = true;
    m_ticks.stop();
}

void ConfettiView::paintEvent(QPaintEvent *) {
    if (m_done) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto &colours = confettiColors();
    const double t = elapsed();
    // A thin dark edge keeps every piece apart from the table, the orange and gold ones on oak too.
    const QPen edge(Palette::withOpacity(Palette::brown(), 0.45), 0.75);
    for (const ConfettiPiece &piece : confettiFrame(t, width(), height())) {
        // Each piece turns over about its long side as it falls, at a pace of its own: it narrows to
        // an edge, shows its back a shade darker, and catches the light as it comes round.
        const double turn = std::cos(t * (4.0 + 0.8 * (piece.index % 7)) + 1.7 * piece.index);
        const double half = std::max(0.25, std::abs(turn)) * piece.size / 4;
        QColor face = colours[static_cast<std::size_t>(piece.colorIndex)];
        if (turn < 0) face = face.darker(118);
        QLinearGradient light(0, -half, 0, half);
        light.setColorAt(0, face.lighter(100 + static_cast<int>(30 * std::abs(turn))));
        light.setColorAt(1, face.darker(112));
        painter.save();
        painter.translate(piece.centre);
        painter.rotate(qRadiansToDegrees(piece.angle));
        painter.setPen(edge);
        painter.setBrush(light);
        painter.drawRect(QRectF(-piece.size / 2, -half, piece.size, 2 * half));
        painter.restore();
    }
}

} // namespace morrowick
