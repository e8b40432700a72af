// The play area's state and its painting; its input is in play_area_input.cpp.

#include "play/play_area.h"

#include "engine/puzzle_session.h"
#include "play/puzzle_space.h"
#include "play/puzzle_view.h"
#include "presentation/wood_background.h"
#include "ui/motion.h"

#include <QDateTime>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <utility>
#include <cmath>

namespace morrowick {

namespace {

const Motion kPictureFade = Motion::easeInOut(0.2);
constexpr double kHintPulseStep = 1.0 / 30; // seconds between two frames of the hint's pulse
constexpr int kSharpAtLatestMs = 500;         // a zoom at rest waits no longer for its sharp frame

// Seconds since the start of 2001 (UTC), the reference the hint outline's pulse is timed from.
double pulseSeconds() {
    constexpr qint64 reference = 978307200000; // 2001-01-01 00:00:00 UTC in ms since 1970
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch() - reference) / 1000.0;
}

} // namespace

PlayArea::PlayArea(PuzzleView &view, QWidget *parent)
    : QWidget(parent),
      m_view(view),
      m_zoom(1, &view.frames()),
      m_panX(0, &view.frames()),
      m_panY(0, &view.frames()),
      m_picture(0, &view.frames()),
      m_hintTicks(&view.frames()),
      m_placingTicks(&view.frames()),
      m_switch(1, &view.frames()),
      m_badge(new ZoomBadge(this)),
      m_click(view.frames(), this),
      m_wheelPinchEnd(view.frames(), this),
      m_sharpLater(view.frames(), this), m_resizeSettle(view.frames(), this) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_AcceptTouchEvents, false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::ClickFocus);

    for (AnimatedValue *value : {&m_zoom, &m_panX, &m_panY}) {
        value->setOnChange([this] { update(); });
        value->setOnFinished([this] { update(); });
    }
    m_picture.setOnChange([this] { update(); });
    m_switch.setOnChange([this] { update(); });
    m_switch.setOnFinished([this] { m_switchFrom = {}; });
    connect(&m_view, &PuzzleView::tableSwitching, this, &PlayArea::tableSwitching);

    m_badge->hide();
    connect(m_badge, &QAbstractButton::clicked, this, [this] {
        m_view.resetZoom(Motion::spring(0.35, 0.85));
    });


    for (auto signal : {&PuzzleView::cameraChanged, &PuzzleView::overlaysChanged, &PuzzleView::carriedChanged}) {
        connect(&m_view, signal, this, &PlayArea::modelChanged);
    }
    connect(&m_view, &PuzzleView::optionsChanged, this, &PlayArea::worldChanged);
    connect(&m_view, &PuzzleView::trayFilterChanged, this, &PlayArea::worldChanged);
    const PuzzleSession &session = m_view.session();
    for (auto signal : {&PuzzleSession::puzzleChanged, &PuzzleSession::tableChanged, &PuzzleSession::tableOnChanged,
                        &PuzzleSession::turnsChanged, &PuzzleSession::rotationOnChanged}) {
        connect(&session, signal, this, &PlayArea::worldChanged);
    }
    connect(&session, &PuzzleSession::placedChanged, this, &PlayArea::placedChanged);
    connect(&m_view.motion(), &PieceMotion::moved, this, &PlayArea::piecesMoved);
    connect(&session, &PuzzleSession::hintPieceChanged, this, &PlayArea::hintChanged);
    connect(&session, &PuzzleSession::completionChanged, this, [this] {
        m_picture.animateTo(m_view.showPreview() || m_view.session().isComplete() ? 1 : 0, kPictureFade);
    });
    m_placed = session.placed();
    m_picture.jumpTo(session.isComplete() ? 1 : 0);
    hintChanged();
}

void PlayArea::reportFrame() {
    const QRectF frame = toPuzzleSpace(this, QRectF(QPointF(0, 0), size()));
    if (frame != m_view.areaFrame()) m_view.areaFrameChanged(frame);
}

// Takes everything from the view's geometry except the zoom and pan, which come from the running
// animations.
PlayGeometry PlayArea::shownGeometry() const {
    PlayGeometry g = m_view.geometry();
    g.zoom = m_zoom.value();
    g.pan = QPointF(m_panX.value(), m_panY.value());
    return g;
}

bool PlayArea::isZoomSettled() const { return !m_pinching && !m_view.camera().isPinching() && !m_zoom.isMoving(); }

void PlayArea::modelChanged() {
    followZoomAndPan();
    const bool zoomed = m_view.isZoomed();
    if (zoomed) m_badge->setZoom(m_view.zoom());
    if (zoomed != m_badge->isVisible()) {
        m_badge->setVisible(zoomed);
        m_badge->adjustSize();
        m_badge->move(width() - m_badge->width() - 8, 8);
    }
    const double picture = m_view.showPreview() || m_view.session().isComplete() ? 1 : 0;
    if (picture != m_picture.target()) m_picture.animateTo(picture, kPictureFade);

    // Only what the world shows: a drag's every move changes nothing here.
    const Shown shown{m_view.zoom(), m_view.pan(), m_view.areaFrame(),
                      m_view.tableDrag() ? std::optional<int>(m_view.tableDrag()->group) : std::nullopt, devicePixelRatioF()};
    if (shown != m_shown) {
        m_shown = shown;
        update();
    }
}

void PlayArea::followZoomAndPan() {
    const double zoom = m_view.zoom();
    const QPointF pan = m_view.pan();
    if (zoom == m_zoom.target() && pan.x() == m_panX.target() && pan.y() == m_panY.target()) {
        (void)m_view.takeViewMotion();
        return;
    }
    const Motion motion = m_view.takeViewMotion();
    // A zoom on its way shows the world drawn once, scaled. Zooming out it is drawn as it will be at
    // the end, so no edge of the world is missing while it moves; zooming in, as it is now.
    if (zoom != m_zoom.value() && !m_snapshot.isValid()) {
        if (zoom < m_zoom.value())
            takeSnapshot(m_view.geometry());
        else
            takeSnapshot(shownGeometry());
    }
    m_zoom.animateTo(zoom, motion);
    m_panX.animateTo(pan.x(), motion);
    m_panY.animateTo(pan.y(), motion);
}

void PlayArea::worldChanged() { update(); }

void PlayArea::tableSwitching() {
    if (m_view.boardScale() <= 0 || !isVisible() || width() <= 0 || height() <= 0) return;
    const double dpr = devicePixelRatioF();
    m_switchFrom = QImage(QSize(static_cast<int>(std::ceil(width() * dpr)), static_cast<int>(std::ceil(height() * dpr))),
                          QImage::Format_ARGB32_Premultiplied);
    const PlayGeometry shown = shownGeometry();
    m_painter.paintSnapshot(m_switchFrom, sceneAt(shown), shown.area.topLeft(), dpr);
    m_switchFromOrigin = m_view.areaFrame().topLeft();
    m_switch.jumpTo(0);
    m_switch.animateTo(1, Motion::easeInOut(0.3));
}

void PlayArea::paintSwitchFade(QPainter &painter) {
    const double shown = m_switch.value();
    if (shown >= 1 || m_switchFrom.isNull()) return;
    painter.save();
    painter.setOpacity(1 - shown);
    painter.drawImage(m_switchFromOrigin - m_view.areaFrame().topLeft(), m_switchFrom);
    painter.restore();
}

void PlayArea::piecesMoved() {
    // Pieces on their way across the table or round: the table is drawn where they are now, and
    // once more when they have come to rest.
    const PieceMotion &motion = m_view.motion();
    const bool moving = m_view.session().tableOn() && (motion.hasTableLags() || motion.hasTurnLags());
    if (moving || std::exchange(m_piecesMoving, moving)) update();
}

void PlayArea::placedChanged() {
    const std::set<int> &now = m_view.session().placed();
    const double t = m_view.frames().now();
    for (const int piece : now) {
        if (!m_placed.contains(piece)) m_placing[piece] = t;
    }
    // A puzzle loaded or started over places or clears many at once: those simply show.
    if (m_placing.size() > 64 || now.size() < m_placed.size()) m_placing.clear();
    m_placed = now;
    if (!m_placing.empty() && !m_placingTicks.isActive()) {
        m_placingTicks.start([this](double clock) {
            std::erase_if(m_placing, [clock](const auto &entry) { return clock - entry.second > 0.6; });
            if (m_placing.empty()) {
                worldChanged();
                return false;
            }
            update();
            return true;
        });
    }
    worldChanged();
}

void PlayArea::hintChanged() {
    worldChanged();
    if (!m_view.session().hintPiece()) {
        m_hintTicks.stop();
        return;
    }
    if (m_hintTicks.isActive()) return;
    // The pulse is slow (a swing takes over a second): 30 steps a second keep it smooth.
    m_hintTicks.start([this, last = -1.0](double now) mutable {
        if (now - last >= kHintPulseStep) {
            last = now;
            const WorldScene scene = sceneAt(shownGeometry());
            update(toLocal(WorldPainter::hintOutlineBounds(scene)));
        }
        return m_view.session().hintPiece().has_value();
    });
}

WorldScene PlayArea::sceneAt(const PlayGeometry &geometry) const {
    const PuzzleSession &session = m_view.session();
    WorldScene scene;
    scene.geometry = geometry;
    scene.images = &session.pieceImages();
    scene.grid = &session.grid();
    scene.placed = &session.placed();
    scene.table = &session.table();
    scene.turns = &session.turns();
    scene.rotationOn = session.rotationOn();
    scene.hint = session.hintPiece();
    scene.showGhost = m_view.showGhost();
    scene.boardImage = &session.boardImage();
    if (m_view.tableDrag()) scene.hiddenGroup = m_view.tableDrag()->group;
    const PuzzleView::TrayFilter filter = m_view.trayFilter();
    if (filter.isActive()) scene.passesFilter = [this, filter](int piece) { return m_view.passes(filter, piece); };
    for (const auto &entry : m_placing) scene.skipPlaced.insert(entry.first);
    scene.lags = &m_view.motion().lags();
    return scene;
}

void PlayArea::takeSnapshot(const PlayGeometry &geometry) {
    const double dpr = devicePixelRatioF();
    // The size the area has in that geometry: a resize's stand-in is drawn at the size it had.
    m_snapshot.image = QImage(QSize(std::max(1, static_cast<int>(std::ceil(geometry.area.width() * dpr))),
                                    std::max(1, static_cast<int>(std::ceil(geometry.area.height() * dpr)))),
                              QImage::Format_ARGB32_Premultiplied);
    const WorldScene scene = sceneAt(geometry);
    m_painter.paintSnapshot(m_snapshot.image, scene, geometry.area.topLeft(), dpr);
    m_snapshot.at = geometry;
}

void PlayArea::followBackdrop() {
    const auto *wood = qobject_cast<const WoodBackground *>(window() == this ? nullptr : parentWidget());
    if (!wood) return;
    // Only a surface made for the wood's size: while a window is dragged to new sizes the wood shows
    // a stand-in until the size stays put, and the area is drawn see-through over it meanwhile rather
    // than making the surface of every size on the way here.
    const QPixmap surface = SurfacePixmaps::shared().ready(wood->size(), wood->look(), devicePixelRatioF());
    const QRect rect(mapTo(wood, QPoint(0, 0)), size());
    if (surface.cacheKey() == m_backdropKey && rect == m_backdropRect) return;
    m_backdropKey = surface.cacheKey();
    m_backdropRect = rect;
    const double dpr = devicePixelRatioF();
    const QRect pixels(QPointF(QPointF(rect.topLeft()) * dpr).toPoint(), QSizeF(QSizeF(rect.size()) * dpr).toSize());
    m_painter.setBackdrop(surface.isNull() ? QImage() : surface.toImage(), pixels.topLeft());
    setAttribute(Qt::WA_OpaquePaintEvent, m_painter.hasBackdrop());
}

QRect PlayArea::toLocal(const QRectF &screen) const {
    return screen.translated(-m_view.areaFrame().topLeft()).toAlignedRect();
}

void PlayArea::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    followBackdrop();
    const PlayGeometry shown = shownGeometry();
    const bool settled = isZoomSettled() && !m_resizeSettle.isActive();
    if (m_view.boardScale() <= 0) {
        m_painter.paintBackdrop(painter, event->rect(), devicePixelRatioF());
        return;
    }
    const WorldScene scene = sceneAt(shown);
    const QPointF origin = shown.area.topLeft();
    const double dpr = devicePixelRatioF();
    // Come to rest at a new scale: the sprites and the base it needs are made on the cores while the
    // world drawn once stays on screen, scaled; the sharp frame follows as soon as they are there.
    bool sharpReady = true;
    if (settled && m_snapshot.isValid() && !m_sharpNow) {
        // Both asked for at once, so that they are made side by side.
        const bool sprites = m_painter.prepareLater(scene, shown.area, dpr, this, [this] { update(); });
        const bool base = m_painter.prepareBaseLater(scene, origin, dpr, this, [this] { update(); });
        sharpReady = sprites && base;
        // Those threads run only when the machine has nothing else to do: on one kept busy, the
        // frame is drawn sharp here after a while rather than left soft.
        if (!sharpReady && !m_sharpLater.isActive()) {
            m_sharpLater.start(kSharpAtLatestMs, [this] {
                m_sharpNow = true;
                update();
            });
        }
    }
    if ((!settled || !sharpReady) && m_snapshot.isValid()) {
        // The zoom is moving, or the window's size: the world drawn once, scaled to where it is now,
        // over the wood.
        const PlayGeometry &at = m_snapshot.at;
        const QRectF from = at.worldRect().translated(-at.area.topLeft());
        const QRectF to = shown.worldRect().translated(-shown.area.topLeft());
        const double k = to.width() / std::max(0.001, from.width());
        m_painter.paintBackdrop(painter, event->rect(), dpr);
        painter.save();
        painter.translate(to.topLeft());
        painter.scale(k, k);
        painter.translate(-from.topLeft());
        painter.drawImage(QPointF(0, 0), m_snapshot.image);
        painter.restore();
        paintLive(painter, scene);
        paintSwitchFade(painter);
        return;
    }
    m_snapshot = {};
    m_sharpNow = false;
    m_sharpLater.stop();
    m_lastSharp = shown;
    // Drawn whole on every frame it needs; a carried piece's moves ask for the few points it crosses.
    const QRect dirty = event->rect();
    m_painter.prepare(scene, shown.area, dpr);
    m_painter.paintUnder(painter, scene, origin, dpr, dirty);
    paintLive(painter, scene);
    // Switched on, the pieces come onto the table as the board they were off fades away.
    painter.setOpacity(m_switchFrom.isNull() ? 1 : m_switch.value());
    m_painter.paintTable(painter, scene, origin, dpr, dirty);
    painter.setOpacity(1);
    paintSwitchFade(painter);
}

void PlayArea::paintLive(QPainter &painter, const WorldScene &scene) {
    painter.save();
    painter.translate(-m_view.areaFrame().topLeft());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF board = scene.geometry.boardRect();
    const double side = scene.imageSide();
    // Pieces just let go onto the board fade in and grow into place on a spring.
    const double now = m_view.frames().now();
    for (const auto &[piece, since] : m_placing) {
        if (!scene.images || piece < 0 || piece >= scene.images->size()) continue;
        const QImage &image = (*scene.images)[piece];
        if (image.isNull()) continue;
        const SpringState state = springAt(0.3, 0.7, {-1, 0}, now - since);
        const double progress = 1 + state.offset;
        const double grow = 0.92 + 0.08 * progress;
        const QRectF at(scene.placedOrigin(piece), QSizeF(side, side));
        painter.save();
        painter.setOpacity(std::clamp(progress, 0.0, 1.0));
        painter.translate(at.center());
        painter.scale(grow, grow);
        painter.drawImage(QRectF(-side / 2, -side / 2, side, side), image);
        painter.restore();
    }
    m_painter.paintHint(painter, scene, devicePixelRatioF(), pulseSeconds());
    const double picture = m_picture.value();
    if (picture > 0.001 && !scene.boardImage->isNull()) {
        painter.setOpacity(picture);
        painter.drawImage(board, *scene.boardImage);
        painter.setOpacity(1);
    }
    painter.restore();
}

void PlayArea::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // Dragged to a new size: the world as last drawn sharp (at the old size, whose base and sprites
    // are kept) stands in, scaled, until the size has stayed put; then it is drawn sharp at its new
    // scale, as after a zoom, from sprites and a base made on the cores.
    if (m_lastSize && isVisible() && m_view.boardScale() > 0 && !event->oldSize().isEmpty()) {
        if (!m_snapshot.isValid()) takeSnapshot(m_lastSharp ? *m_lastSharp : shownGeometry());
        m_resizeSettle.start(FrameDriver::resizeSettleMs, [this] { update(); });
    }
    reportFrame();
    if (m_lastSize) m_view.areaSizeChanged(QSizeF(size()));
    m_lastSize = size();
    m_badge->adjustSize();
    m_badge->move(width() - m_badge->width() - 8, 8);
}

void PlayArea::moveEvent(QMoveEvent *event) {
    QWidget::moveEvent(event);
    reportFrame();
}

} // namespace morrowick
