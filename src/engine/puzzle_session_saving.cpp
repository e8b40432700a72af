#include "engine/puzzle_session.h"

#include "engine/split_mix64.h"
#include "pictures/custom_photos.h"
#include "pictures/day_key.h"
#include "platform/user_defaults.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace morrowick {

namespace {

int quarterTurns(int turns) { return ((turns % 4) + 4) % 4; }

} // namespace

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
    SplitMix64 shuffler(seed() ^ Seeds::newTrayMask);
    shuffler.shuffle(m_tray);
    m_rotationOn = m_services.defaults->boolValue(QString::fromLatin1(rotateKey)).value_or(false);
    m_tableOn = m_services.defaults->boolValue(QString::fromLatin1(tableKey)).value_or(false);
    changed(trayChange | rotationChange | tableOnChange);
    setUpLayout(seed());
}

bool PuzzleSession::restore(const SessionSnapshot &snapshot) {
    // Every piece exactly once, on the board or in the tray: anything else is not this puzzle.
    const int n = pieceCount();
    if (snapshot.placed.size() + snapshot.tray.size() != n) return false;
    std::vector<bool> seen(static_cast<std::size_t>(n), false);
    for (const QList<int> *list : {&snapshot.placed, &snapshot.tray}) {
        for (const int piece : *list) {
            if (piece < 0 || piece >= n || seen[static_cast<std::size_t>(piece)]) return false;
            seen[static_cast<std::size_t>(piece)] = true;
        }
    }

    m_placed = std::set<int>(snapshot.placed.begin(), snapshot.placed.end());
    m_tray.assign(snapshot.tray.begin(), snapshot.tray.end());
    m_elapsed = std::isfinite(snapshot.elapsed) && snapshot.elapsed >= 0 ? snapshot.elapsed : 0;
    // The counters hold what a session can count; a larger saved count stays at the largest.
    m_hints = static_cast<int>(std::clamp<qint64>(snapshot.hints, 0, std::numeric_limits<int>::max()));
    m_mistakes = static_cast<int>(std::clamp<qint64>(snapshot.mistakes, 0, std::numeric_limits<int>::max()));
    m_assisted = snapshot.assisted.value_or(false);
    m_rotationOn = snapshot.rotate.value_or(false);
    m_tableOn = snapshot.table.value_or(false);
    if (snapshot.turns && snapshot.turns->size() == n) {
        m_turns.clear();
        for (const int t : *snapshot.turns) m_turns.push_back(quarterTurns(t));
    } else {
        m_turns.assign(static_cast<std::size_t>(n), 0);
    }
    changed(placedChange | trayChange | elapsedChange | hintsChange | mistakesChange | assistedChange |
            rotationChange | tableOnChange | turnsChange | tableChange);
    if (m_tableOn) restoreTable(snapshot);
    return true;
}

void PuzzleSession::restoreTable(const SessionSnapshot &snapshot) {
    // The saved groups are taken only when they hold exactly the tray's pieces, each once.
    const int n = pieceCount();
    std::vector<bool> inTray(static_cast<std::size_t>(n), false);
    for (const int piece : m_tray) inTray[static_cast<std::size_t>(piece)] = true;
    std::vector<PuzzleTable::Group> groups;
    std::size_t total = 0;
    bool fits = true;
    const QList<SavedGroup> saved = snapshot.groups.value_or(QList<SavedGroup>{});
    for (const SavedGroup &group : saved) {
        if (!std::isfinite(group.dx) || !std::isfinite(group.dy)) fits = false;
        for (const int piece : group.pieces) {
            if (piece < 0 || piece >= n || !inTray[static_cast<std::size_t>(piece)]) {
                fits = false;
                break;
            }
            inTray[static_cast<std::size_t>(piece)] = false; // a second time no longer counts
        }
        if (!fits) break;
        total += static_cast<std::size_t>(group.pieces.size());
        groups.push_back({static_cast<int>(groups.size()), std::vector<int>(group.pieces.begin(), group.pieces.end()),
                          {group.dx, group.dy}});
    }
    if (fits && total == m_tray.size()) {
        std::optional<PuzzleTable::Inset> inset;
        if (snapshot.tableInset && snapshot.tableInset->size() == 2)
            inset = PuzzleTable::Inset{snapshot.tableInset->at(0), snapshot.tableInset->at(1)};
        m_table.restore(std::move(groups), inset, m_grid.rows, m_grid.cols);
    } else {
        layOutTableAfresh(seed() ^ Seeds::newTableMask);
    }
    changed(tableChange);
}

void PuzzleSession::layOutTableAfresh(std::uint64_t layoutSeed) {
    m_table.inset = PuzzleTable::chooseInset(m_grid.rows, m_grid.cols, m_tableAspect);
    SplitMix64 generator(layoutSeed);
    m_table.scatterTray(m_tray, m_grid.rows, m_grid.cols, generator);
    changed(tableChange);
}

void PuzzleSession::setUpLayout(std::uint64_t layoutSeed) {
    m_turns.assign(static_cast<std::size_t>(pieceCount()), 0);
    m_table.clear();
    changed(turnsChange | tableChange);
    if (m_rotationOn) scrambleTurns();
    if (m_tableOn) layOutTableAfresh(layoutSeed ^ Seeds::newTableMask);
}

void PuzzleSession::scrambleTurns() {
    const auto n = static_cast<std::size_t>(pieceCount());
    if (m_turns.size() != n) m_turns.assign(n, 0);
    for (const int piece : m_tray) {
        const auto index = static_cast<std::size_t>(piece);
        if (index >= n) continue;
        // A joined group stays upright: only upright pieces join.
        m_turns[index] = m_table.isInJoinedGroup(piece) ? 0 : randomBelow(4);
    }
    changed(turnsChange);
}

void PuzzleSession::finish() {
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
        return;
    }

    const int n = pieceCount();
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
