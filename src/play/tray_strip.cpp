/*
 * Lays the view's visible pieces out as one scrolling row of square cells, and turns a press on a
 * cell into a turn or a drag that the view carries out. piecesChanged copies the list into
 * m_pieces, and a cell's place follows from its index there, less the scroll offset, plus a lag
 * while it glides. Painting, hit testing, scrolling and the bot's frame all work from that same
 * list. The animations run on the view's frame clock, and whatever moves a cell must also report
 * the bot piece's frame again.
 */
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

TrayStrip::TrayStrip(PuzzleView &view, QWidget *parent)
    : QWidget(parent),
      m_view(view),
      m_offset(0, &view.frames()),
      m_cellTicks(&view.frames()),
      m_hintGrow(0, &view.frames()),
      m_lastHintGrow(0, &view.frames()) {
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The bot lifts its piece from where the cell is shown: its frame follows every step of a scroll.
    m_offset.setOnChange([this] {
        reportBotPieceFrame();
        update();
    });
    const PuzzleSession &session = m_view.session();
    // A turn need not change the list of pieces, but piecesChanged ends in a repaint either way,
    // so one slot serves all four signals.
    for (auto signal : {&PuzzleSession::trayChanged, &PuzzleSession::puzzleChanged, &PuzzleSession::turnsChanged,
                        &PuzzleSession::rotationOnChanged}) {
        connect(&session, signal, this, &TrayStrip::piecesChanged);
    }
    connect(&session, &PuzzleSession::hintPieceChanged, this, &TrayStrip::hintChanged);
    for (AnimatedValue *grow : {&m_hintGrow, &m_lastHintGrow}) grow->setOnChange([this] { update(); });
    m_hint = session.hintPiece();
    // A hint that is already there when the strip is made is shown at full size at once, without
    // growing.
    m_hintGrow.jumpTo(m_hint ? 1 : 0);
    connect(&m_view.motion(), &PieceMotion::moved, this, &TrayStrip::piecesMoved);
    // The screen asks where a cell is shown: a piece taken up again on its way back starts there.
    m_view.setTrayCellLocator([this](int piece) -> std::optional<QRectF> {
        const std::optional<QRectF> rect = cellRect(piece);
        if (!rect) return std::nullopt;
        return toPuzzleSpace(this, *rect);
    });
    connect(&m_view, &PuzzleView::trayFilterChanged, this, &TrayStrip::piecesChanged);
    connect(&m_view, &PuzzleView::carriedChanged, this, &TrayStrip::modelChanged);
    connect(&m_view, &PuzzleView::botChanged, this, &TrayStrip::modelChanged);
    connect(&m_view, &PuzzleView::botScrollRequested, this, [this](int piece) { scrollToPiece(piece); });
    setFocusPolicy(Qt::ClickFocus);
    piecesChanged();
}

// The locator holds a pointer to this strip, so the view must let go of it here. The view has to
// outlive the strip.
TrayStrip::~TrayStrip() { m_view.setTrayCellLocator({}); }

double TrayStrip::slotSide() const { return m_view.traySlotSide(); }

// Hands the old hint over to m_lastHint at its present growth, so a change halfway through does
// not jump: a hint grown to 0.6 shrinks from 0.6 to 0 while the new one grows from 0. The growth
// must be read before m_hintGrow is set back. One earlier hint is remembered, so a further change
// drops the one before it.
void TrayStrip::hintChanged() {
    const std::optional<int> hint = m_view.session().hintPiece();
    if (hint == m_hint) return;
    // The change between plain and hinted takes 0.3 s both ways.
    const Motion grow = Motion::easeInOut(0.3);
    m_lastHint = m_hint;
    m_lastHintGrow.jumpTo(m_hintGrow.value());
    m_lastHintGrow.animateTo(0, grow);
    m_hint = hint;
    m_hintGrow.jumpTo(0);
    if (hint) {
        m_hintGrow.animateTo(1, grow);
        scrollToPiece(*hint);
    }
    update();
}

void TrayStrip::piecesMoved() {
    // A piece turning in its cell, or flying back to it: the cell shows it once it has landed.
    const PieceMotion &motion = m_view.motion();
    const bool moving = !m_view.session().tableOn() && (motion.hasTurnLags() || motion.hasFlights());
    // The second condition gives one more repaint after the movement has ended, which is when the
    // landed piece appears in its cell.
    if (moving || m_piecesMoving) update();
    m_piecesMoving = moving;
}

// How far right of its resting place a cell is shown; negative means left, and a cell without an
// entry is at rest.
double TrayStrip::cellLag(int piece) const {
    const auto found = m_cellLags.find(piece);
    return found == m_cellLags.end() ? 0 : found->second.at(m_view.frames().now()).x();
}

// The stored value runs from 1 down to 0, so opacity is one minus it. For leaving cells the same
// kind of value is used directly as the opacity.
double TrayStrip::cellOpacity(int piece) const {
    const auto found = m_fadingIn.find(piece);
    return found == m_fadingIn.end() ? 1 : 1 - found->second.at(m_view.frames().now()).x();
}

double TrayStrip::hintGrowth(int piece) const {
    return piece == m_hint ? m_hintGrow.value() : piece == m_lastHint ? m_lastHintGrow.value() : 0;
}

// In content coordinates, before scrolling and without the cell's lag. Callers take off the scroll
// offset themselves.
double TrayStrip::contentLeft(std::size_t index) const {
    return sidePadding + static_cast<double>(index) * (slotSide() + spacing);
}

// Call this after adding or clearing cell animations. A ticker that is already running needs no
// restart, since its callback reads the same containers and picks up new entries.
void TrayStrip::runCells() {
    if (m_cellLags.empty() && m_fadingIn.empty() && m_leaving.empty()) {
        m_cellTicks.stop();
        return;
    }
    if (m_cellTicks.isActive()) return;
    m_cellTicks.start([this](double now) {
        std::erase_if(m_cellLags, [now](const auto &entry) { return entry.second.isDone(now); });
        std::erase_if(m_fadingIn, [now](const auto &entry) { return entry.second.isDone(now); });
        std::erase_if(m_leaving, [now](const Leaving &leaving) { return leaving.shown.isDone(now); });
        reportBotPieceFrame();
        update();
        // True while any cell is still gliding or fading.
        return !(m_cellLags.empty() && m_fadingIn.empty() && m_leaving.empty());
    });
}

void TrayStrip::modelChanged() {
    // A drag's moves change nothing here; only which piece is carried (its cell stands empty) does.
    const std::optional<int> carried = m_view.drag() ? std::optional<int>(m_view.drag()->piece) : std::nullopt;
    if (carried != m_shownCarried) {
        m_shownCarried = carried;
        update();
    }
    reportBotPieceFrame();
}

// Compares the new list with the one on show and sets up the glides and fades between them. The
// old places must be worked out while m_pieces and the lags are still the old ones, so the list is
// replaced near the end. A hidden strip or an instant transaction drops all running animations
// instead.
void TrayStrip::piecesChanged() {
    std::vector<int> pieces = m_view.visiblePieces();
    if (pieces != m_pieces) {
        const Motion &motion = m_view.motion().transaction();
        if (!motion.isInstant() && isVisible()) {
            // A new order or filter: each cell glides from where it is shown to its new place, new
            // ones fade in and those the filter takes away fade out where they stood.
            const double now = m_view.frames().now();
            std::unordered_map<int, double> before;
            for (std::size_t index = 0; index < m_pieces.size(); ++index)
                before[m_pieces[index]] = contentLeft(index) + cellLag(m_pieces[index]);
            for (std::size_t index = 0; index < pieces.size(); ++index) {
                const int piece = pieces[index];
                const auto was = before.find(piece);
                if (was == before.end()) {
                    m_fadingIn[piece] = Lag(QPointF(1, 0), {}, motion, now);
                    m_cellLags.erase(piece);
                    continue;
                }
                const double moved = was->second - contentLeft(index);
                before.erase(was);
                if (std::abs(moved) < 0.01) continue;
                // From where it is shown (a lag at rest when it has none) to its new place.
                m_cellLags[piece] = m_cellLags[piece].retargeted(QPointF(moved - cellLag(piece), 0), motion, now);
            }
            const std::vector<int> &tray = m_view.session().tray();
            // Pieces found in the new list were erased above, so what remains in before has gone
            // from the strip.
            for (const auto &[piece, left] : before) {
                // Pieces that left the tray altogether went somewhere else and are shown there.
                if (std::find(tray.begin(), tray.end(), piece) != tray.end())
                    m_leaving.push_back({piece, left, Lag(QPointF(1, 0), {}, motion, now)});
                m_cellLags.erase(piece);
            }
        } else {
            m_cellLags.clear();
            m_fadingIn.clear();
            m_leaving.clear();
        }
        m_pieces = std::move(pieces);
        // Has to follow the new list, as the limit depends on its length. When the row gets
        // shorter the offset is pulled back to the new end; a scroll still under way finishes at
        // once.
        scrollTo(std::min(m_offset.target(), maximumScroll()), false);
        runCells();
    }
    reportBotPieceFrame();
    update();
}

// With a padding of 10, a spacing of 8 and ten slots of 60, the content is 20 + 600 + 72 = 692, so
// a strip 500 wide scrolls by up to 192. An empty row counts no gaps, and content that fits gives
// 0, which keeps the range valid for the clamp in scrollTo.
double TrayStrip::maximumScroll() const {
    const double n = static_cast<double>(m_pieces.size());
    const double content = 2 * sidePadding + n * slotSide() + std::max(0.0, n - 1) * spacing;
    return std::max(0.0, content - width());
}

// Where the cell is shown right now, scroll and glide included. It may lie outside the visible
// part of the strip; a piece that is not in the strip gives nothing.
std::optional<QRectF> TrayStrip::cellRect(int piece) const {
    const auto found = std::find(m_pieces.begin(), m_pieces.end(), piece);
    if (found == m_pieces.end()) return std::nullopt;
    return cellRectAt(static_cast<std::size_t>(found - m_pieces.begin())).translated(cellLag(piece), 0);
}

QRectF TrayStrip::cellRectAt(std::size_t index) const {
    const double s = slotSide();
    return {contentLeft(index) - m_offset.value(), (height() - s) / 2, s, s};
}

// Tests against resting places, so a gliding cell is hit where it will end. With slots of 60 and a
// spacing of 8, x = 120 lies 52 into cell 1, while x = 130 lies 62 into it, which is the gap, and
// gives nothing. The early return keeps a negative value out of the unsigned index and a zero slot
// out of the division.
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
    // Brings the cell's centre to the middle of the strip: left 400, slot 60 and width 300 give
    // 280. scrollTo clamps this, so cells near the ends stay off centre.
    scrollTo(left + s / 2 - width() / 2.0, true);
}

QPointF TrayStrip::toScreen(QPointF local) const { return toPuzzleSpace(this, local); }

// Tells the view where the bot's piece is shown, in puzzle space. With no bot piece, a piece not
// in the strip or an empty cell, nothing is sent.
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
        // The layer is kept between paints, so the last picture has to be wiped first.
        m_layer.fill(Qt::transparent);
        {
            // The inner block ends this painter before the layer is drawn to the widget.
            QPainter painter(&m_layer);
            paintPieces(painter);
            // Only the faded ends are masked: between them the layer is kept as it was drawn.
            const double band = std::min(0.25 * width(), fadeBand);
            // DestinationIn keeps what is already drawn and multiplies it by the mask's alpha:
            // gone at the edge, whole at the inner end of the band.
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
    const PieceMotion &motion = m_view.motion();
    const double now = m_view.frames().now();
    // -1 stands for nothing carried; it matches no drawn piece, as negative numbers are turned
    // away below.
    const int carried = m_view.drag() ? m_view.drag()->piece : -1;
    const auto drawPiece = [&](int piece, const QRectF &rect) {
        if (rect.right() < 0 || rect.left() > width()) return;
        if (piece == carried || motion.isFlying(piece) || piece < 0 || piece >= images.size() || images[piece].isNull()) return;
        const int quarters = m_view.quarterTurns(piece);
        const double turnLag = motion.turnLag(piece);
        const double grow = hintGrowth(piece);
        const Sprite &sprite = m_sprites.sprite(piece, quarters);
        QImage image = sprite.image;
        image.setDevicePixelRatio(dpr);
        const QPoint offset = sprite.offset;
        // A resting piece is drawn unscaled and snapped to whole device pixels, which keeps it
        // sharp: at a ratio of 2, x = 10.3 becomes 20.6, then 21, then 10.5.
        if (grow <= 0 && turnLag == 0) {
            const QPointF at = rect.topLeft() + QPointF(offset) / dpr;
            painter.drawImage(QPointF(std::round(at.x() * dpr) / dpr, std::round(at.y() * dpr) / dpr), image);
            return;
        }
        // A hinted piece stands a tenth larger, in a gold glow; both come and go over the change.
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(rect.center());
        // The sprite already has the new face, so the lag turns it back: a lag of 1 shows it a
        // quarter turn behind, and 0 shows it as it is.
        painter.rotate(-90.0 * turnLag);
        painter.scale(1 + 0.1 * grow, 1 + 0.1 * grow);
        // The origin is now the cell's centre, so the cell's corner lies half a slot up and to the
        // left.
        const QPointF corner = QPointF(-s / 2, -s / 2);
        const double opacity = painter.opacity(); // the cell's own, while it fades in or out
        if (grow < 1) {
            // The plain sprite fades out as the glowing one fades in: a growth of 0.25 draws them
            // at 0.75 and 0.25, at a scale of 1.025.
            painter.setOpacity(opacity * (1 - grow));
            painter.drawImage(corner + QPointF(offset) / dpr, image);
        }
        if (grow > 0) {
            const Sprite &glow = glowSprite(piece, quarters, pixels, dpr);
            painter.setOpacity(opacity * grow);
            painter.drawImage(corner + QPointF(glow.offset) / dpr, glow.image);
        }
        painter.restore();
    };
    for (std::size_t index = 0; index < m_pieces.size(); ++index) {
        const int piece = m_pieces[index];
        const double opacity = cellOpacity(piece);
        if (opacity <= 0) continue;
        painter.setOpacity(opacity);
        drawPiece(piece, cellRectAt(index).translated(cellLag(piece), 0));
    }
    for (const Leaving &leaving : m_leaving) {
        const double opacity = leaving.shown.at(now).x();
        if (opacity <= 0) continue;
        painter.setOpacity(opacity);
        // The place was stored without the scroll offset, so a fading cell still scrolls along
        // with the row.
        drawPiece(leaving.piece, QRectF(leaving.left - m_offset.value(), (height() - s) / 2, s, s));
    }
    // paintEvent goes on to draw the edge masks with this painter, and the last cell's opacity
    // would weaken them.
    painter.setOpacity(1);
}

// Holds one sprite, so the returned reference is good until the next call for another piece, face
// or size. The piece must be a valid index with an image, which drawPiece checks first.
const Sprite &TrayStrip::glowSprite(int piece, int quarters, int pixels, double dpr) {
    // Made once for the hinted piece at its face and size, and drawn as it grows.
    if (m_glow.piece != piece || m_glow.quarters != quarters || m_glow.pixels != pixels || m_glow.sprite.isNull()) {
        const QList<QImage> &images = m_view.session().pieceImages();
        // Divided by 1.1 because the fully grown piece is drawn 1.1 times larger: at a ratio of 2
        // the 16 pixels are made as about 14.5 and come out as 16.
        m_glow.sprite = makeSprite(images[piece], pixels, quarters, {Palette::gold(), 8 * dpr / 1.1, QPointF(0, 0)});
        m_glow.sprite.image.setDevicePixelRatio(dpr);
        m_glow.piece = piece;
        m_glow.quarters = quarters;
        m_glow.pixels = pixels;
    }
    return m_glow.sprite;
}

void TrayStrip::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Empty when the press is in a gap or beside the row; the later moves and the release then do
    // nothing.
    m_pressed = pieceAt(event->position());
    m_pressPoint = event->position().toPoint();
    m_dragging = false;
    m_cancelled = false;
    event->accept();
}

void TrayStrip::mouseMoveEvent(QMouseEvent *event) {
    if (!m_pressed || m_cancelled || !(event->buttons() & Qt::LeftButton)) return;
    // The distance counts until the drag has begun; after that even a move back to the start is
    // passed on.
    if (!m_dragging && (event->position().toPoint() - m_pressPoint).manhattanLength() < dragStart) return;
    m_dragging = true;
    m_view.trayDragChanged(*m_pressed, toScreen(event->position()));
}

void TrayStrip::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton || !m_pressed) return;
    // The press is cleared before the view is called, so a cancelDrag set off by that call finds
    // nothing to cancel. After a cancelled press the release neither drops nor turns the piece.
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
    // Adds to the target, not to the value shown: with an animated scroll at 120 on its way to
    // 200, a step of 40 jumps to 240.
    scrollTo(m_offset.target() + pixels, false);
    event->accept();
}

// Ends the drag but keeps the press, marked as cancelled, so its remaining moves and its release
// are swallowed. A press that had not yet become a drag is cancelled too and will not turn its
// piece. With nothing pressed the call has no effect.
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
    // ActivationChange comes both when the window gains and when it loses activation; the loss is
    // what cancels.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) cancelDrag();
    QWidget::changeEvent(event);
}

void TrayStrip::hideEvent(QHideEvent *event) {
    cancelDrag();
    QWidget::hideEvent(event);
}

void TrayStrip::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // A new width changes the scroll limit, so the target is clamped again.
    scrollTo(m_offset.target(), false);
    reportBotPieceFrame();
}

void TrayStrip::moveEvent(QMoveEvent *event) {
    QWidget::moveEvent(event);
    reportBotPieceFrame();
}

} // namespace morrowick
