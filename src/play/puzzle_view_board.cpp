// The board world's zoom and pan, the clicks on it, the table groups carried over it and the
// edge auto-pan that scrolls a zoomed board under a carried piece.

#include "play/puzzle_view.h"

#include "engine/puzzle_session.h"
#include "platform/haptics.h"
#include "presentation/sound_player.h"

#include <algorithm>
#include <cmath>

namespace morrowick {

namespace {

QPointF centreOf(QSizeF area) { return {area.width() / 2, area.height() / 2}; }

// The pan that keeps the world point under `location` in place while the zoom goes from `from` to
// `to` (before the limits).
QPointF panKeeping(QPointF location, QSizeF area, QPointF pan, double from, double to) {
    // Offsets here are from the area's centre, where the world's centre is drawn at pan 0. Taking
    // the pan off leaves the point's distance from the world's centre, which grows with the zoom.
    // At x 300 in a 400-wide area with pan 0, going from zoom 1 to 2, a and b are 100 and k is 2,
    // so the new pan is -100 and the point is still drawn at 2 * 100 - 100 = 100.
    const QPointF a = location - centreOf(area);
    const QPointF b = a - pan;
    const double k = to / std::max(0.001, from);
    return a - k * b;
}

// The limit must not be negative, since std::clamp needs its bounds in order; panLimits ensures
// that with its floor of zero.
double clampAxis(double value, double limit) { return std::clamp(value, -limit, limit); }

} // namespace

// Zoom and pan.

double PuzzleView::maxZoomFor(double cellOnScreen) {
    // The zoom that makes a cell at least 72 points wide, rounded up to a whole factor and held
    // within 2 to 8. A 20-point cell gives ceil(3.6) = 4, an 80-point cell is raised from 1 to 2,
    // and an 8-point cell is cut from 9 to 8.
    return std::min(8.0, std::max(2.0, std::ceil(72.0 / std::max(1.0, cellOnScreen))));
}

double PuzzleView::maxZoom() const { return maxZoomFor(boardScale() * m_session.cell()); }

// The pan counts from the centre, so it may reach half of what overhangs the area. A world drawn
// 1200 wide in an 800-wide area can move 200 either way; an axis that fits gets 0 and stays
// centred.
QPointF PuzzleView::panLimits(double atZoom, QSizeF area) const {
    const double fit = boardScale();
    const QSizeF world = worldSize();
    return {std::max(0.0, (fit * world.width() * atZoom - area.width()) / 2),
            std::max(0.0, (fit * world.height() * atZoom - area.height()) / 2)};
}

QPointF PuzzleView::clampedPan(QPointF proposed, double atZoom, QSizeF area) const {
    const QPointF limits = panLimits(atZoom, area);
    return {clampAxis(proposed.x(), limits.x()), clampAxis(proposed.y(), limits.y())};
}

// The magnification counts from the start of the gesture, so the first call stores the zoom it
// multiplies and pinchEnded clears it. The pan is worked out from the present zoom instead,
// because earlier calls have already moved both. While the stored zoom is set, dragChanged picks
// up no group.
void PuzzleView::pinchChanged(double magnification, QPointF start, QSizeF area) {
    const double startZoom = gestureZoomStart.value_or(zoom);
    gestureZoomStart = startZoom;
    const double target = std::min(std::max(1.0, magnification * startZoom), maxZoom());
    const QPointF proposed = panKeeping(start, area, pan, zoom, target);
    zoom = target;
    pan = clampedPan(proposed, target, area);
    notify();
}

void PuzzleView::pinchEnded() {
    gestureZoomStart.reset();
    // A pinch that ends close to the fit scale snaps back to it, pan included.
    if (zoom < 1.08) {
        viewMotion = Motion::easeOut(0.2);
        resetZoom();
    }
}

void PuzzleView::dragChanged(QPointF start, QPointF location, QSizeF area) {
    // The first call decides whether the drag carries a group or pans, and the answer holds until
    // dragEnded or dragCancelled clears it. The test uses the point where the drag began, so a
    // group crossed on the way is not picked up.
    if (!dragIsTable) {
        dragIsTable = false;
        if (m_session.tableOn() && !gestureZoomStart && m_session.phase() == PuzzleSession::Phase::ready) {
            if (const std::optional<int> group = hitGroup(start + areaFrame.topLeft())) {
                dragIsTable = true;
                pickUpGroup(*group);
            }
        }
    }
    const QPointF translation = location - start;
    // A drag that took a group does not turn into a pan, even if tableDrag has since been cleared
    // or belongs to the bot.
    if (*dragIsTable) {
        if (tableDrag && !tableDrag->byBot) updateTableDrag(translation, location + areaFrame.topLeft());
        return;
    }
    if (zoom > 1) {
        // The translation runs from the drag's start, so it is added to the pan held then; adding
        // it to the present pan would count earlier movement again.
        const QPointF startPan = gesturePanStart.value_or(pan);
        gesturePanStart = startPan;
        pan = clampedPan(startPan + translation, zoom, area);
        notify();
    }
}

void PuzzleView::dragEnded() {
    stopEdgePan();
    if (dragIsTable.value_or(false) && tableDrag && !tableDrag->byBot) {
        const TableDrag carried = *tableDrag;
        dropGroup(carried.group, PlacedBy::player, carried.delta);
    }
    dragIsTable.reset();
    gesturePanStart.reset();
}

void PuzzleView::dragCancelled() {
    stopEdgePan();
    if (dragIsTable.value_or(false) && tableDrag && !tableDrag->byBot) {
        // Put back untouched: the group shows again where it lay.
        tableDrag.reset();
        notify();
    }
    dragIsTable.reset();
    gesturePanStart.reset();
}

void PuzzleView::handleDoubleTap(QPointF location, QSizeF area) {
    if (turnLoneTablePiece(location, 2)) return;
    viewMotion = Motion::spring(0.35, 0.85);
    toggleZoom(location, area);
}

void PuzzleView::handleTap(QPointF location) { turnLoneTablePiece(location, 1); }

void PuzzleView::toggleZoom(QPointF location, QSizeF area) {
    if (isZoomed()) {
        zoom = 1;
        pan = {};
    } else {
        const double target = std::min(2.5, maxZoom());
        // Worked out before zoom is set, since panKeeping needs the old value as well as the new
        // one.
        pan = clampedPan(panKeeping(location, area, pan, zoom, target), target, area);
        zoom = target;
    }
    notify();
}

void PuzzleView::panBy(QPointF delta, QSizeF area) {
    if (zoom <= 1) return;
    const QPointF moved = clampedPan(pan + delta, zoom, area);
    if (moved == pan) return;
    pan = moved;
    notify();
}

void PuzzleView::resetZoom() {
    zoom = 1;
    pan = {};
    notify();
}

void PuzzleView::reveal(double column, double row) {
    if (!isZoomed()) return;
    const double fit = boardScale();
    const double u = fit * zoom * m_session.cell();
    const QRectF board = boardRect();
    const QPointF target(board.left() + u * column, board.top() + u * row);
    const QPointF d = target - areaFrame.center();
    // The point is well in view when at least one drawn cell lies between it and each edge: in an
    // 800-wide area with 100-point cells, up to 300 from the centre.
    if (std::abs(d.x()) <= areaFrame.width() / 2 - u && std::abs(d.y()) <= areaFrame.height() / 2 - u) return;
    const QSizeF margin = tableMargin();
    const double cell = m_session.cell();
    // Set before centerOn, whose notify announces the new pan.
    viewMotion = Motion::easeInOut(0.3);
    centerOn({(margin.width() + cell * column) * fit, (margin.height() + cell * row) * fit});
}

void PuzzleView::ensureVisible(int piece) {
    const int cols = std::max(1, m_session.grid().cols);
    // Pieces are numbered row by row, and the halves aim at the middle of the cell: with 5
    // columns, piece 7 gives column 2.5 and row 1.5.
    reveal(piece % cols + 0.5, piece / cols + 0.5);
}

void PuzzleView::centerOn(QPointF point) {
    const double fit = boardScale();
    const QSizeF world = worldSize();
    const QPointF middle(fit * world.width() / 2, fit * world.height() / 2);
    // The board moves against the point's offset from the world's middle: a point 50 to the right
    // at zoom 2 needs a pan of -100. Near the world's border the limits win and the point stays
    // off centre.
    pan = clampedPan(-(point - middle) * zoom, zoom, areaFrame.size());
    notify();
}

void PuzzleView::areaSizeChanged(QSizeF size) {
    const QPointF clamped = clampedPan(pan, zoom, size);
    if (clamped == pan) return;
    pan = clamped;
    notify();
}

// Table groups.

std::optional<int> PuzzleView::hitGroup(QPointF point) const {
    const std::vector<PuzzleTable::Group> &groups = m_session.table().groups;
    if (groups.empty()) return std::nullopt;
    const PlayGeometry g = geometry();
    // Half the drawn cell plus a tenth, so a 40-point cell is hit up to 22 points from its centre
    // on each axis.
    const double half = m_session.cell() * g.boardScale() * zoom * 0.5 * 1.1;
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        for (const int piece : group->pieces) {
            const QPointF c = g.cellCenter(piece, group->offset.x, group->offset.y);
            if (std::abs(point.x() - c.x()) <= half && std::abs(point.y() - c.y()) <= half) return group->id;
        }
    }
    // A second, wider try for small cells. It finds more than the squares above only when half is
    // below 16, that is for cells drawn under about 29 points. The nearest centre wins, and on a
    // tie the group later in the list.
    const double radius = std::max(16.0, half);
    std::optional<int> nearest;
    double best = 0;
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        for (const int piece : group->pieces) {
            const QPointF off = point - g.cellCenter(piece, group->offset.x, group->offset.y);
            const double d = std::hypot(off.x(), off.y());
            if (d <= radius && (!nearest || d < best)) {
                nearest = group->id;
                best = d;
            }
        }
    }
    return nearest;
}

void PuzzleView::pickUpGroup(int group) {
    const PuzzleTable::Group *found = m_session.table().groupWithID(group);
    if (!found || found->pieces.empty()) return;
    const int first = found->pieces.front();
    // Auto-pan left over from an earlier drag would otherwise shift this group away from the
    // pointer.
    tablePanOffset = {};
    pickUp(first);
    m_session.bringGroupToFront(group);
    tableDrag = TableDrag{group, QPointF(0, lift), false};
    notify();
}

void PuzzleView::updateTableDrag(QPointF translation, QPointF pointer) {
    if (tableDrag) {
        // The delta is measured from where the group lies, and that place has moved with any
        // auto-pan. If the pointer went 100 right and the board was panned 30 right, the group is
        // shown 70 from its place and stays under the pointer.
        tableDrag->delta = QPointF(translation.x() - tablePanOffset.x(), translation.y() + lift - tablePanOffset.y());
        notify();
    }
    trackEdgePan(pointer);
}

std::optional<PuzzleTable::SettleResult> PuzzleView::dropGroup(int group, PlacedBy by, QPointF delta) {
    const double s = boardScale() * zoom;
    const PuzzleTable::Group *found = m_session.table().groupWithID(group);
    if (s <= 0 || !found) {
        tableDrag.reset();
        notify();
        return std::nullopt;
    }
    // One cell's side on the screen, which turns the delta into the cells that group offsets use:
    // 75 points over 50-point cells adds 1.5.
    const double u = s * m_session.cell();
    const double x = found->offset.x + delta.x() / u;
    const double y = found->offset.y + delta.y() / u;
    const PuzzleTable::SettleResult result = m_session.moveGroup(group, by, x, y);
    tableDrag.reset();
    notify();
    // A plain move is silent; any other result gets the haptic and the sound, whether the player
    // or the bot let go.
    if (result.kind != PuzzleTable::SettleResult::Kind::moved) {
        m_haptics->perform(Haptics::Pattern::alignment);
        m_sound->play(SoundPlayer::Effect::match);
    }
    return result;
}

bool PuzzleView::turnLoneTablePiece(QPointF location, int quarterTurns) {
    if (!m_session.tableOn() || !m_session.rotationOn()) return false;
    const std::optional<int> hit = hitGroup(location + areaFrame.topLeft());
    const PuzzleTable::Group *group = hit ? m_session.table().groupWithID(*hit) : nullptr;
    if (!group || group->pieces.size() != 1) return false;
    const int piece = group->pieces.front();
    // True tells handleDoubleTap that the click was used, so it does not zoom. A half turn is two
    // quarter turns without the click sound.
    if (quarterTurns == 2) {
        m_session.turnPiece(piece);
        m_session.turnPiece(piece);
    } else {
        m_session.turnPiece(piece);
        m_sound->play(SoundPlayer::Effect::click);
    }
    return true;
}

// Edge auto-pan.

void PuzzleView::trackEdgePan(QPointF pointer) {
    edgePointer = pointer;
    const double b = edgeBand;
    // Panning is armed once the pointer has been inside this inner area, so a piece picked up
    // beside an edge does not scroll the board at once.
    const QRectF inner = areaFrame.adjusted(b, b, -b, -b);
    // The inner area's right and bottom borders lie outside it.
    if (inner.width() > 0 && inner.height() > 0 && pointer.x() >= inner.left() && pointer.x() < inner.right() &&
        pointer.y() >= inner.top() && pointer.y() < inner.bottom())
        edgeArmed = true;
    // One loop serves the whole drag. The clock is read as it starts, so the first pass does not
    // count time from an earlier drag.
    if (edgePanTask || !isZoomed()) return;
    edgePanTask = newTask();
    m_lastEdgeStep = m_monotonic();
    scheduleEdgePass(edgePanTask);
}

// The loop idles until it is cancelled; each pass pans by the time really gone since the last, never
// by more than a short step, so a stalled frame cannot throw the board across the screen.
void PuzzleView::scheduleEdgePass(const TaskHandle &task) {
    // The callback holds its task weakly, so a waiting pass does not keep the task alive by
    // itself.
    task->sleep(edgeStepMs, [this, weak = std::weak_ptr<ScreenTask>(task)] {
        const TaskHandle running = weak.lock();
        if (!running || running->isCancelled()) return;
        const double now = m_monotonic();
        // At full speed a pass moves at most 520 * 0.05 = 26 points, however long the stall.
        const double seconds = std::clamp(now - m_lastEdgeStep, 0.0, edgeLongestStep);
        m_lastEdgeStep = now;
        edgePanStep(seconds);
        // Asked again because the step notifies listeners, and one of them may have stopped the
        // loop.
        if (!running->isCancelled()) scheduleEdgePass(running);
    });
}

void PuzzleView::stopEdgePan() {
    edgePointer.reset();
    // Cancelled before the handle is dropped, since a waiting pass looks at the task's own state
    // and not at edgePanTask.
    if (edgePanTask) edgePanTask->cancel();
    edgePanTask.reset();
    edgeArmed = false;
}

QPointF PuzzleView::edgeVelocity(QPointF point) const {
    const QRectF &area = areaFrame;
    if (!area.contains(point)) return {};
    const double b = edgeBand;
    const auto axis = [b](double along, double length) {
        // The speed rises evenly from 0 at the band's inner border to 1 at the edge: 12 points
        // from the left edge gives 36 / 48 = 0.75.
        if (along < b) return std::min(1.0, (b - along) / b);
        if (along > length - b) return -std::min(1.0, (along - (length - b)) / b);
        return 0.0;
    };
    return {axis(point.x() - area.left(), area.width()), axis(point.y() - area.top(), area.height())};
}

void PuzzleView::edgePanStep(double seconds) {
    if (!edgePointer || !edgeArmed || !isZoomed()) return;
    const QPointF v = edgeVelocity(*edgePointer);
    if (v.isNull()) return;
    const QPointF target = clampedPan(pan + v * edgeTopSpeed * seconds, zoom, areaFrame.size());
    // The difference is taken after the limits, so a board already at its limit moves nothing and
    // the carried group is corrected only by the real movement.
    const QPointF diff = target - pan;
    if (diff.isNull()) return;
    pan = target;
    // The group's resting place moves with the board, so its delta shrinks by the same amount. A
    // tray piece needs no correction, as its location is the pointer itself.
    if (tableDrag && !tableDrag->byBot) {
        tablePanOffset += diff;
        tableDrag->delta -= diff;
    }
    notify();
}

} // namespace morrowick
