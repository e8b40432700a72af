#include "play/screen_parts.h"

#include "engine/puzzle_session.h"
#include "play/puzzle_space.h"
#include "play/piece_sprites.h"
#include "play/puzzle_view.h"
#include "play/tray_strip.h"
#include "play/tray_tools_view.h"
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

// The deep shadow of whatever is carried, in points.
const ShadowSpec kCarriedShadow{QColor(0, 0, 0, 115), 10, QPointF(0, 8)};

} // namespace

TrayPanel::TrayPanel(PuzzleView &view, QWidget *parent)
    : QWidget(parent), m_view(view), m_tools(new QWidget(this)), m_strip(new TrayStrip(view, this)) {
    setAttribute(Qt::WA_TranslucentBackground);
    QHBoxLayout *row = bareRow(this, 4);
    row->setContentsMargins(6, 0, 0, 0);
    QVBoxLayout *tools = bareColumn(m_tools, 5);
    tools->setAlignment(Qt::AlignCenter);
    tools->addWidget(new FilterButton(view, m_tools), 0, Qt::AlignHCenter);
    tools->addWidget(new ArrangeButton(view, m_tools), 0, Qt::AlignHCenter);
    row->addWidget(m_tools);
    row->addWidget(m_strip, 1);
    connect(&m_view.session(), &PuzzleSession::puzzleChanged, this, &TrayPanel::refresh);
    refresh();
}

void TrayPanel::refresh() {
    setFixedHeight(static_cast<int>(std::ceil(PuzzleView::trayPanelHeight(m_view.session().cell()))));
}

void TrayPanel::reportFrame() { m_view.setTrayFrame(toPuzzleSpace(this, QRectF(rect()))); }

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
    connect(&m_view, &PuzzleView::carriedChanged, this, &DragOverlay::follow);
    connect(&m_view, &PuzzleView::cameraChanged, this, &DragOverlay::follow);
    connect(&m_view.session(), &PuzzleSession::turnsChanged, this, &DragOverlay::follow);
}

std::optional<std::pair<DragOverlay::Carried, QPointF>> DragOverlay::carriedNow() const {
    const double scale = m_view.boardScale() * m_view.zoom();
    if (scale <= 0) return std::nullopt;
    const PuzzleSession &session = m_view.session();
    Carried carried;
    QPointF firstCentre;
    if (m_view.drag()) {
        carried.pieces = {m_view.drag()->piece};
        firstCentre = m_view.drag()->location;
    } else if (m_view.tableDrag()) {
        const PuzzleTable::Group *group = session.table().groupWithID(m_view.tableDrag()->group);
        if (!group || group->pieces.empty()) return std::nullopt;
        carried.pieces = group->pieces;
        firstCentre = m_view.cellCenter(group->pieces.front(), group->offset.x, group->offset.y) + m_view.tableDrag()->delta;
    } else {
        return std::nullopt;
    }
    for (const int piece : carried.pieces) carried.turns.push_back(m_view.quarterTurns(piece));
    carried.side = m_view.pieceImageSize(scale);
    carried.dpr = devicePixelRatioF();
    return std::make_pair(std::move(carried), firstCentre);
}

void DragOverlay::render(Carried &carried) const {
    const PuzzleSession &session = m_view.session();
    const QList<QImage> &images = session.pieceImages();
    const int cols = std::max(1, session.grid().cols);
    const double u = m_view.boardScale() * m_view.zoom() * session.cell();
    const int first = carried.pieces.front();
    // Each piece's centre from the first one's: the group keeps its shape.
    QRectF bounds;
    for (const int piece : carried.pieces) {
        const QPointF centre((piece % cols - first % cols) * u, (piece / cols - first / cols) * u);
        bounds = bounds.united(QRectF(centre - QPointF(carried.side / 2, carried.side / 2), QSizeF(carried.side, carried.side)));
    }
    const double dpr = carried.dpr;
    const int pixelSide = std::max(1, static_cast<int>(std::lround(carried.side * dpr)));
    QImage body(std::max(1, static_cast<int>(std::ceil(bounds.width() * dpr)) + 1),
                std::max(1, static_cast<int>(std::ceil(bounds.height() * dpr)) + 1), QImage::Format_ARGB32_Premultiplied);
    body.fill(Qt::transparent);
    {
        QPainter painter(&body);
        for (std::size_t i = 0; i < carried.pieces.size(); ++i) {
            const int piece = carried.pieces[i];
            if (piece < 0 || piece >= images.size() || images[piece].isNull()) continue;
            const Sprite sprite = makeSprite(images[piece], pixelSide, carried.turns[i], {});
            const QPointF centre((piece % cols - first % cols) * u, (piece / cols - first / cols) * u);
            const QPointF at = (centre - QPointF(carried.side / 2, carried.side / 2) - bounds.topLeft()) * dpr;
            painter.drawImage(QPoint(static_cast<int>(std::lround(at.x())), static_cast<int>(std::lround(at.y()))), sprite.image);
        }
    }
    const ShadowSpec shadow{kCarriedShadow.color, kCarriedShadow.radius * dpr, kCarriedShadow.offset * dpr};
    const Sprite shadowed = withShadow(body, shadow);
    carried.image = shadowed.image;
    carried.image.setDevicePixelRatio(dpr);
    carried.offset = bounds.topLeft() + QPointF(shadowed.offset) / dpr;
}

QRectF DragOverlay::carriedRect() {
    auto now = carriedNow();
    if (!now) return {};
    if (!now->first.matches(m_carried)) {
        render(now->first);
        m_carried = std::move(now->first);
    }
    return {now->second + m_carried.offset, m_carried.image.deviceIndependentSize()};
}

void DragOverlay::follow() {
    const QRectF rect = carriedRect();
    if (rect == m_shownRect) return;
    // Where it was and where it is: the rest of the screen is left alone.
    update(m_shownRect.toAlignedRect().adjusted(-1, -1, 1, 1));
    update(rect.toAlignedRect().adjusted(-1, -1, 1, 1));
    m_shownRect = rect;
    if (rect.isEmpty()) m_carried = {};
}

void DragOverlay::paintEvent(QPaintEvent *) {
    const QRectF rect = carriedRect();
    m_shownRect = rect;
    if (rect.isEmpty() || m_carried.image.isNull()) return;
    QPainter painter(this);
    painter.drawImage(rect.topLeft(), m_carried.image);
}

} // namespace morrowick
