/*
 * Paints the tray's wooden panel, and over the screen the pieces being carried or flying back to
 * the tray. The panel takes its height from the puzzle's cell size and reports its frame to the
 * view when it moves or changes size. The overlay holds no drag state of its own: signals from the
 * view, the session and the motion make it read the present state again, compare the areas with
 * those last shown and repaint the old and new ones. Painting reads that state once more through
 * the same helpers. Rendered images are kept between frames, so a plain movement just draws them
 * elsewhere.
 */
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
    // The stretch of 1 gives the strip all the width that the tools leave.
    row->addWidget(m_strip, 1);
    connect(&m_view.session(), &PuzzleSession::puzzleChanged, this, &TrayPanel::refresh);
    // The signal tells of later changes, so the height for the present puzzle is set here.
    refresh();
}

void TrayPanel::refresh() {
    // Rounded up, so a height of 119.2 becomes 120 and the slots are not cut.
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
    // The border is 2 wide and centred on the path, so it reaches 1 outside; the inset keeps it
    // within the widget.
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
    // The overlay lies over what is being dragged across, so the mouse must pass through it to the
    // widgets below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    connect(&m_view, &PuzzleView::carriedChanged, this, &DragOverlay::follow);
    connect(&m_view, &PuzzleView::cameraChanged, this, &DragOverlay::follow);
    connect(&m_view.session(), &PuzzleSession::turnsChanged, this, &DragOverlay::follow);
    connect(&m_view.motion(), &PieceMotion::moved, this, &DragOverlay::follow);
}

// Says what is carried and where the first piece's centre is, kept apart so that a change of place
// alone needs no new image. Gives none when nothing is carried, the scale is not yet positive, or
// the group is gone or empty.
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
    // Runs parallel to the pieces; render reads both lists with one index.
    for (const int piece : carried.pieces) carried.turns.push_back(m_view.quarterTurns(piece));
    carried.side = m_view.pieceImageSize(scale);
    carried.dpr = devicePixelRatioF();
    // Picked up on its way somewhere, it joins the pointer from where it was shown.
    return std::make_pair(std::move(carried), firstCentre + m_view.motion().carriedLag());
}

// Draws the carried pieces into one image and stores its offset from the first piece's centre.
// Needs at least one piece, which carriedNow ensures.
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
        // Two pieces side by side with u at 50 and a side of 80 give bounds 130 by 80, starting at
        // (-40, -40).
        bounds = bounds.united(QRectF(centre - QPointF(carried.side / 2, carried.side / 2), QSizeF(carried.side, carried.side)));
    }
    const double dpr = carried.dpr;
    const int pixelSide = std::max(1, static_cast<int>(std::lround(carried.side * dpr)));
    // The extra pixel leaves room for the rounding of sprite sizes and positions below, which
    // could push the last piece past the edge.
    QImage body(std::max(1, static_cast<int>(std::ceil(bounds.width() * dpr)) + 1),
                std::max(1, static_cast<int>(std::ceil(bounds.height() * dpr)) + 1), QImage::Format_ARGB32_Premultiplied);
    body.fill(Qt::transparent);
    {
        QPainter painter(&body);
        for (std::size_t i = 0; i < carried.pieces.size(); ++i) {
            const int piece = carried.pieces[i];
            // A piece without an image is skipped, but its room in the bounds stays, so the others
            // keep their places.
            if (piece < 0 || piece >= images.size() || images[piece].isNull()) continue;
            // Made without a shadow: it is added to the finished body below, so no piece casts one
            // on its neighbour.
            const Sprite sprite = makeSprite(images[piece], pixelSide, carried.turns[i], {});
            const QPointF centre((piece % cols - first % cols) * u, (piece / cols - first / cols) * u);
            const QPointF at = (centre - QPointF(carried.side / 2, carried.side / 2) - bounds.topLeft()) * dpr;
            painter.drawImage(QPoint(static_cast<int>(std::lround(at.x())), static_cast<int>(std::lround(at.y()))), sprite.image);
        }
    }
    // The body is in device pixels, so the shadow's points are scaled too: at a ratio of 2 the
    // radius of 10 becomes 20.
    const ShadowSpec shadow{kCarriedShadow.color, kCarriedShadow.radius * dpr, kCarriedShadow.offset * dpr};
    const Sprite shadowed = withShadow(body, shadow);
    carried.image = shadowed.image;
    carried.image.setDevicePixelRatio(dpr);
    // Back in points, including the shift that the shadow's margin brings.
    carried.offset = bounds.topLeft() + QPointF(shadowed.offset) / dpr;
}

// Besides giving the rect, it refreshes m_carried and m_carriedCentre, so it must run before
// carriedTurnLag or turnedBounds use them.
QRectF DragOverlay::carriedRect() {
    auto now = carriedNow();
    if (!now) return {};
    if (!now->first.matches(m_carried)) {
        render(now->first);
        m_carried = std::move(now->first);
    }
    m_carriedCentre = now->second;
    return {now->second + m_carried.offset, m_carried.image.deviceIndependentSize()};
}

double DragOverlay::carriedTurnLag() const {
    // Only a lone piece turns, about its own centre.
    return m_carried.pieces.size() == 1 ? m_view.motion().turnLag(m_carried.pieces.front()) : 0;
}

// The upright box round the rect once it is turned: a square of 100 at half a quarter turn needs
// about 141 each way. The angle must match the one in paintEvent, or parts of the turned piece
// would fall outside the repainted area.
QRectF DragOverlay::turnedBounds(const QRectF &rect, QPointF centre, double quarters) {
    if (quarters == 0 || rect.isEmpty()) return rect;
    QTransform turn;
    turn.translate(centre.x(), centre.y());
    turn.rotate(-90.0 * quarters);
    turn.translate(-centre.x(), -centre.y());
    return turn.mapRect(rect);
}

std::vector<DragOverlay::Flying> DragOverlay::flyingNow() {
    std::vector<Flying> flying;
    const PieceMotion &motion = m_view.motion();
    const QList<QImage> &images = m_view.session().pieceImages();
    for (const int piece : motion.flyingPieces()) {
        const std::optional<QRectF> cell = m_view.trayCellFrame(piece);
        // A piece whose cell the tray does not show has no place to fly to and is left out. The
        // range test must stand before images[piece].
        if (!cell || piece < 0 || piece >= images.size() || images[piece].isNull()) continue;
        const std::optional<QRectF> rect = motion.flightRect(piece, *cell);
        if (rect) flying.push_back({piece, *rect});
    }
    return flying;
}

const DragOverlay::FlightImage &DragOverlay::flightImage(int piece) {
    // Drawn once for the flight at the larger of the two ends, with the carried shadow, and scaled on the way.
    const double side = std::max(m_view.pieceImageSize(m_view.boardScale() * m_view.zoom()), m_view.traySlotSide());
    const double dpr = devicePixelRatioF();
    const int pixels = std::max(1, static_cast<int>(std::lround(side * dpr)));
    const int quarters = m_view.quarterTurns(piece);
    auto found = m_flightImages.find(piece);
    // A zoom, a turn or another pixel ratio during the flight makes the image anew. The piece's
    // index is not tested here; flyingNow has done that.
    if (found == m_flightImages.end() || found->second.pixels != pixels || found->second.quarters != quarters) {
        const Sprite sprite = makeSprite(m_view.session().pieceImages()[piece], pixels, quarters,
                                         {kCarriedShadow.color, kCarriedShadow.radius * dpr, kCarriedShadow.offset * dpr});
        FlightImage made{sprite.image, sprite.offset, pixels, quarters};
        found = m_flightImages.insert_or_assign(piece, std::move(made)).first;
    }
    return found->second;
}

// Must compute the carried rect first, as the turn lag and the centre come from it.
void DragOverlay::follow() {
    const QRectF carried = carriedRect();
    const QRectF rect = turnedBounds(carried, m_carriedCentre, carriedTurnLag());
    std::vector<Flying> flying = flyingNow();
    QRectF flights;
    // The margin takes in the shadow, which is drawn outside the flight's rect; its radius of 10
    // and drop of 8 come to 18 points.
    for (const Flying &flight : flying) flights = flights.united(flight.rect.adjusted(-24, -24, 24, 24));
    if (rect == m_shownRect && flights == m_shownFlights) return;
    // Where it was and where it is: the rest of the screen is left alone.
    update(m_shownRect.toAlignedRect().adjusted(-1, -1, 1, 1));
    update(rect.toAlignedRect().adjusted(-1, -1, 1, 1));
    update(m_shownFlights.toAlignedRect());
    update(flights.toAlignedRect());
    m_shownRect = rect;
    m_shownFlights = flights;
    if (rect.isEmpty()) m_carried = {};
    // The images serve the flights under way; with none left they are let go.
    if (flying.empty()) m_flightImages.clear();
}

void DragOverlay::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    for (const Flying &flight : flyingNow()) {
        // A piece let go flies back to its tray cell, shrinking to the cell's size on the way.
        const FlightImage &made = flightImage(flight.piece);
        // Points per image pixel: a flight 105 wide over a sprite of 210 pixels gives 0.5. The
        // painter's scale shrinks the shadow's offset along with the image.
        const double k = flight.rect.width() / made.pixels;
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(flight.rect.topLeft());
        painter.scale(k, k);
        painter.drawImage(QPointF(made.offset), made.image);
        painter.restore();
    }
    const QRectF rect = carriedRect();
    const double turnLag = carriedTurnLag();
    // Records what is really painted, so the next follow clears that area even if the state moved
    // on since its last call.
    m_shownRect = turnedBounds(rect, m_carriedCentre, turnLag);
    if (rect.isEmpty() || m_carried.image.isNull()) return;
    // Without a lag the image is drawn untransformed. The turn stays on the painter afterwards, so
    // anything drawn later would be turned too.
    if (turnLag != 0) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(m_carriedCentre);
        painter.rotate(-90.0 * turnLag);
        painter.translate(-m_carriedCentre);
    }
    painter.drawImage(rect.topLeft(), m_carried.image);
}

} // namespace morrowick
