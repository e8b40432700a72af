/*
 * Turns a saved session into play state for a puzzle of a known piece count, or refuses it. The
 * placed and tray lists decide: only when they account for the whole puzzle are the other fields
 * read, and an unusable value there falls back to a default instead of failing the restore. Saved
 * table groups are checked against the tray accepted before, and failing that check loses the
 * groups alone.
 */
#include "engine/session_restore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace morrowick {

namespace {

// The clamp works in 64 bits before the cast, so -5 becomes 0 and 3000000000 becomes 2147483647
// instead of wrapping.
int clampedCount(qint64 count) {
    return static_cast<int>(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
}

// The saved groups, when they hold exactly the tray's pieces, each once, at finite offsets.
std::optional<std::vector<PuzzleTable::Group>> tableGroups(const SessionSnapshot &snapshot,
                                                           const std::vector<int> &tray, int pieceCount) {
    std::vector<bool> inTray(static_cast<std::size_t>(pieceCount), false);
    // The index is not checked here: restoredPlay has already confirmed that every tray piece lies
    // from 0 to pieceCount - 1.
    for (const int piece : tray) inTray[static_cast<std::size_t>(piece)] = true;
    std::vector<PuzzleTable::Group> groups;
    std::size_t total = 0;
    for (const SavedGroup &group : snapshot.groups.value_or(QList<SavedGroup>{})) {
        // This comes before empty groups are skipped, so a bad offset rejects the whole set even
        // on a group without pieces.
        if (!std::isfinite(group.dx) || !std::isfinite(group.dy)) return std::nullopt;
        for (const int piece : group.pieces) {
            if (piece < 0 || piece >= pieceCount || !inTray[static_cast<std::size_t>(piece)]) return std::nullopt;
            inTray[static_cast<std::size_t>(piece)] = false; // a second time no longer counts
        }
        total += static_cast<std::size_t>(group.pieces.size());
        if (group.pieces.isEmpty()) continue;
        // The first value is the position among the kept groups: of the groups [4], [], [7], the
        // last gets 1, not 2.
        groups.push_back({static_cast<int>(groups.size()), std::vector<int>(group.pieces.begin(), group.pieces.end()),
                          {group.dx, group.dy}});
    }
    // Foreign and repeated pieces have returned by now, so equal totals mean the whole tray is
    // covered. Without saved groups this passes only for an empty tray.
    if (total != tray.size()) return std::nullopt;
    return groups;
}

} // namespace

std::optional<RestoredPlay> restoredPlay(const SessionSnapshot &snapshot, int pieceCount) {
    // The matching total lets the loop below look only for strays and repeats: with neither, no
    // piece can be absent. A negative pieceCount must go first, as the cast to size_t would make
    // it huge.
    if (pieceCount < 0 || snapshot.placed.size() + snapshot.tray.size() != pieceCount) return std::nullopt;
    std::vector<bool> seen(static_cast<std::size_t>(pieceCount), false);
    for (const QList<int> *list : {&snapshot.placed, &snapshot.tray}) {
        for (const int piece : *list) {
            if (piece < 0 || piece >= pieceCount || seen[static_cast<std::size_t>(piece)]) return std::nullopt;
            seen[static_cast<std::size_t>(piece)] = true;
        }
    }

    RestoredPlay play;
    play.placed = std::set<int>(snapshot.placed.begin(), snapshot.placed.end());
    play.tray.assign(snapshot.tray.begin(), snapshot.tray.end());
    play.elapsed = std::isfinite(snapshot.elapsed) && snapshot.elapsed >= 0 ? snapshot.elapsed : 0;
    play.hints = clampedCount(snapshot.hints);
    play.mistakes = clampedCount(snapshot.mistakes);
    play.assisted = snapshot.assisted.value_or(false);
    play.rotationOn = snapshot.rotate.value_or(false);
    play.tableOn = snapshot.table.value_or(false);
    play.turns.assign(static_cast<std::size_t>(pieceCount), 0);
    // A list of another length is ignored as a whole and leaves all turns at 0. Otherwise each is
    // reduced, so 5 becomes 1 and -1 becomes 3.
    if (snapshot.turns && snapshot.turns->size() == pieceCount)
        std::transform(snapshot.turns->begin(), snapshot.turns->end(), play.turns.begin(), quarterTurns);
    if (play.tableOn) {
        play.tableGroups = tableGroups(snapshot, play.tray, pieceCount);
        if (snapshot.tableInset && snapshot.tableInset->size() == 2)
            play.tableInset = PuzzleTable::Inset{snapshot.tableInset->at(0), snapshot.tableInset->at(1)};
    }
    return play;
}

} // namespace morrowick
