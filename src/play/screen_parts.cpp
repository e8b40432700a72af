#include "play/screen_parts.h"

#include "engine/puzzle_session.h"
#include "play/puzzle_space.h"
#include "play/puzzle_view.h"
#include "play/tray_strip.h"
#include "presentation/palette.h"
#include "ui/bare_layouts.h"
#include "ui/rounded_rect.h"
#include "ui/soft_shadow.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>
#include <QtMath>

namespace morrowick {

namespace {

constexpr double kTrayRadius = 14;
const ShadowSpec kTrayShadow{QColor(0, 0, 0, 64), 3, QPointF(0, 2)};

// A carried piece: its image at the board's scale, turned, over a deep soft shadow.
void paintCarried(QPainter &painter, const QImage &image, QPointF centre, double side, double angle) {
    if (image.isNull() || side <= 0) return;
    painter.save();
    painter.translate(centre);
    painter.rotate(qRadiansToDegrees(angle));
    const QRectF body(-side / 2, -side / 2, side, side);
    painter.setOpacity(0.3);
    painter.drawImage(body.translated(0, 8).adjusted(-4, -4, 4, 4), image);
    painter.setOpacity(1);
    painter.drawImage(body, image);
    painter.restore();
}

} // namespace

TrayPanel::TrayPanel(PuzzleView &view, QWidget *parent)
    : QWidget(parent), m_view(view), m_tools(new QWidget(this)), m_strip(new TrayStrip(view, this)) {
    setAttribute(Qt::WA_TranslucentBackground);
    QHBoxLayout *row = bareRow(this, 4);
    row->setContentsMargins(6, 0, 0, 0);
    QVBoxLayout *tools = bareColumn(m_tools, 5);
    tools->setAlignment(Qt::AlignCenter);
    row->addWidget(m_tools);
    row->addWidget(m_strip, 1);
    connect(&m_view.session(), &PuzzleSession::puzzleChanged, this, &TrayPanel::refresh);
    refresh();
}

void TrayPanel::refresh() {
    setFixedHeight(static_cast<int>(std::ceil(PuzzleView::trayPanelHeight(m_view.session().cell()))));
}

void TrayPanel::reportFrame() { m_view.trayFrame = toPuzzleSpace(this, QRectF(rect())); }

void TrayPanel::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    reportFrame();
}

void TrayPanel::moveEvent(QMoveEvent *event) {
    QWidget::moveEvent(event);
    reportFrame();
}

void TrayPanel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(rect()).adjusted(1, 1, -1, -1);
    paintShadow(painter, body, kTrayRadius, kTrayShadow);
    const QPainterPath path = roundedRectPath(body, kTrayRadius);
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0, Palette::woodLight());
    fill.setColorAt(1, Palette::woodMid());
    painter.fillPath(path, fill);
    painter.strokePath(path, QPen(Palette::withOpacity(Palette::woodDark(), 0.7), 2));
}

DragOverlay::DragOverlay(PuzzleView &view, QWidget *parent) : QWidget(parent), m_view(view) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    connect(&m_view, &PuzzleView::changed, this, qOverload<>(&QWidget::update));
}

void DragOverlay::paintEvent(QPaintEvent *) {
    const double scale = m_view.boardScale() * m_view.zoom;
    if (scale <= 0 || (!m_view.drag && !m_view.tableDrag)) return;
    const PuzzleSession &session = m_view.session();
    const QList<QImage> &images = session.pieceImages();
    const double side = m_view.pieceImageSize(scale);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const auto image = [&images](int piece) { return piece >= 0 && piece < images.size() ? images[piece] : QImage(); };
    if (m_view.tableDrag) {
        if (const PuzzleTable::Group *group = session.table().groupWithID(m_view.tableDrag->group)) {
            for (const int piece : group->pieces) {
                const QPointF centre = m_view.cellCenter(piece, group->offset.x, group->offset.y) + m_view.tableDrag->delta;
                paintCarried(painter, image(piece), centre, side, m_view.turnAngle(piece));
            }
        }
    }
    if (m_view.drag) {
        const int piece = m_view.drag->piece;
        paintCarried(painter, image(piece), m_view.drag->location, side, m_view.turnAngle(piece));
    }
}

} // namespace morrowick
