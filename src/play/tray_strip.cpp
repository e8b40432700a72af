#include "play/tray_strip.h"

#include "engine/puzzle_session.h"
#include "play/puzzle_space.h"
#include "play/puzzle_view.h"
#include "presentation/palette.h"
#include "ui/horizontal_scroller.h"
#include "ui/motion.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <QtMath>

namespace morrowick {

TrayStrip::TrayStrip(PuzzleView &view, QWidget *parent) : QWidget(parent), m_view(view) {
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_offset.setOnChange([this] { update(); });
    const PuzzleSession &session = m_view.session();
    for (auto signal : {&PuzzleSession::trayChanged, &PuzzleSession::puzzleChanged, &PuzzleSession::turnsChanged,
                        &PuzzleSession::rotationOnChanged}) {
        connect(&session, signal, this, &TrayStrip::piecesChanged);
    }
    connect(&session, &PuzzleSession::hintPieceChanged, this, [this] {
        if (const auto hint = m_view.session().hintPiece()) scrollToPiece(*hint);
        update();
    });
    connect(&m_view, &PuzzleView::changed, this, &TrayStrip::piecesChanged);
    piecesChanged();
}

double TrayStrip::slotSide() const { return m_view.traySlotSide(); }

void TrayStrip::piecesChanged() {
    std::vector<int> pieces = m_view.visiblePieces();
    if (pieces != m_pieces) {
        m_pieces = std::move(pieces);
        scrollTo(std::min(m_offset.target(), maximumScroll()), false);
    }
    reportBotPieceFrame();
    update();
}

double TrayStrip::maximumScroll() const {
    const double n = static_cast<double>(m_pieces.size());
    const double content = 2 * sidePadding + n * slotSide() + std::max(0.0, n - 1) * spacing;
    return std::max(0.0, content - width());
}

std::optional<QRectF> TrayStrip::cellRect(int piece) const {
    const auto found = std::find(m_pieces.begin(), m_pieces.end(), piece);
    if (found == m_pieces.end()) return std::nullopt;
    return cellRectAt(static_cast<std::size_t>(found - m_pieces.begin()));
}

QRectF TrayStrip::cellRectAt(std::size_t index) const {
    const double s = slotSide();
    return {sidePadding + static_cast<double>(index) * (s + spacing) - m_offset.value(), (height() - s) / 2, s, s};
}

std::optional<int> TrayStrip::pieceAt(QPointF point) const {
    const double s = slotSide();
    const double x = point.x() + m_offset.value() - sidePadding;
    if (x < 0 || s <= 0) return std::nullopt;
    const auto index = static_cast<std::size_t>(x / (s + spacing));
    if (index >= m_pieces.size() || x - static_cast<double>(index) * (s + spacing) > s) return std::nullopt;
    if (std::abs(point.y() - height() / 2.0) > s / 2) return std::nullopt;
    return m_pieces[index];
}

void TrayStrip::scrollTo(double offset, bool animated) {
    offset = std::clamp(offset, 0.0, maximumScroll());
    if (animated)
        m_offset.animateTo(offset, Motion::easeInOut(0.35));
    else
        m_offset.jumpTo(offset);
    update();
}

void TrayStrip::scrollToPiece(int piece) {
    const auto found = std::find(m_pieces.begin(), m_pieces.end(), piece);
    if (found == m_pieces.end()) return;
    const double s = slotSide();
    const double left = sidePadding + static_cast<double>(found - m_pieces.begin()) * (s + spacing);
    scrollTo(left + s / 2 - width() / 2.0, true);
}

QPointF TrayStrip::toScreen(QPointF local) const { return toPuzzleSpace(this, local); }

void TrayStrip::reportBotPieceFrame() {
    if (!m_view.botPiece) return;
    if (const auto rect = cellRect(*m_view.botPiece); rect && !rect->isEmpty())
        m_view.botPieceFrame = toPuzzleSpace(this, *rect);
}

void TrayStrip::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const PuzzleSession &session = m_view.session();
    const QList<QImage> &images = session.pieceImages();
    const double s = slotSide();
    const std::optional<int> hint = session.hintPiece();
    const int carried = m_view.drag ? m_view.drag->piece : -1;
    for (std::size_t index = 0; index < m_pieces.size(); ++index) {
        const int piece = m_pieces[index];
        const QRectF rect = cellRectAt(index);
        if (rect.right() < 0 || rect.left() > width()) continue;
        if (piece == carried || piece < 0 || piece >= images.size() || images[piece].isNull()) continue;
        const bool hinted = piece == hint;
        const double scale = hinted ? 1.1 : 1.0;
        painter.save();
        painter.translate(rect.center());
        painter.scale(scale, scale);
        painter.rotate(qRadiansToDegrees(m_view.turnAngle(piece)));
        const QRectF body(-s / 2, -s / 2, s, s);
        if (hinted) {
            // A gold glow round a hinted piece.
            painter.setOpacity(0.55);
            for (int ring = 3; ring >= 1; --ring) {
                const double grow = ring * 2.5;
                painter.drawImage(body.adjusted(-grow, -grow, grow, grow), images[piece]);
            }
            painter.setOpacity(1);
        } else {
            painter.setOpacity(0.35);
            painter.drawImage(body.translated(0, 2), images[piece]);
            painter.setOpacity(1);
        }
        painter.drawImage(body, images[piece]);
        painter.restore();
    }
}

void TrayStrip::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressed = pieceAt(event->position());
    m_pressPoint = event->position().toPoint();
    m_dragging = false;
    event->accept();
}

void TrayStrip::mouseMoveEvent(QMouseEvent *event) {
    if (!m_pressed || !(event->buttons() & Qt::LeftButton)) return;
    if (!m_dragging && (event->position().toPoint() - m_pressPoint).manhattanLength() < dragStart) return;
    m_dragging = true;
    m_view.trayDragChanged(*m_pressed, toScreen(event->position()));
}

void TrayStrip::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton || !m_pressed) return;
    const int piece = *std::exchange(m_pressed, std::nullopt);
    if (m_dragging) {
        m_dragging = false;
        m_view.trayDragEnded(piece);
    } else {
        m_view.turnTrayPiece(piece);
    }
}

void TrayStrip::wheelEvent(QWheelEvent *event) {
    if (m_view.drag) return;
    const int pixels = wheelToHorizontalPixels(event->angleDelta(), event->pixelDelta(),
                                               HorizontalScroller::pixelsPerNotch);
    if (pixels == 0) {
        event->ignore();
        return;
    }
    scrollTo(m_offset.target() + pixels, false);
    event->accept();
}

void TrayStrip::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    scrollTo(m_offset.target(), false);
    reportBotPieceFrame();
}

void TrayStrip::moveEvent(QMoveEvent *event) {
    QWidget::moveEvent(event);
    reportBotPieceFrame();
}

} // namespace morrowick
