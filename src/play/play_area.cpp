#include "play/play_area.h"
#include "ui/text_fit.h"

#include "engine/puzzle_session.h"
#include "play/puzzle_space.h"
#include "play/puzzle_view.h"
#include "presentation/palette.h"
#include "presentation/wood_background.h"
#include "ui/fonts.h"
#include "ui/motion.h"
#include "ui/rounded_rect.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyleHints>
#include <QDateTime>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace morrowick {

namespace {

const char *const kZoomOut = QT_TRANSLATE_NOOP("Morrowick", "Zoom out to the whole board");

constexpr int kDragStart = 6;          // points a press moves before it is a drag
constexpr int kWheelPinchEndMs = 250;  // a pause in Ctrl + wheel ends the zoom gesture
constexpr double kWheelStep = 1.0015;  // magnification per eighth of a degree of wheel
const Motion kPictureFade = Motion::easeInOut(0.35);


// Seconds since the start of 2001 (UTC), the reference the hint outline's pulse is timed from.
double pulseSeconds() {
    constexpr qint64 reference = 978307200000; // 2001-01-01 00:00:00 UTC in ms since 1970
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch() - reference) / 1000.0;
}

} // namespace

// The zoom badge.

ZoomBadge::ZoomBadge(QWidget *parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    retranslate();
}

void ZoomBadge::setZoom(double zoom) {
    const QString text = QString::asprintf("%.1f", zoom) + QChar(0x00D7);
    if (text == this->text()) return;
    setText(text);
    updateGeometry();
    update();
}

void ZoomBadge::retranslate() {
    const QString help = QCoreApplication::translate("Morrowick", kZoomOut);
    setToolTip(help);
    setAccessibleName(help);
}

void ZoomBadge::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QAbstractButton::changeEvent(event);
}

QSize ZoomBadge::sizeHint() const {
    const QFontMetrics metrics(Fonts::font(12, QFont::Bold));
    // Wide enough for the widest zoom, so the badge does not jump as the digits change.
    const int textWidth = std::max(metrics.horizontalAdvance(text()), metrics.horizontalAdvance(QStringLiteral("8.8") + QChar(0x00D7)));
    return {textWidth + 20, metrics.height() + 10};
}

void ZoomBadge::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath capsule = roundedRectPath(body, body.height() / 2, false);
    painter.fillPath(capsule, Palette::withOpacity(Palette::cream(), isDown() ? 0.75 : 0.92));
    painter.strokePath(capsule, QPen(Palette::withOpacity(Palette::woodDark(), 0.5), 1));
    painter.setFont(Fonts::font(12, QFont::Bold));
    painter.setPen(Palette::brown());
    drawTabular(painter, rect(), Qt::AlignCenter, text());
    if (hasFocus()) painter.strokePath(capsule, Palette::focusRing());
}

// The play area.

PlayArea::PlayArea(PuzzleView &view, QWidget *parent)
    : QWidget(parent),
      m_view(view),
      m_zoom(1, &view.frames()),
      m_panX(0, &view.frames()),
      m_panY(0, &view.frames()),
      m_picture(0, &view.frames()),
      m_hintTicks(&view.frames()),
      m_placingTicks(&view.frames()),
      m_badge(new ZoomBadge(this)),
      m_click(view.frames(), this),
      m_wheelPinchEnd(view.frames(), this) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_AcceptTouchEvents, false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::ClickFocus);

    for (AnimatedValue *value : {&m_zoom, &m_panX, &m_panY}) {
        value->setOnChange([this] { update(); });
        value->setOnFinished([this] { update(); });
    }
    m_picture.setOnChange([this] { update(); });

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
    connect(&session, &PuzzleSession::hintPieceChanged, this, &PlayArea::hintChanged);
    connect(&session, &PuzzleSession::completionChanged, this, [this] {
        m_picture.animateTo(m_view.showPreview() || m_view.session().isComplete() ? 1 : 0, kPictureFade);
    });
    m_placed = session.placed();
    m_picture.jumpTo(session.isComplete() ? 1 : 0);
    hintChanged();
}

int PlayArea::clickDelayMs() { return QGuiApplication::styleHints()->mouseDoubleClickInterval(); }

void PlayArea::reportFrame() {
    const QRectF frame = toPuzzleSpace(this, QRectF(QPointF(0, 0), size()));
    if (frame != m_view.areaFrame()) m_view.areaFrameChanged(frame);
}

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
    m_hintTicks.start([this](double) {
        const WorldScene scene = sceneAt(shownGeometry());
        update(toLocal(WorldPainter::hintOutlineBounds(scene)));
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
    return scene;
}

void PlayArea::takeSnapshot(const PlayGeometry &geometry) {
    const double dpr = devicePixelRatioF();
    m_snapshot.image = QImage(QSize(std::max(1, static_cast<int>(std::ceil(width() * dpr))),
                                    std::max(1, static_cast<int>(std::ceil(height() * dpr)))),
                              QImage::Format_ARGB32_Premultiplied);
    const WorldScene scene = sceneAt(geometry);
    m_painter.prepare(scene, geometry.area, dpr);
    m_painter.paintSnapshot(m_snapshot.image, scene, geometry.area.topLeft(), dpr);
    m_snapshot.at = geometry;
}

void PlayArea::followBackdrop() {
    const auto *wood = qobject_cast<const WoodBackground *>(window() == this ? nullptr : parentWidget());
    if (!wood) return;
    const QPixmap surface = surfacePixmap(wood->size(), wood->look(), devicePixelRatioF());
    const QRect rect(mapTo(wood, QPoint(0, 0)), size());
    if (surface.cacheKey() == m_backdropKey && rect == m_backdropRect) return;
    m_backdropKey = surface.cacheKey();
    m_backdropRect = rect;
    const double dpr = devicePixelRatioF();
    const QRect pixels(QPointF(QPointF(rect.topLeft()) * dpr).toPoint(), QSizeF(QSizeF(rect.size()) * dpr).toSize());
    m_painter.setBackdrop(surface.copy(pixels).toImage());
    setAttribute(Qt::WA_OpaquePaintEvent, m_painter.hasBackdrop());
}

QRect PlayArea::toLocal(const QRectF &screen) const {
    return screen.translated(-m_view.areaFrame().topLeft()).toAlignedRect();
}

void PlayArea::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    followBackdrop();
    const PlayGeometry shown = shownGeometry();
    const bool settled = isZoomSettled();
    if (m_view.boardScale() <= 0) {
        m_painter.paintBackdrop(painter, event->rect(), devicePixelRatioF());
        return;
    }
    const WorldScene scene = sceneAt(shown);
    const QPointF origin = shown.area.topLeft();
    const double dpr = devicePixelRatioF();
    if (!settled && m_snapshot.isValid()) {
        // The zoom is moving: the world drawn once, scaled to where it is now, over the wood.
        const PlayGeometry &at = m_snapshot.at;
        const QPointF centre(width() / 2.0, height() / 2.0);
        const double k = shown.zoom / std::max(0.001, at.zoom);
        m_painter.paintBackdrop(painter, event->rect(), dpr);
        painter.save();
        painter.translate(centre + shown.pan);
        painter.scale(k, k);
        painter.translate(-(centre + at.pan));
        painter.drawImage(QPointF(0, 0), m_snapshot.image);
        painter.restore();
        paintLive(painter, scene);
        return;
    }
    m_snapshot = {};
    // Drawn whole on every frame it needs; a carried piece's moves ask for the few points it crosses.
    const QRect dirty = event->rect();
    m_painter.prepare(scene, shown.area, dpr);
    m_painter.paintUnder(painter, scene, origin, dpr, dirty);
    paintLive(painter, scene);
    m_painter.paintTable(painter, scene, origin, dpr, dirty);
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
    WorldPainter::paintHintOutline(painter, scene, pulseSeconds());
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

// The pointer.

void PlayArea::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_press = event->position();
    m_dragging = false;
    m_cancelled = false;
}

void PlayArea::mouseMoveEvent(QMouseEvent *event) {
    if (!m_press || m_cancelled || !(event->buttons() & Qt::LeftButton)) return;
    const QPointF at = event->position();
    if (!m_dragging && (at - *m_press).manhattanLength() < kDragStart) return;
    if (!m_dragging) m_click.stop();
    m_dragging = true;
    m_view.dragChanged(*m_press, at, QSizeF(size()));
}

void PlayArea::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton || !m_press) return;
    const bool wasDrag = m_dragging;
    const bool cancelled = m_cancelled;
    m_press.reset();
    m_dragging = false;
    m_cancelled = false;
    if (cancelled) return;
    if (wasDrag) {
        m_view.dragEnded();
        return;
    }
    // A click waits to be sure it is not the first of a double click.
    m_clickAt = event->position();
    m_click.start(clickDelayMs(), [this] { m_view.handleTap(m_clickAt); });
}

void PlayArea::mouseDoubleClickEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) return;
    m_click.stop();
    m_view.handleDoubleTap(event->position(), QSizeF(size()));
    // The second press may still become a drag.
    m_press = event->position();
    m_dragging = false;
    m_cancelled = true;
}

void PlayArea::cancelGesture() {
    if (m_dragging) m_view.dragCancelled();
    if (m_press) m_cancelled = true;
    m_dragging = false;
    if (m_pinching) endPinch();
}

void PlayArea::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape && m_dragging) {
        cancelGesture();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PlayArea::changeEvent(QEvent *event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) cancelGesture();
    QWidget::changeEvent(event);
}

void PlayArea::hideEvent(QHideEvent *event) {
    cancelGesture();
    QWidget::hideEvent(event);
}

void PlayArea::startPinch(QPointF at) {
    m_pinching = true;
    m_pinchMagnification = 1;
    m_pinchAt = at;
}

void PlayArea::endPinch() {
    if (!m_pinching) return;
    m_pinching = false;
    m_wheelPinchEnd.stop();
    m_view.pinchEnded();
    update();
}

void PlayArea::wheelEvent(QWheelEvent *event) {
    const QPoint angle = event->angleDelta();
    if (event->modifiers() & Qt::ControlModifier) {
        // Ctrl with the wheel, and the pinch many trackpads send as it, zooms about the pointer.
        if (!m_pinching) startPinch(event->position());
        m_pinchMagnification *= std::pow(kWheelStep, angle.y());
        m_view.pinchChanged(m_pinchMagnification, m_pinchAt, QSizeF(size()));
        m_wheelPinchEnd.start(kWheelPinchEndMs, [this] { endPinch(); });
        event->accept();
        return;
    }
    // A plain wheel or a trackpad's scroll moves a zoomed board.
    const QPoint pixels = event->pixelDelta();
    const QPointF delta = !pixels.isNull() ? QPointF(pixels) : QPointF(angle) / 120.0 * 48.0;
    const QPointF step = event->inverted() ? -delta : delta;
    m_view.panBy(step, QSizeF(size()));
    event->accept();
}

bool PlayArea::event(QEvent *event) {
    if (event->type() == QEvent::NativeGesture) {
        auto *gesture = static_cast<QNativeGestureEvent *>(event);
        switch (gesture->gestureType()) {
        case Qt::BeginNativeGesture:
            startPinch(gesture->position());
            return true;
        case Qt::ZoomNativeGesture:
            if (!m_pinching) startPinch(gesture->position());
            m_pinchMagnification *= 1 + gesture->value();
            m_view.pinchChanged(m_pinchMagnification, m_pinchAt, QSizeF(size()));
            return true;
        case Qt::EndNativeGesture:
            endPinch();
            return true;
        default:
            break;
        }
    }
    return QWidget::event(event);
}

} // namespace morrowick
