/*
 * Turns jumps in the session's state into offsets that die away, so pieces seem to travel while
 * the model is already at its goal. Session signals lead to a fresh snapshot of turns or table
 * places, which is compared with the last one; a difference becomes a lag under the motion
 * animate() has set. Carried pieces and flights have lags of their own, started by lift(),
 * settle() and flyBack(). These paths end in run(), which announces the change and keeps one frame
 * subscription going until nothing moves.
 */
#include "play/piece_motion.h"

#include "engine/puzzle_session.h"

#include <algorithm>
#include <cmath>

namespace morrowick {

// No entry means the piece is at rest, so its lag is 0; a turn lag uses x alone.
double PieceLags::turnLag(int piece) const {
    const Lag *lag = turn(piece);
    return lag ? lag->at(m_clock.now()).x() : 0;
}

QPointF PieceLags::tableLag(int piece) const {
    const Lag *lag = table(piece);
    return lag ? lag->at(m_clock.now()) : QPointF();
}

const Lag *PieceLags::turn(int piece) const {
    const auto found = m_turns.find(piece);
    return found == m_turns.end() ? nullptr : &found->second;
}

const Lag *PieceLags::table(int piece) const {
    const auto found = m_table.find(piece);
    return found == m_table.end() ? nullptr : &found->second;
}

void PieceLags::dropFinished(double now) {
    std::erase_if(m_turns, [now](const auto &entry) { return entry.second.isDone(now); });
    std::erase_if(m_table, [now](const auto &entry) { return entry.second.isDone(now); });
}

void PieceLags::clear() {
    clearTurns();
    clearTable();
}

PieceMotion::PieceMotion(const PuzzleSession &session, FrameDriver &frames, QObject *parent)
    : QObject(parent), m_session(session), m_frames(frames), m_ticks(&frames), m_lags(frames) {
    // Switching rotation or the table on or off changes what is shown just as a move does, so each
    // switch shares the slot of its data.
    connect(&session, &PuzzleSession::puzzleChanged, this, &PieceMotion::rebase);
    connect(&session, &PuzzleSession::turnsChanged, this, &PieceMotion::turnsChanged);
    connect(&session, &PuzzleSession::rotationOnChanged, this, &PieceMotion::turnsChanged);
    connect(&session, &PuzzleSession::tableChanged, this, &PieceMotion::tableChanged);
    connect(&session, &PuzzleSession::tableOnChanged, this, &PieceMotion::tableChanged);
    rebase();
}

void PieceMotion::animate(const Motion &motion, const std::function<void()> &changes) {
    // The slots read m_transaction when a signal arrives, so the signals have to come while
    // `changes` runs. Putting the former motion back lets calls nest.
    const Motion outer = std::exchange(m_transaction, motion);
    changes();
    m_transaction = outer;
}

void PieceMotion::rebase() {
    // A puzzle loaded or started over shows as it is.
    m_lags.clear();
    m_flights.clear();
    m_carried = {};
    m_carriedMoving = false;
    m_rotationOn = m_session.rotationOn();
    // These snapshots are the baseline for the next comparison, so the jump to the new puzzle
    // itself starts no lag.
    m_shownTurns = shownTurns();
    m_places = tablePlaces();
    emit moved();
}

std::vector<int> PieceMotion::shownTurns() const {
    std::vector<int> turns = m_session.turns();
    if (!m_session.rotationOn()) std::fill(turns.begin(), turns.end(), 0);
    return turns;
}

std::vector<std::optional<Vec2>> PieceMotion::tablePlaces() const {
    const JigsawGrid &grid = m_session.grid();
    // Indexed by piece; an entry stays empty for a piece that lies in no table group, or for all
    // of them while the table is off.
    std::vector<std::optional<Vec2>> places(static_cast<std::size_t>(std::max(0, grid.rows * grid.cols)));
    if (!m_session.tableOn()) return places;
    for (const auto &group : m_session.table().groups) {
        for (const int piece : group.pieces) {
            if (piece >= 0 && piece < static_cast<int>(places.size())) places[static_cast<std::size_t>(piece)] = group.offset;
        }
    }
    return places;
}

void PieceMotion::turnsChanged() {
    std::vector<int> turns = shownTurns();
    // Compared before m_rotationOn is updated, or a switch could not be told from a tap.
    const bool toggled = m_session.rotationOn() != m_rotationOn;
    m_rotationOn = m_session.rotationOn();
    const double t = now();
    const bool instant = m_transaction.isInstant();
    // With another number of pieces the indices no longer pair up, so the new turns show at once.
    if (turns.size() != m_shownTurns.size()) {
        m_lags.clearTurns();
    } else {
        for (std::size_t piece = 0; piece < turns.size(); ++piece) {
            const int before = m_shownTurns[piece];
            const int after = turns[piece];
            if (before == after) continue;
            const int key = static_cast<int>(piece);
            if (instant) {
                m_lags.eraseTurn(key);
                continue;
            }
            // A tap turns on by a quarter; turning on or off goes the short way to the new face.
            int quarters = after - before;
            if (toggled) {
                // Whole rounds are dropped first. Rotation coming on for a piece with 7 turns
                // gives 3 - 0 = 3, which becomes -1: one quarter the other way instead of three. A
                // half turn stays 2 or -2.
                quarters = (after & 3) - (before & 3);
                if (quarters > 2) quarters -= 4;
                if (quarters < -2) quarters += 4;
            }
            m_lags.moveTurn(key, QPointF(quarters, 0), m_transaction, t);
        }
    }
    m_shownTurns = std::move(turns);
    run();
}

void PieceMotion::tableChanged() {
    std::vector<std::optional<Vec2>> places = tablePlaces();
    const double t = now();
    const bool instant = m_transaction.isInstant();
    if (places.size() != m_places.size()) {
        m_lags.clearTable();
    } else {
        for (std::size_t piece = 0; piece < places.size(); ++piece) {
            const int key = static_cast<int>(piece);
            const std::optional<Vec2> &before = m_places[piece];
            const std::optional<Vec2> &after = places[piece];
            // A piece that has just come to the table or left it has no second place to glide
            // between.
            if (!after || !before) {
                m_lags.eraseTable(key);
                continue;
            }
            if (*before == *after) continue;
            if (instant) {
                m_lags.eraseTable(key);
                continue;
            }
            // The lag is added to the new place: a piece going from x = 2 to x = 5 gets -3 and is
            // first shown at 2.
            m_lags.moveTable(key, QPointF(before->x - after->x, before->y - after->y), m_transaction, t);
        }
    }
    m_places = std::move(places);
    run();
}

QPointF PieceMotion::carriedLag() const { return m_carriedMoving ? m_carried.at(now()) : QPointF(); }

void PieceMotion::lift(const std::vector<int> &pieces, QPointF offset, const Motion &motion) {
    // The carried lag takes over from here; a table lag left in place would still be there when
    // the carrying ends.
    for (const int piece : pieces) m_lags.eraseTable(piece);
    const double t = now();
    m_carried = Lag(offset, {}, motion, t);
    m_carriedMoving = !m_carried.isDone(t);
    run();
}

void PieceMotion::settle(const std::vector<int> &pieces, QPointF offset, const Motion &motion) {
    const double t = now();
    m_carried = {};
    m_carriedMoving = false;
    for (const int piece : pieces) {
        // The lag is set afresh, not retargeted. If the session then moves the piece within the
        // same animate(), tableChanged() retargets this lag, so settle() has to come first.
        if (offset.isNull())
            m_lags.eraseTable(piece);
        else
            m_lags.setTable(piece, Lag(offset, {}, motion, t));
    }
    run();
}

void PieceMotion::flyBack(int piece, QPointF from, double side) {
    // The share runs from 1, where the piece was let go, to 0 at its cell.
    m_flights[piece] = Flight{from, side, Lag(QPointF(1, 0), {}, dropSpring(), now())};
    m_carried = {};
    m_carriedMoving = false;
    run();
}

std::optional<QRectF> PieceMotion::flightRect(int piece, const QRectF &cell) const {
    const auto found = m_flights.find(piece);
    if (found == m_flights.end()) return std::nullopt;
    const Flight &flight = found->second;
    const double t = now();
    // The share of the way still to go, from wherever the cell is shown now.
    const double left = flight.share.at(t).x();
    // With a quarter of the way left, a cell centred at 100 and a start at 300 give 150. Working
    // from the present cell keeps the flight on target when the tray scrolls.
    const QPointF centre = cell.center() + (flight.from - cell.center()) * left;
    const double side = cell.width() + (flight.side - cell.width()) * left;
    return QRectF(centre - QPointF(side / 2, side / 2), QSizeF(side, side));
}

std::vector<int> PieceMotion::flyingPieces() const {
    std::vector<int> pieces;
    pieces.reserve(m_flights.size());
    for (const auto &entry : m_flights) pieces.push_back(entry.first);
    // The map has no fixed order; sorting keeps the result the same from call to call.
    std::sort(pieces.begin(), pieces.end());
    return pieces;
}

bool PieceMotion::isMoving() const { return !m_lags.isEmpty() || !m_flights.empty() || m_carriedMoving; }

void PieceMotion::run() {
    // Sent before the check, so a change without any motion is also shown.
    emit moved();
    if (!isMoving()) {
        m_ticks.stop();
        return;
    }
    if (m_ticks.isActive()) return;
    m_ticks.start([this](double time) {
        // Finished lags go before moved() is sent, so the last signal finds everything at rest.
        // isMoving() is asked afterwards and so counts motion that a listener has just started.
        m_lags.dropFinished(time);
        std::erase_if(m_flights, [time](const auto &entry) { return entry.second.share.isDone(time); });
        if (m_carriedMoving && m_carried.isDone(time)) m_carriedMoving = false;
        emit moved();
        return isMoving();
    });
}

} // namespace morrowick
