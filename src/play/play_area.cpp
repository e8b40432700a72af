#include "play/play_area.h"

#include "engine/puzzle_session.h"
#include "play/puzzle_space.h"
#include "play/puzzle_view.h"
#include "presentation/palette.h"
#include "ui/rounded_rect.h"
#include "ui/soft_shadow.h"

#include <QLinearGradient>
#include <QPainter>
#include <QResizeEvent>

#include <QtMath>

namespace morrowick {

namespace {

void paintPanel(QPainter &painter, const QRectF &rect, double radius, const QBrush &fill, const ShadowSpec &shadow) {
    paintShadow(painter, rect, radius, shadow);
    const QPainterPath path = roundedRectPath(rect, radius);
    painter.fillPath(path, fill);
    painter.strokePath(path, QPen(Palette::woodDark(), 2));
}

} // namespace

PlayArea::PlayArea(PuzzleView &view, QWidget *parent) : QWidget(parent), m_view(view) {
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(&m_view, &PuzzleView::changed, this, qOverload<>(&QWidget::update));
    const PuzzleSession &session = m_view.session();
    for (auto signal : {&PuzzleSession::puzzleChanged, &PuzzleSession::placedChanged, &PuzzleSession::tableChanged,
                        &PuzzleSession::tableOnChanged, &PuzzleSession::turnsChanged, &PuzzleSession::hintPieceChanged,
                        &PuzzleSession::completionChanged}) {
        connect(&session, signal, this, qOverload<>(&QWidget::update));
    }
}

void PlayArea::reportFrame() {
    const QRectF frame = toPuzzleSpace(this, QRectF(QPointF(0, 0), size()));
    if (frame != m_view.areaFrame) m_view.areaFrameChanged(frame);
}

void PlayArea::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    reportFrame();
}

void PlayArea::moveEvent(QMoveEvent *event) {
    QWidget::moveEvent(event);
    reportFrame();
}

void PlayArea::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The model's geometry is in the screen's coordinates; this widget draws in its own.
    painter.translate(-m_view.areaFrame.topLeft());
    paintWorld(painter);
}

void PlayArea::paintWorld(QPainter &painter) {
    const double fit = m_view.boardScale();
    if (fit <= 0) return;
    const double scale = fit * m_view.zoom;
    const double pad = PuzzleView::boardPad * m_view.zoom;
    const QRectF world = m_view.worldRect();
    const QRectF board = m_view.boardRect();
    const PuzzleSession &session = m_view.session();

    if (session.tableOn()) {
        QLinearGradient felt(world.topLeft(), world.bottomLeft());
        felt.setColorAt(0, Palette::withOpacity(Palette::woodMid(), 0.85));
        felt.setColorAt(1, Palette::withOpacity(Palette::woodDark(), 0.85));
        paintPanel(painter, world.adjusted(-pad, -pad, pad, pad), 18 * m_view.zoom, felt,
                   {QColor(0, 0, 0, 77), 5 * m_view.zoom, QPointF(0, 3 * m_view.zoom)});
    }
    const QRectF panel = board.adjusted(-pad, -pad, pad, pad);
    QLinearGradient wood(panel.topLeft(), panel.bottomRight());
    wood.setColorAt(0, Palette::woodLight());
    wood.setColorAt(1, Palette::woodDark());
    paintPanel(painter, panel, 16 * m_view.zoom, wood, {QColor(0, 0, 0, 89), 6 * m_view.zoom, QPointF(0, 4 * m_view.zoom)});

    paintPlacedLayer(painter, board, scale);
    if (session.tableOn()) paintTableLayer(painter, scale);
}

void PlayArea::paintPlacedLayer(QPainter &painter, const QRectF &board, double scale) {
    const PuzzleSession &session = m_view.session();
    painter.fillRect(board, QColor(0, 0, 0, 77));
    const QImage &picture = session.boardImage();
    if (m_view.showGhost() && !picture.isNull()) {
        painter.setOpacity(0.16);
        painter.drawImage(board, picture);
        painter.setOpacity(1);
    }
    const int cols = session.grid().cols;
    const int cell = session.cell();
    const double pad = PuzzleView::tabPad(cell);
    const double side = m_view.pieceImageSize(scale);
    for (const int piece : session.placed()) {
        if (piece < 0 || piece >= session.pieceImages().size()) continue;
        const QImage &image = session.pieceImages()[piece];
        if (image.isNull()) continue;
        const QPointF origin(board.left() + ((piece % cols) * cell - pad) * scale,
                             board.top() + ((piece / cols) * cell - pad) * scale);
        painter.drawImage(QRectF(origin, QSizeF(side, side)), image);
    }
    if (session.hintPiece()) {
        const int piece = *session.hintPiece();
        const int col = piece % cols;
        const int row = piece / cols;
        QPainterPath outline = session.grid().piecePath(row, col, cell, pad);
        QTransform place;
        place.translate(board.left() + (col * cell - pad) * scale, board.top() + (row * cell - pad) * scale);
        place.scale(scale, scale);
        outline = place.map(outline);
        const double seconds = static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
        QPen pen(Palette::withOpacity(Palette::gold(), 0.55 + 0.45 * std::sin(5 * seconds)), 4);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.strokePath(outline, pen);
    }
    if ((m_view.showPreview || session.isComplete()) && !picture.isNull()) painter.drawImage(board, picture);
}

void PlayArea::paintTableLayer(QPainter &painter, double scale) {
    const PuzzleSession &session = m_view.session();
    const QSizeF margin = m_view.tableMargin();
    const QRectF world = m_view.worldRect();
    const int cols = session.grid().cols;
    const int cell = session.cell();
    const double pad = PuzzleView::tabPad(cell);
    const double side = m_view.pieceImageSize(scale);
    for (const PuzzleTable::Group &group : session.table().groups) {
        if (m_view.tableDrag && m_view.tableDrag->group == group.id) continue;
        for (const int piece : group.pieces) {
            if (piece < 0 || piece >= session.pieceImages().size()) continue;
            const QImage &image = session.pieceImages()[piece];
            if (image.isNull()) continue;
            const QPointF origin(world.left() + (margin.width() + cell * (group.offset.x + piece % cols) - pad) * scale,
                                 world.top() + (margin.height() + cell * (group.offset.y + piece / cols) - pad) * scale);
            painter.save();
            painter.setOpacity(m_view.passesFilter(piece) ? 1.0 : 0.22);
            painter.translate(origin + QPointF(side / 2, side / 2));
            painter.rotate(qRadiansToDegrees(m_view.turnAngle(piece)));
            painter.drawImage(QRectF(-side / 2, -side / 2, side, side), image);
            painter.restore();
        }
    }
}

} // namespace morrowick
