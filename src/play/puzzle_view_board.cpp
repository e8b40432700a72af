// The drags and clicks on the board world and the table groups carried over it.

#include "play/puzzle_view.h"

#include "engine/puzzle_session.h"
#include "platform/haptics.h"
#include "presentation/sound_player.h"

#include <algorithm>
#include <cmath>

namespace morrowick {

// The first call of a drag settles what it does, and m_dragIsTable holds that choice until
// dragEnded or dragCancelled resets it. Both points are in the play area's own coordinates, so
// areaFrame().topLeft() is added wherever a point of the screen is needed.
void PuzzleView::dragChanged(QPointF start, QPointF location, QSizeF area) {
    if (!m_dragIsTable) {
        // Set before the test, so a drag that begins off a group, during a pinch or before the
        // puzzle is ready stays a pan to its end.
        m_dragIsTable = false;
        if (m_session.tableOn() && !m_camera.isPinching() && m_session.phase() == PuzzleSession::Phase::ready) {
            if (const std::optional<int> group = hitGroup(start + areaFrame().topLeft())) {
                m_dragIsTable = true;
                pickUpGroup(*group);
            }
        }
    }
    const QPointF translation = location - start;
    if (*m_dragIsTable) {
        // If the carry has ended meanwhile or the bot holds the group, the movement is dropped
        // rather than turned into a pan.
        if (m_tableDrag && !m_tableDrag->byBot) updateTableDrag(translation, location + areaFrame().topLeft());
        return;
    }
    m_camera.dragPan(translation, area);
}

void PuzzleView::dragEnded() {
    stopEdgePan();
    if (m_dragIsTable.value_or(false) && m_tableDrag && !m_tableDrag->byBot) {
        // A copy, because dropGroup empties m_tableDrag before it returns.
        const TableDrag carried = *m_tableDrag;
        dropGroup(carried.group, PlacedBy::player, carried.delta);
    }
    m_dragIsTable.reset();
    m_camera.endDragPan();
}

void PuzzleView::dragCancelled() {
    stopEdgePan();
    // Put back untouched: the group goes back to where it lay.
    if (m_dragIsTable.value_or(false) && m_tableDrag && !m_tableDrag->byBot) putBackCarried(false);
    m_dragIsTable.reset();
    m_camera.endDragPan();
}

void PuzzleView::handleDoubleTap(QPointF location, QSizeF area) {
    // A lone piece under the pointer uses up the double tap with a half turn, so the zoom does not
    // change as well.
    if (turnLoneTablePiece(location, 2)) return;
    m_camera.toggleZoom(location, area, Motion::spring(0.35, 0.85));
}

void PuzzleView::handleTap(QPointF location) { turnLoneTablePiece(location, 1); }

void PuzzleView::ensureVisible(int piece) {
    const int cols = std::max(1, m_session.grid().cols);
    // Pieces are numbered row by row and the halves aim at the cell's middle: with 10 columns,
    // piece 23 gives column 3.5 and row 2.5.
    reveal(piece % cols + 0.5, piece / cols + 0.5);
}

// Table groups.

std::optional<int> PuzzleView::hitGroup(QPointF point) const {
    const std::vector<PuzzleTable::Group> &groups = m_session.table().groups;
    if (groups.empty()) return std::nullopt;
    const PlayGeometry g = geometry();
    // Half a cell's side on the screen plus a tenth: a cell of 100 at board scale 0.5 and zoom 2
    // gives 55 points either way from the centre.
    const double half = m_session.cell() * g.boardScale() * g.zoom * 0.5 * 1.1;
    // Goes from the end of the list, so where groups overlap the later one is hit.
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        for (const int piece : group->pieces) {
            const QPointF c = g.cellCenter(piece, group->offset.x, group->offset.y);
            if (std::abs(point.x() - c.x()) <= half && std::abs(point.y() - c.y()) <= half) return group->id;
        }
    }
    // A second try for small pieces: with half at 5, a point 12 away still finds the nearest
    // centre. From 16 upwards the circle lies inside the squares already tried and adds nothing.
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
    // updateTableDrag subtracts this offset, so a leftover from the last carry would shift the
    // group away from the pointer.
    m_tablePanOffset = {};
    pickUp(first);
    liftGroup(group, false);
}

void PuzzleView::liftGroup(int group, bool byBot) {
    const PuzzleTable::Group *found = m_session.table().groupWithID(group);
    if (!found || found->pieces.empty()) return;
    // A group still gliding is picked up where it is shown, and joins the pointer on the lift's spring.
    const QPointF lag = m_motion.tableLag(found->pieces.front()) * (carriedScale() * m_session.cell());
    // The pieces are read before bringGroupToFront, since a reordering of the groups could leave
    // `found` pointing at another one.
    m_motion.lift(found->pieces, lag, PieceMotion::liftSpring());
    m_session.bringGroupToFront(group);
    setTableDrag(TableDrag{group, QPointF(), byBot});
}

void PuzzleView::updateTableDrag(QPointF translation, QPointF pointer) {
    if (m_tableDrag) {
        // The board's own movement already carries the group along: after 30 points of pointer
        // travel and 10 of auto-pan, a delta of 20 keeps it under the pointer.
        m_tableDrag->delta = translation - m_tablePanOffset;
        emit carriedChanged();
    }
    trackEdgePan(pointer);
}

std::optional<PuzzleTable::SettleResult> PuzzleView::dropGroup(int group, PlacedBy by, QPointF delta) {
    const double s = boardScale() * zoom();
    const PuzzleTable::Group *found = m_session.table().groupWithID(group);
    // Without a positive scale the delta cannot be turned into cells; the carry still ends, so
    // nothing stays stuck to the pointer.
    if (s <= 0 || !found) {
        setTableDrag(std::nullopt);
        return std::nullopt;
    }
    // The side of a cell on the screen. With u at 100, a delta of 250 moves an offset of 0.5 to
    // 3.0 cells.
    const double u = s * m_session.cell();
    const double x = found->offset.x + delta.x() / u;
    const double y = found->offset.y + delta.y() / u;
    // The carried pieces go from where they are shown to where the session puts them, on one spring.
    const Motion spring = PieceMotion::dropSpring();
    // Comes before moveGroup, while `found` still names the pieces that were carried; the distance
    // is handed over in cells.
    m_motion.settle(found->pieces, (delta + m_motion.carriedLag()) / u, spring);
    PuzzleTable::SettleResult result;
    animate(spring, [&] {
        // The new offset is stored before the drag is cleared, so the group is not left at its old
        // place without its delta.
        result = m_session.moveGroup(group, by, x, y);
        setTableDrag(std::nullopt);
    });
    if (result.kind != PuzzleTable::SettleResult::Kind::moved) {
        m_haptics->perform(Haptics::Pattern::alignment);
        m_sound->play(SoundPlayer::Effect::match);
    }
    return result;
}

bool PuzzleView::turnLoneTablePiece(QPointF location, int quarterTurns) {
    if (!m_session.tableOn() || !m_session.rotationOn()) return false;
    const std::optional<int> hit = hitGroup(location + areaFrame().topLeft());
    const PuzzleTable::Group *group = hit ? m_session.table().groupWithID(*hit) : nullptr;
    // A group of several pieces does not turn, and returning false leaves the tap to the caller.
    if (!group || group->pieces.size() != 1) return false;
    const int piece = group->pieces.front();
    if (quarterTurns == 2) {
        animate(Motion::easeInOut(0.3), [&] {
            // Two quarter turns within one animation show as a single half turn.
            m_session.turnPiece(piece);
            m_session.turnPiece(piece);
        });
    } else {
        animate(Motion::easeInOut(0.2), [&] { m_session.turnPiece(piece); });
        m_sound->play(SoundPlayer::Effect::click);
    }
    return true;
}

// Edge auto-pan.

} // namespace morrowick
