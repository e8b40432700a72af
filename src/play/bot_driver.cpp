/*
 * Plays the puzzle as a chain of timed stages: each does its part, names the next one and sleeps
 * on a cancellable task. waitThen() stores the stage and the end of the wait calls run(), which
 * dispatches to it; the glide instead runs frame by frame until it lands. The task also identifies
 * the loop, so callbacks compare their own copy with m_task and do nothing for an earlier run.
 * Pieces move through the view as drags marked as the bot's, and the glide and the drop check that
 * the drag is still theirs before touching it.
 */
#include "play/bot_driver.h"

#include "engine/bot_settings.h"
#include "engine/puzzle_bot.h"
#include "engine/puzzle_session.h"
#include "play/puzzle_view.h"
#include "presentation/sound_player.h"
#include "ui/motion.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace morrowick {

namespace {

// All in milliseconds; both ends of the thinking range can be drawn.
struct BotPace {
    int thinkLow;
    int thinkHigh;
    int glide;
    int turnPause;
};

BotPace paceOf(BotSettings::Speed speed) {
    switch (speed) {
    case BotSettings::Speed::slow: return {1400, 2200, 1100, 440};
    case BotSettings::Speed::medium: return {500, 800, 500, 200};
    case BotSettings::Speed::fast: return {120, 200, 200, 120};
    }
    // Reached only by a value outside the enum, which gets the medium pace.
    return {500, 800, 500, 200};
}

} // namespace

BotDriver::BotDriver(PuzzleView &view, QObject *parent) : QObject(parent), m_view(view), m_glide(&view.frames()) {}

BotDriver::~BotDriver() {
    // A pending wait holds the task; cancelling lets go of it while the scheduler still stands.
    if (m_task) m_task->cancel();
}

// The upper bound of bounded() is excluded, hence the 1 added: at the fast speed it draws from 120
// up to and including 200.
int BotDriver::thinkMs() const {
    const BotPace pace = paceOf(m_view.bot().speed());
    // The system's random source, not the puzzle's seeded one.
    return static_cast<int>(QRandomGenerator::global()->bounded(pace.thinkLow, pace.thinkHigh + 1));
}

int BotDriver::glideMs() const { return paceOf(m_view.bot().speed()).glide; }

int BotDriver::turnPauseMs() const { return paceOf(m_view.bot().speed()).turnPause; }

// A start while running is ignored. Otherwise each run gets a new task and forgets the last piece,
// and its first choice is made before this returns, so the bot may already have finished by then.
void BotDriver::start() {
    if (m_task) return;
    m_task = std::make_shared<ScreenTask>(m_view.frames(), this);
    m_last.reset();
    m_stage = Stage::choose;
    emit changed();
    run();
}

void BotDriver::stop() {
    if (m_task) m_task->cancel();
    finish();
}

// Clears everything before the signal, so listeners already see a bot that is not running and has
// no piece. choose() ends the loop here too, at a point where no wait is pending.
void BotDriver::finish() {
    m_glide.stop();
    m_task.reset();
    m_piece.reset();
    emit changed();
}

// Needs a task in place. The stage is stored first because run() reads it when the wait ends.
void BotDriver::waitThen(int ms, Stage next) {
    m_stage = next;
    const TaskHandle task = m_task;
    // A stop and a quick start may have put a new loop in place: a wait of the old one runs nothing.
    task->sleep(ms, [this, task] {
        if (task == m_task) run();
    });
}

void BotDriver::run() {
    if (!m_task || m_task->isCancelled()) return;
    switch (m_stage) {
    case Stage::choose: choose(); return;
    case Stage::turn: turn(); return;
    case Stage::lift: lift(); return;
    case Stage::glide: glide(); return;
    case Stage::drop: drop(); return;
    }
}

// Ends the loop when the puzzle is complete or no piece can be chosen, and otherwise leaves
// exactly one wait pending.
void BotDriver::choose() {
    // What the last drop set off may have stopped the bot.
    if (!m_task || m_task->isCancelled()) return;
    PuzzleSession &session = m_view.session();
    if (session.isComplete()) {
        finish();
        return;
    }
    // Nothing wakes the bot when play resumes; it looks again after each nap.
    if (session.isPaused()) {
        waitThen(pauseNapMs, Stage::choose);
        return;
    }
    // The tray's filter counts only while the table is off; with it on, the whole tray is open to
    // the bot.
    std::vector<int> candidates = session.tableOn() ? session.tray() : m_view.visiblePieces();
    if (candidates.empty()) {
        // The filter hides every piece left: it is cleared for good and the bot takes them all.
        m_view.clearTrayFilter();
        candidates = session.tray();
    }
    const std::vector<int> placed(session.placed().begin(), session.placed().end());
    const std::optional<int> next = PuzzleBot::nextPiece(session.grid().rows, session.grid().cols, placed, candidates, m_last);
    if (!next) {
        finish();
        return;
    }
    m_piece = *next;
    m_onTable = session.tableOn();
    m_turnsLeft = mostTurns;
    if (m_onTable) {
        // Keeps a column count of 0 from reaching pieceCentre().
        const int cols = std::max(1, session.grid().cols);
        if (const std::optional<Vec2> centre = session.table().pieceCentre(*next, cols)) m_view.camera().reveal(centre->x, centre->y);
    } else {
        // Asked for before the thinking wait, which gives the tray time to bring the piece into
        // view, where the glide can start.
        m_view.requestTrayScroll(*next);
    }
    emit changed();
    waitThen(thinkMs(), Stage::turn);
}

// Gives one turn per pass and comes back after a pause. A piece two turns from upright takes three
// passes: two turn it, the third lifts it. Once the allowed turns are used up it is lifted as it
// lies.
void BotDriver::turn() {
    PuzzleSession &session = m_view.session();
    const int piece = *m_piece;
    if (m_turnsLeft <= 0 || !session.rotationOn() || session.isUpright(piece)) {
        lift();
        return;
    }
    --m_turnsLeft;
    m_view.animate(Motion::easeInOut(0.22), [&] { session.turnPiece(piece); });
    m_view.sound().play(SoundPlayer::Effect::click);
    waitThen(turnPauseMs(), Stage::turn);
}

void BotDriver::lift() {
    PuzzleSession &session = m_view.session();
    const int piece = *m_piece;
    if (m_onTable) {
        const PuzzleTable::Group *group = session.table().groupContaining(piece);
        // A piece that is in no group on the table has nothing to lift, so it counts as dealt with
        // and the next one is chosen.
        if (!group) {
            m_last = piece;
            choose();
            return;
        }
        m_group = group->id;
        m_view.liftGroup(m_group, true);
    } else {
        m_glideStart = !m_pieceFrame.isEmpty() ? m_pieceFrame.center() : m_trayFrame.center();
        m_view.setDrag(PuzzleView::DragInfo{piece, m_glideStart, true});
    }
    m_view.sound().play(SoundPlayer::Effect::click);
    m_view.ensureVisible(piece);
    // Fixed for the whole glide, so a change of speed on the way does not make the piece jump.
    m_glideMs = glideMs();
    waitThen(liftRestMs, Stage::glide);
}

void BotDriver::glide() {
    m_glideStartTime = m_view.frames().now();
    // Draws the starting frame at once; a glide of no length lands here and needs no frames.
    if (!glideFrame(m_glideStartTime)) return;
    const TaskHandle task = m_task;
    m_glide.start([this, task](double now) { return task == m_task && !task->isCancelled() && glideFrame(now); });
}

bool BotDriver::glideFrame(double now) {
    // In whole microseconds: a frame that falls on the glide's end lands it, whatever rounding the
    // clock's seconds carry.
    const double elapsedMs = std::round((now - m_glideStartTime) * 1e6) / 1e3;
    // With a glide of 500 ms, 250 ms gives 0.5, and a late frame at 520 ms is held at 1. A length
    // of 0 counts as landed and avoids the division.
    const double t = m_glideMs > 0 ? std::clamp(elapsedMs / m_glideMs, 0.0, 1.0) : 1.0;
    const double progress = easeInOut(t);
    // The target is read on every frame: a zoom or pan during the glide still lands it.
    if (m_onTable) {
        // If the drag is gone or is no longer the bot's, nothing is drawn, but the timing runs on
        // to the drop.
        const std::optional<PuzzleView::TableDrag> &carried = m_view.tableDrag();
        if (carried && carried->byBot && carried->group == m_group)
            m_view.setTableDrag(PuzzleView::TableDrag{m_group, m_view.botDelta(m_group) * progress, true});
    } else {
        const std::optional<PuzzleView::DragInfo> &carried = m_view.drag();
        const int piece = *m_piece;
        if (carried && carried->byBot && carried->piece == piece)
            m_view.setDrag(PuzzleView::DragInfo{piece, m_glideStart + (m_view.screenTarget(piece) - m_glideStart) * progress, true});
    }
    if (t < 1) return true;
    waitThen(dropRestMs, Stage::drop);
    return false;
}

void BotDriver::drop() {
    // Copied first, because the drop can stop the bot and finish() then empties m_piece.
    const int piece = *m_piece;
    if (m_onTable) {
        const std::optional<PuzzleView::TableDrag> &carried = m_view.tableDrag();
        // The distance is read again here, so a pan or zoom during the short rest is still met.
        if (carried && carried->byBot && carried->group == m_group) m_view.dropGroup(m_group, PlacedBy::bot, m_view.botDelta(m_group));
    } else {
        const std::optional<PuzzleView::DragInfo> &carried = m_view.drag();
        if (carried && carried->byBot && carried->piece == piece) m_view.dropPiece(piece, PlacedBy::bot, m_view.screenTarget(piece));
    }
    m_last = piece;
    choose();
}

} // namespace morrowick
