/*
 * Turns a session into a snapshot and back, deals a new game when nothing can be restored, and
 * closes a finished one. setUpBuiltPuzzle tries the stored snapshot first; otherwise it shuffles a
 * tray, reads the two modes from the settings and calls setUpLayout, which depends on all three.
 * During play save() hands the store a snapshot, and finish() removes it and records the result
 * instead.
 */
#include "engine/puzzle_session.h"
#include "engine/engine_keys.h"

#include "engine/session_restore.h"
#include "platform/split_mix64.h"
#include "pictures/custom_photos.h"
#include "pictures/day_key.h"
#include "platform/user_defaults.h"

#include <numeric>

namespace morrowick {

SessionSnapshot PuzzleSession::snapshot() const {
    SessionSnapshot snapshot;
    snapshot.placed = QList<int>(m_placed.begin(), m_placed.end());
    snapshot.tray = QList<int>(m_tray.begin(), m_tray.end());
    snapshot.elapsed = m_elapsed;
    snapshot.hints = m_hints;
    snapshot.mistakes = m_mistakes;
    snapshot.assisted = m_assisted;
    snapshot.rotate = m_rotationOn;
    QList<int> turns;
    turns.reserve(static_cast<qsizetype>(m_turns.size()));
    // Play lets the counts grow, so they are brought into 0 to 3 here: 7 becomes 3.
    for (const int t : m_turns) turns.append(quarterTurns(t));
    snapshot.turns = turns;
    snapshot.table = m_tableOn;
    if (m_tableOn) {
        QList<SavedGroup> groups;
        groups.reserve(static_cast<qsizetype>(m_table.groups.size()));
        for (const PuzzleTable::Group &group : m_table.groups)
            groups.append({QList<int>(group.pieces.begin(), group.pieces.end()), group.offset.x, group.offset.y});
        snapshot.groups = groups;
        snapshot.tableInset = QList<int>{m_table.inset.x, m_table.inset.y};
    }
    return snapshot;
}

// Only placed pieces or a joined group count as progress; time, hints and turns alone do not.
// Returning early leaves an older stored snapshot as it was.
void PuzzleSession::save() {
    if (!isPlayable()) return;
    // A puzzle with no progress is not worth a place in the Continue row.
    if (m_placed.empty() && !m_table.hasJoinedGroup()) return;
    m_store.saveSnapshot(snapshot(), m_key.picture, m_key.pieces);
}

void PuzzleSession::saveNow() {
    save();
    m_store.sync();
}

void PuzzleSession::setUpBuiltPuzzle() {
    const auto saved = m_store.snapshots().constFind(m_key.storageKey());
    if (saved != m_store.snapshots().constEnd() && restore(*saved)) return;

    // A new game. A snapshot that did not fit stays in the store until this puzzle saves over it.
    const int n = pieceCount();
    m_tray.resize(static_cast<std::size_t>(n));
    std::iota(m_tray.begin(), m_tray.end(), 0);
    // No random value goes in here, unlike in startOver, so equal seeds deal equal trays.
    SplitMix64 shuffler(seed() ^ Seeds::newTrayMask);
    shuffler.shuffle(m_tray);
    m_rotationOn = m_services.defaults->value(EngineKeys::rotate);
    m_tableOn = m_services.defaults->value(EngineKeys::table);
    changed(trayChange | rotationChange | tableOnChange);
    setUpLayout(seed());
}

bool PuzzleSession::restore(const SessionSnapshot &snapshot) {
    auto play = restoredPlay(snapshot, pieceCount());
    // No field has been touched yet, so after a refusal the caller can deal a new game.
    if (!play) return false;
    m_placed = std::move(play->placed);
    m_tray = std::move(play->tray);
    m_elapsed = play->elapsed;
    m_hints = play->hints;
    m_mistakes = play->mistakes;
    m_assisted = play->assisted;
    // The modes come from the saved game, not from the settings.
    m_rotationOn = play->rotationOn;
    m_tableOn = play->tableOn;
    m_turns = std::move(play->turns);
    changed(placedChange | trayChange | elapsedChange | hintsChange | mistakesChange | assistedChange |
            rotationChange | tableOnChange | turnsChange | tableChange);
    if (!m_tableOn) return true;
    if (play->tableGroups)
        m_table.restore(*std::move(play->tableGroups), play->tableInset, m_grid.rows, m_grid.cols);
    else
        layOutTableAfresh(seed() ^ Seeds::newTableMask);
    changed(tableChange);
    return true;
}

void PuzzleSession::layOutTableAfresh(std::uint64_t layoutSeed) {
    // The inset comes first, because the groups are laid out within it. scatterTray shuffles its
    // own copy, so m_tray keeps its order.
    m_table.inset = PuzzleTable::chooseInset(m_grid.rows, m_grid.cols, m_tableAspect);
    SplitMix64 generator(layoutSeed);
    m_table.scatterTray(m_tray, m_grid.rows, m_grid.cols, generator);
    changed(tableChange);
}

void PuzzleSession::setUpLayout(std::uint64_t layoutSeed) {
    m_turns.assign(static_cast<std::size_t>(pieceCount()), 0);
    // Cleared before scrambleTurns, which would otherwise find old joined groups and leave their
    // pieces upright.
    m_table.clear();
    changed(turnsChange | tableChange);
    if (m_rotationOn) scrambleTurns();
    if (m_tableOn) layOutTableAfresh(layoutSeed ^ Seeds::newTableMask);
}

// Draws turns for tray pieces only; those on the board keep theirs. A draw can be 0, so some
// pieces start upright.
void PuzzleSession::scrambleTurns() {
    const auto n = static_cast<std::size_t>(pieceCount());
    if (m_turns.size() != n) m_turns.assign(n, 0);
    for (const int piece : m_tray) {
        const auto index = static_cast<std::size_t>(piece);
        // A negative piece becomes a huge index in the cast, so this one test covers both ends.
        if (index >= n) continue;
        // A joined group stays upright: only upright pieces join.
        m_turns[index] = m_table.isInJoinedGroup(piece) ? 0 : randomBelow(4);
    }
    changed(turnsChange);
}

void PuzzleSession::finish() {
    // A second call would record the same completion twice.
    if (m_isComplete) return;
    Batch batch(*this);
    m_isComplete = true;
    changed(completionChange);
    stopTimer();
    m_store.clearSnapshot(m_key.picture, m_key.pieces);
    if (m_assisted) {
        // A puzzle the bot helped with earns nothing.
        m_stars = 0;
        m_isNewBest = false;
        // Leaving here also skips the completion record, the daily mark and the rank.
        return;
    }

    const int n = pieceCount();
    // Dividing by at least 1 keeps an empty puzzle from dividing by zero. With 100 pieces and 700
    // elapsed the pace is 7: three stars without hints, two with one hint. At 1600 the pace is 16,
    // no longer below the limit, which gives one star.
    const double perPiece = m_elapsed / (n < 2 ? 1 : n);
    if (m_hints == 0 && perPiece < 8) {
        m_stars = 3;
    } else if (m_hints <= 3 && perPiece < 16) {
        m_stars = 2;
    } else {
        m_stars = 1;
    }
    m_isNewBest = m_store.recordCompletion(m_key.picture, m_key.pieces, m_stars, m_elapsed);

    const QDateTime now = m_services.clock->now();
    bool firstToday = false;
    if (m_isDaily) {
        // Asked before markDailyDone, after which today would already be in the list. The streak
        // below is read after the mark, and one reading of the clock serves them all, so midnight
        // cannot fall between them.
        firstToday = !m_store.dailyDone().contains(dayKey(now.date()));
        m_store.markDailyDone(now);
    }
    RankSystem::Finish finish;
    finish.key = m_key.storageKey();
    finish.pieces = n;
    finish.assisted = false;
    finish.turnOn = m_rotationOn;
    finish.tableOn = m_tableOn;
    finish.noHints = m_hints == 0;
    finish.daily = firstToday;
    finish.ownPhoto = m_picture.category == CustomPhotos::category();
    finish.streak = m_isDaily ? m_store.dailyStreak(now) : 0;
    m_rankOutcome = m_store.recordFinish(finish);
    // A finished puzzle's records are on disk before anything else happens.
    m_store.sync();
}

} // namespace morrowick
