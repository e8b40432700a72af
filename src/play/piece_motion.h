#pragma once

#include "engine/vec2.h"
#include "ui/frame_driver.h"
#include "ui/lag.h"
#include "ui/motion.h"

#include <QObject>
#include <QPointF>
#include <QRectF>

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace morrowick {

class PuzzleSession;

// The lags of the pieces now on their way, by piece, read at the clock's present time: quarter turns
// a piece is shown behind its turn, and cells a table piece is shown from where it lies.
class PieceLags {
public:
    explicit PieceLags(const FrameDriver &clock) : m_clock(clock) {}

    [[nodiscard]] double turnLag(int piece) const;
    [[nodiscard]] QPointF tableLag(int piece) const;
    [[nodiscard]] bool hasTurnLags() const { return !m_turns.empty(); }
    [[nodiscard]] bool hasTableLags() const { return !m_table.empty(); }
    [[nodiscard]] bool isEmpty() const { return m_turns.empty() && m_table.empty(); }

    // A lag of quarter turns on x, or of cells.
    void setTurn(int piece, const Lag &lag) { m_turns[piece] = lag; }
    void setTable(int piece, const Lag &lag) { m_table[piece] = lag; }
    // The piece's model value moved by `moved` (a lag at rest when it has none): it carries on from
    // where it is shown with `motion`.
    void moveTurn(int piece, QPointF moved, const Motion &motion, double now) {
        m_turns[piece] = m_turns[piece].retargeted(moved, motion, now);
    }
    void moveTable(int piece, QPointF moved, const Motion &motion, double now) {
        m_table[piece] = m_table[piece].retargeted(moved, motion, now);
    }
    [[nodiscard]] const Lag *turn(int piece) const;
    [[nodiscard]] const Lag *table(int piece) const;
    void eraseTurn(int piece) { m_turns.erase(piece); }
    void eraseTable(int piece) { m_table.erase(piece); }
    // Lets go of the lags that have died away by `now`.
    void dropFinished(double now);
    void clearTurns() { m_turns.clear(); }
    void clearTable() { m_table.clear(); }
    void clear();

private:
    const FrameDriver &m_clock;
    std::unordered_map<int, Lag> m_turns;
    std::unordered_map<int, Lag> m_table;
};

// How the pieces are shown on their way to where the session puts them. A change made inside
// animate() is shown with that motion: a turned piece turns through the angles between, a table
// group moved by the session glides there from where it was shown. What is carried is lifted from
// where it is shown, and a tray piece let go anywhere but its place flies back to its cell. Every lag
// dies away on the screen's frame clock and never holds back play: the model is already where it is
// going, so a new drag, drop or bot move takes the piece as it is shown and goes on from there.
class PieceMotion : public QObject {
    Q_OBJECT

public:
    PieceMotion(const PuzzleSession &session, FrameDriver &frames, QObject *parent = nullptr);

    // What is carried joins the pointer on the lift's spring; a drop, or what is put back, settles on
    // the drop's.
    [[nodiscard]] static Motion liftSpring() { return Motion::spring(0.25, 0.8); }
    [[nodiscard]] static Motion dropSpring() { return Motion::spring(0.3, 0.75); }

    // Runs `changes`, showing what they change with `motion` (changes made outside show at once).
    void animate(const Motion &motion, const std::function<void()> &changes);
    [[nodiscard]] const Motion &transaction() const { return m_transaction; }

    // How many quarter turns a piece is shown behind its turn (0 when it is still), and how far a
    // table piece is shown from where it lies, in cells.
    [[nodiscard]] const PieceLags &lags() const { return m_lags; }
    [[nodiscard]] double turnLag(int piece) const { return m_lags.turnLag(piece); }
    [[nodiscard]] QPointF tableLag(int piece) const { return m_lags.tableLag(piece); }
    [[nodiscard]] bool hasTableLags() const { return m_lags.hasTableLags(); }
    [[nodiscard]] bool hasTurnLags() const { return m_lags.hasTurnLags(); }
    // How far what is carried is shown from where the drag puts it, in screen points.
    [[nodiscard]] QPointF carriedLag() const;

    // What is carried is picked up `offset` points from where the drag puts it, and joins it with
    // `motion`; the carried pieces' own table lags end there.
    void lift(const std::vector<int> &pieces, QPointF offset, const Motion &motion);
    // The pieces, carried, are shown `offset` cells from where they lie: they go there with `motion`
    // (or, when the session moves them inside the same transaction, to where it puts them).
    void settle(const std::vector<int> &pieces, QPointF offset, const Motion &motion);
    // A tray piece let go with its centre at `from` (screen points), drawn `side` points wide, goes
    // back to its cell on the drop's spring.
    void flyBack(int piece, QPointF from, double side);
    // Where a piece flying back is shown, given where its cell is shown now; none when it is not flying.
    [[nodiscard]] std::optional<QRectF> flightRect(int piece, const QRectF &cell) const;
    [[nodiscard]] bool isFlying(int piece) const { return m_flights.contains(piece); }
    [[nodiscard]] bool hasFlights() const { return !m_flights.empty(); }
    [[nodiscard]] std::vector<int> flyingPieces() const;
    // A flying piece is taken up again: its flight ends.
    void land(int piece) { m_flights.erase(piece); }

    [[nodiscard]] bool isMoving() const;

signals:
    // On every frame while anything moves, and once more when it has all come to rest.
    void moved();

private:
    struct Flight {
        QPointF from;   // the centre where it was let go
        double side = 0;
        Lag share;      // of the way still to go, on x
    };
    void rebase();
    void turnsChanged();
    void tableChanged();
    [[nodiscard]] std::vector<int> shownTurns() const;
    [[nodiscard]] std::vector<std::optional<Vec2>> tablePlaces() const;
    void run();
    [[nodiscard]] double now() const { return m_frames.now(); }

    const PuzzleSession &m_session;
    FrameDriver &m_frames;
    FrameSubscription m_ticks;
    Motion m_transaction;
    std::vector<int> m_shownTurns;                 // the turns last seen, as they are drawn
    bool m_rotationOn = false;
    std::vector<std::optional<Vec2>> m_places;     // where each table piece lay when last seen
    PieceLags m_lags;
    std::unordered_map<int, Flight> m_flights;
    Lag m_carried;
    bool m_carriedMoving = false;
};

} // namespace morrowick
