/*
 * Picks the bot's next piece in two passes over the candidates: the first finds the earliest stage
 * present, the second scores that stage's pieces against a table of placed ones, with no state
 * kept between calls.
 */
#include "engine/puzzle_bot.h"

#include "engine/puzzle_table.h"
#include "engine/tray_tools.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace morrowick::PuzzleBot {

Stage stage(int piece, int rows, int cols) { return pieceKind(piece, rows, cols); }

std::optional<int> nextPiece(int rows, int cols, std::span<const int> placed, std::span<const int> candidates,
                             std::optional<int> last) {
    if (candidates.empty()) return std::nullopt;
    Stage playing = Stage::inside;
    for (const int p : candidates) playing = std::min(playing, stage(p, rows, cols));

    const int count = std::max(rows * cols, 0);
    std::vector<bool> onBoard(static_cast<std::size_t>(count), false);
    for (const int p : placed) {
        // Numbers off the board are skipped, and a duplicate sets the same flag again.
        if (p >= 0 && p < count) onBoard[static_cast<std::size_t>(p)] = true;
    }
    const auto isPlaced = [&](int p) { return p >= 0 && p < count && onBoard[static_cast<std::size_t>(p)]; };

    std::optional<int> best;
    int bestNeighbours = -1;
    int bestDistance = 0;
    for (const int p : candidates) {
        if (stage(p, rows, cols) != playing) continue;
        const auto around = PuzzleTable::neighbours(p, rows, cols);
        const auto neighbours = static_cast<int>(std::count_if(around.begin(), around.end(), isPlaced));
        // With 5 columns, piece 7 (row 1, column 2) and last piece 14 (row 2, column 4) are max(1,
        // 2) = 2 apart. Without a last piece all distances tie at 0.
        const int distance =
            last ? std::max(std::abs(p / cols - *last / cols), std::abs(p % cols - *last % cols)) : 0;
        // Both comparisons are strict, so a full tie keeps the earlier candidate.
        if (!best || neighbours > bestNeighbours || (neighbours == bestNeighbours && distance < bestDistance)) {
            best = p;
            bestNeighbours = neighbours;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace morrowick::PuzzleBot
