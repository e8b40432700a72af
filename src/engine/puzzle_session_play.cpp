/*
 * Carries out the moves made in a puzzle session: placing and turning pieces, dropping table
 * groups, hints, tray order, mode switches and starting over. A piece off the board is in the tray
 * list and, with the table on, also lies in a table group, so a move onto the board has to clear
 * it from both. A typical method checks whether the move applies, opens a Batch, alters the state,
 * reports it through changed() and saves. Moves that place pieces go through afterPlacing, which
 * either saves or finishes the puzzle.
 */
#include "engine/puzzle_session.h"
#include "engine/engine_keys.h"

#include "platform/split_mix64.h"
#include "platform/user_defaults.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace morrowick {

namespace {

bool contains(const std::vector<int> &list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

// Keeps a piece in exactly one of tray and placed set, which a snapshot must show to be restored.
// The table is left to the caller.
void PuzzleSession::putOnBoard(int piece) {
    std::erase(m_tray, piece);
    m_placed.insert(piece);
    changed(trayChange | placedChange);
    clearHintIf(piece);
}

void PuzzleSession::clearHintIf(int piece) {
    if (m_hintPiece != piece) return;
    m_hintPiece.reset();
    changed(hintPieceChange);
}

void PuzzleSession::place(int piece, PlacedBy by) {
    // The tray test turns away pieces already placed and numbers the puzzle does not have, so
    // placing a piece twice does nothing.
    if (m_isComplete || !contains(m_tray, piece)) return;
    Batch batch(*this);
    if (m_table.removePiece(piece)) changed(tableChange);
    putOnBoard(piece);
    afterPlacing(by);
}

// Call it once the placed set is up to date, since its size decides whether the puzzle is done.
// The help mark comes first because finish() reads it.
void PuzzleSession::afterPlacing(PlacedBy by) {
    if (by == PlacedBy::bot && !m_assisted) {
        m_assisted = true;
        changed(assistedChange);
    }
    if (static_cast<int>(m_placed.size()) == pieceCount()) {
        finish();
    } else {
        save();
    }
}

// Counts may grow past 3, so the remainder decides: 8 is upright, 5 is a quarter turn. A piece
// outside the list counts as upright.
bool PuzzleSession::isUpright(int piece) const {
    if (!m_rotationOn || piece < 0 || piece >= static_cast<int>(m_turns.size())) return true;
    return m_turns[static_cast<std::size_t>(piece)] % 4 == 0;
}

void PuzzleSession::turnPiece(int piece) {
    if (!m_rotationOn || m_isComplete) return;
    if (!contains(m_tray, piece) || piece >= static_cast<int>(m_turns.size())) return;
    if (m_table.isInJoinedGroup(piece)) return;
    Batch batch(*this);
    // Not wrapped here; snapshot() reduces the count, so 5 is saved as 1.
    ++m_turns[static_cast<std::size_t>(piece)];
    changed(turnsChange);
    save();
}

void PuzzleSession::setRotation(bool on) {
    // Stored before the early return: a restored game may already have this mode while the
    // setting, which the next new game reads, still differs.
    m_services.defaults->set(EngineKeys::rotate, on);
    if (on == m_rotationOn) return;
    Batch batch(*this);
    m_rotationOn = on;
    changed(rotationChange);
    if (on) {
        scrambleTurns();
    } else {
        m_turns.assign(static_cast<std::size_t>(pieceCount()), 0);
        changed(turnsChange);
    }
    save();
}

void PuzzleSession::setTableMode(bool on) {
    m_services.defaults->set(EngineKeys::table, on);
    if (on == m_tableOn) return;
    Batch batch(*this);
    m_tableOn = on;
    changed(tableOnChange | tableChange);
    if (on) {
        // A fresh layout every time: switching off and on never brings the old one back.
        layOutTableAfresh(randomValue());
    } else {
        m_table.clear();
    }
    save();
}

void PuzzleSession::bringAllToBoard() {
    if (!m_tableOn || m_isComplete) return;
    Batch batch(*this);
    // A sorted copy, since layOut replaces the groups. A lone border piece comes before an inside
    // group of five. The groups are numbered anew in this order, so ids held from before no longer
    // name the same groups.
    std::vector<PuzzleTable::Group> ordered = m_table.groups;
    const auto isBorder = [this](int piece) { return pieceKind(piece, m_grid.rows, m_grid.cols) != PieceKind::inside; };
    std::stable_sort(ordered.begin(), ordered.end(), [&isBorder](const auto &a, const auto &b) {
        return PuzzleTable::bringAllOrder(a, b, isBorder);
    });
    // A fixed seed: asking twice gives the same tidy layout.
    SplitMix64 generator(Seeds::bringAllToBoard);
    m_table.layOut(ordered, m_grid.rows, m_grid.cols, PuzzleTable::LayoutStyle::tidy, generator);
    changed(tableChange);
    save();
}

PuzzleTable::SettleResult PuzzleSession::moveGroup(int groupID, PlacedBy by, double x, double y) {
    if (!m_tableOn || m_isComplete) return PuzzleTable::SettleResult::movedOnly();
    // A drop with no place (a broken gesture) would put a group nowhere and a snapshot that cannot be
    // written.
    if (!std::isfinite(x) || !std::isfinite(y)) return PuzzleTable::SettleResult::movedOnly();
    Batch batch(*this);
    // Holds a view of m_turns, not a copy, so the list must not be resized before settle returns.
    const PuzzleTable::TurnState turning{m_rotationOn, m_turns};
    PuzzleTable::SettleResult result = m_table.settle(groupID, m_grid.rows, m_grid.cols, {x, y}, turning);
    changed(tableChange);
    if (result.kind == PuzzleTable::SettleResult::Kind::snapped) {
        // The whole group goes over before afterPlacing runs; calling it for each piece would save
        // half-placed groups.
        for (const int piece : result.snapped) putOnBoard(piece);
        afterPlacing(by);
    } else {
        save();
    }
    return result;
}

void PuzzleSession::bringGroupToFront(int groupID) {
    Batch batch(*this);
    if (m_table.bringToFront(groupID)) changed(tableChange);
}

void PuzzleSession::arrangeTray(TrayTools::Arrangement arrangement) {
    Batch batch(*this);
    const std::uint64_t mixSeed = randomValue();
    m_tray = TrayTools::arranged(arrangement, m_tray, m_grid.rows, m_grid.cols, m_colours, mixSeed);
    changed(trayChange);
    save();
}

void PuzzleSession::requestHint() {
    if (!isPlayable()) return;
    if (!m_hintPiece && m_tray.empty()) return;
    Batch batch(*this);
    const int candidate =
        m_hintPiece ? *m_hintPiece : m_tray[static_cast<std::size_t>(randomBelow(static_cast<int>(m_tray.size())))];
    // An empty hint differs from any piece, so a first request counts one hint. Asking again while
    // it shows keeps the same piece and costs nothing.
    if (m_hintPiece != candidate) {
        ++m_hints;
        changed(hintsChange);
    }
    m_hintPiece = candidate;
    changed(hintPieceChange);
}

void PuzzleSession::startOver() {
    if (m_phase != Phase::ready) return;
    Batch batch(*this);
    // save() writes nothing while the board is empty and no group is joined, so without this the
    // abandoned game would come back at the next set-up.
    m_store.clearSnapshot(m_key.picture, m_key.pieces);
    m_tray.resize(static_cast<std::size_t>(pieceCount()));
    std::iota(m_tray.begin(), m_tray.end(), 0);
    SplitMix64 shuffler(seed() ^ randomValue());
    shuffler.shuffle(m_tray);
    m_placed.clear();
    m_elapsed = 0;
    m_hints = 0;
    m_mistakes = 0;
    m_hintPiece.reset();
    m_isComplete = false;
    m_isNewBest = false;
    m_assisted = false;
    m_rankOutcome.reset();
    changed(trayChange | placedChange | elapsedChange | hintsChange | mistakesChange | hintPieceChange |
            completionChange | assistedChange);
    // Needs the new tray, because both the turns and the table groups are made from it.
    setUpLayout(randomValue());
    startTimer();
}

} // namespace morrowick
