#pragma once

#include "engine/puzzle_table.h"
#include "progress/progress_records.h"

#include <optional>
#include <set>
#include <vector>

namespace morrowick {

// What a saved game gives back to a puzzle of a given number of pieces, in the form the session
// keeps it.
struct RestoredPlay {
    std::set<int> placed;
    std::vector<int> tray;
    double elapsed = 0;   // finite and not negative
    int hints = 0;        // saved counts past the int range stay at its largest
    int mistakes = 0;
    bool assisted = false;
    bool rotationOn = false;
    bool tableOn = false;
    std::vector<int> turns; // a quarter-turn count from 0 to 3 for every piece
    // With the table on: the saved groups, when they hold exactly the tray's pieces, each once, at
    // finite offsets (none: the table is laid out afresh). Empty saved groups are dropped.
    std::optional<std::vector<PuzzleTable::Group>> tableGroups;
    std::optional<PuzzleTable::Inset> tableInset;
};

// The play a snapshot holds for a puzzle of pieceCount pieces, or none when it is not this puzzle's:
// every piece exactly once, on the board or in the tray. Safe on any thread.
[[nodiscard]] std::optional<RestoredPlay> restoredPlay(const SessionSnapshot &snapshot, int pieceCount);

// A turn count as a quarter-turn count from 0 to 3.
[[nodiscard]] constexpr int quarterTurns(int turns) { return ((turns % 4) + 4) % 4; }

} // namespace morrowick
