#include "play/tray_strip.h"

#include "engine/puzzle_session.h"
#include "play/puzzle_space.h"
#include "play/puzzle_view.h"
#include "presentation/palette.h"
#include "ui/horizontal_scroller.h"
#include "ui/motion.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <QtMath>

namespace morrowick {

TrayStrip::TrayStrip(PuzzleView &view, QWidget *parent) : QWidget(parent), m_view(view), m_offset(0, &view.frames()) {
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The bot lifts its piece from where the cell is shown: its frame follows every step of a scroll.
    m_offset.setOnChange([this] {
        reportBotPieceFrame();
        update();
    });
    const PuzzleSession &session = m_view.session();
    for (auto signal : {&PuzzleSession::trayChanged, &PuzzleSession::puzzleChanged, &PuzzleSession::turnsChanged,
                        &PuzzleSession::rotationOnChanged}) {
        connect(&session, signal, this, &TrayStrip::piecesChanged);
    }
    connect(&session, &PuzzleSession::hintPieceChanged, this, [this] {
        if (const auto hint = m_view.session().hintPiece()) scrollToPiece(*hint);
        update();
    });
    connect(&m_view, &PuzzleView::trayFilterChanged, this, &TrayStrip::piecesChanged);
    connect(&m_view, &PuzzleView::carriedChanged, this, &TrayStrip::modelChanged);
    connect(&m_view, &PuzzleView::botChanged, this, &TrayStrip::modelChanged);
    connect(&m_view, &PuzzleView::botScrollRequested, this, [this](int piece) { scrollToPiece(piece); });
    setFocusPolicy(Qt::ClickFocus);
    piecesChanged();
}

double TrayStrip::slotSide() const { return m_view.traySlotSide(); }

void TrayStrip::modelChanged() {
    // A drag's moves change nothing here; only which piece is carried (its cell stands empty) does.
    const std::optional<int> carried = m_view.drag() ? std::optional<int>(m_view.drag()->piece) : std::nullopt;
    if (carried != m_shownCarried) {
        m_shownCarried = carried;
        update();
    }
    reportBotPieceFrame();
}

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
    if (!m_view.botPiece()) return;
    if (const auto rect = cellRect(*m_view.botPiece()); rect && !rect->isEmpty())
        m_view.setBotPieceFrame(toPuzzleSpace(this, *rect));
}

void TrayStrip::paintEvent(QPaintEvent *) {
    // Where the strip is scrolled, pieces run out under a soft edge rather than a hard cut beside the
    // tray's buttons: they are drawn into a layer whose ends are faded out.
    const bool fadeLeft = m_offset.value() > 0.5;
    const bool fadeRight = m_offset.value() < maximumScroll() - 0.5;
    const double dpr = devicePixelRatioF();
    QPainter out(this);
    if (fadeLeft || fadeRight) {
        const QSize pixels(std::max(1, static_cast<int>(std::ceil(width() * dpr))), std::max(1, static_cast<int>(std::ceil(height() * dpr))));
        if (m_layer.size() != pixels) m_layer = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_layer.setDevicePixelRatio(dpr);
        m_layer.fill(Qt::transparent);
        {
            QPainter painter(&m_layer);
            paintPieces(painter);
            // Only the faded ends are masked: between them the layer is kept as it was drawn.
            const double band = std::min(0.25 * width(), fadeBand);
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            const auto fadeOut = [&](double edge, double inner) {
                QLinearGradient mask(edge, 0, inner, 0);
                mask.setColorAt(0, QColor(0, 0, 0, 0));
                mask.setColorAt(1, QColor(0, 0, 0));
                painter.fillRect(QRectF(QPointF(std::min(edge, inner), 0), QPointF(std::max(edge, inner), height())), mask);
            };
            if (fadeLeft) fadeOut(0, band);
            if (fadeRight) fadeOut(width(), width() - band);
        }
        out.drawImage(QPointF(0, 0), m_layer);
        return;
    }
    paintPieces(out);
}

void TrayStrip::paintPieces(QPainter &painter) {
    const PuzzleSession &session = m_view.session();
    const QList<QImage> &images = session.pieceImages();
    const double s = slotSide();
    const double dpr = devicePixelRatioF();
    const int pixels = std::max(1, static_cast<int>(std::lround(s * dpr)));
    // Drawn from sprites made once for the slot's size, each turn and its shadow included.
    m_sprites.setUp(images, pixels, {QColor(0, 0, 0, 102), 2 * dpr, QPointF(0, 2 * dpr)});
    const std::optional<int> hint = session.hintPiece();
    const int carried = m_view.drag() ? m_view.drag()->piece : -1;
    for (std::size_t index = 0; index < m_pieces.size(); ++index) {
        const int piece = m_pieces[index];
        const QRectF rect = cellRectAt(index);
        if (rect.right() < 0 || rect.left() > width()) continue;
        if (piece == carried || piece < 0 || piece >= images.size() || images[piece].isNull()) continue;
        const int quarters = m_view.quarterTurns(piece);
        if (piece == hint) {
            // A hinted piece stands a tenth larger, in a gold glow.
            const int grown = std::max(1, static_cast<int>(std::lround(s * 1.1 * dpr)));
            const Sprite glow = makeSprite(images[piece], grown, quarters, {Palette::gold(), 8 * dpr, QPointF(0, 0)});
            const QPointF at = rect.center() - QPointF(s * 0.55, s * 0.55) + QPointF(glow.offset) / dpr;
            QImage image = glow.image;
            image.setDevicePixelRatio(dpr);
            painter.drawImage(at, image);
            continue;
        }
        const Sprite &sprite = m_sprites.sprite(piece, quarters);
        QImage image = sprite.image;
        image.setDevicePixelRatio(dpr);
        const QPointF at = rect.topLeft() + QPointF(sprite.offset) / dpr;
        painter.drawImage(QPointF(std::round(at.x() * dpr) / dpr, std::round(at.y() * dpr) / dpr), image);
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
    m_cancelled = false;
    event->accept();
}

void TrayStrip::mouseMoveEvent(QMouseEvent *event) {
    if (!m_pressed || m_cancelled || !(event->buttons() & Qt::LeftButton)) return;
    if (!m_dragging && (event->position().toPoint() - m_pressPoint).manhattanLength() < dragStart) return;
    m_dragging = true;
    m_view.trayDragChanged(*m_pressed, toScreen(event->position()));
}

void TrayStrip::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton || !m_pressed) return;
    const int piece = *std::exchange(m_pressed, std::nullopt);
    if (std::exchange(m_cancelled, false)) return;
    if (m_dragging) {
        m_dragging = false;
        m_view.trayDragEnded(piece);
    } else {
        m_view.turnTrayPiece(piece);
    }
}

void TrayStrip::wheelEvent(QWheelEvent *event) {
    if (m_view.drag()) return;
    const int pixels = wheelToHorizontalPixels(event->angleDelta(), event->pixelDelta(),
                                               HorizontalScroller::pixelsPerNotch);
    if (pixels == 0) {
        event->ignore();
        return;
    }
    scrollTo(m_offset.target() + pixels, false);
    event->accept();
}

void TrayStrip::cancelDrag() {
    if (m_pressed && m_dragging) m_view.trayDragCancelled(*m_pressed);
    if (m_pressed) m_cancelled = true;
    m_dragging = false;
}

void TrayStrip::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape && m_dragging) {
        cancelDrag();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TrayStrip::changeEvent(QEvent *event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) cancelDrag();
    QWidget::changeEvent(event);
}

void TrayStrip::hideEvent(QHideEvent *event) {
    cancelDrag();
    QWidget::hideEvent(event);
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
