// Any bytes as a saved puzzle: the restore takes exactly the snapshots that hold every piece of the
// puzzle once, and what it gives back is a state the session can play.

#include "fuzz_support.h"

#include "engine/puzzle_table.h"
#include "engine/session_restore.h"
#include "platform/json.h"
#include "progress/progress_json.h"

#include <QJsonDocument>

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace morrowick;
using namespace morrowick::fuzz;

namespace {

// A small table of 12 pieces, numbered 0 to 11, so short inputs can describe a whole puzzle.
constexpr int kRows = 3;
constexpr int kCols = 4;
constexpr int kPieces = kRows * kCols;

// Told apart from the restore's own way: the pieces sorted are 0 to n - 1.
bool holdsEveryPieceOnce(const SessionSnapshot &snapshot) {
    // Placed and tray pieces are put in one list without removing repeats, so a piece in both
    // shows up. Placed 0 to 5 with tray 5 to 11 makes 13 entries and fails; leaving out 6 makes 11
    // and fails too.
    std::vector<int> pieces(snapshot.placed.begin(), snapshot.placed.end());
    pieces.insert(pieces.end(), snapshot.tray.begin(), snapshot.tray.end());
    std::sort(pieces.begin(), pieces.end());
    std::vector<int> all(kPieces);
    std::iota(all.begin(), all.end(), 0);
    return pieces == all;
}

// Expects a play whose snapshot has passed holdsEveryPieceOnce; the counts and the overlap are
// checked here, not which numbers the pieces have.
void checkPlay(const RestoredPlay &play) {
    require(play.placed.size() + play.tray.size() == std::size_t(kPieces), "pieces lost or added");
    for (const int piece : play.tray) require(!play.placed.count(piece), "a piece both placed and in the tray");
    require(play.turns.size() == std::size_t(kPieces), "turns for a different number of pieces");
    for (const int t : play.turns) require(t >= 0 && t <= 3, "a turn outside a quarter-turn count");
    // isfinite() turns away NaN and both infinities; the comparison alone would let positive
    // infinity through.
    require(std::isfinite(play.elapsed) && play.elapsed >= 0, "an elapsed time that cannot be played on");
    require(play.hints >= 0 && play.mistakes >= 0, "a negative count");
    // A play without table groups is complete as it is, so the checks below apply only when they
    // are present.
    if (!play.tableGroups) return;
    require(play.tableOn, "table groups without the table");
    std::vector<int> grouped;
    for (const PuzzleTable::Group &group : *play.tableGroups) {
        require(!group.pieces.empty(), "an empty group");
        require(std::isfinite(group.offset.x) && std::isfinite(group.offset.y), "a group at no place");
        grouped.insert(grouped.end(), group.pieces.begin(), group.pieces.end());
    }
    // The play is const and its tray order belongs to it, so a copy is sorted. Comparing sorted
    // lists also catches a piece that sits in two groups, since it would appear twice.
    std::vector<int> tray = play.tray;
    std::sort(grouped.begin(), grouped.end());
    std::sort(tray.begin(), tray.end());
    require(grouped == tray, "groups that are not the tray's pieces");
    // The table takes them as they are.
    PuzzleTable table;
    table.restore(*play.tableGroups, play.tableInset, kRows, kCols);
    for (const PuzzleTable::Group &group : table.groups)
        require(std::isfinite(group.offset.x) && std::isfinite(group.offset.y), "a group put at no place");
}

} // namespace

// Input that is no object, or no snapshot, ends quietly: refusing it is a correct outcome.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QJsonDocument document = QJsonDocument::fromJson(bytesOf(data, size));
    if (!document.isObject()) return 0;
    const auto snapshot = decodeSnapshot(document.object());
    if (!snapshot) return 0;
    const auto play = restoredPlay(*snapshot, kPieces);
    // Equality works both ways: accepting an incomplete snapshot fails, and so does refusing a
    // complete one.
    require(play.has_value() == holdsEveryPieceOnce(*snapshot), "the restore took a snapshot it should not, or refused one");
    if (play) checkPlay(*play);
    return 0;
}
