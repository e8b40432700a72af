#pragma once

#include "engine/jigsaw_grid.h"

#include <optional>
#include <span>

namespace morrowick::PuzzleBot {

// In order of priority: the bot plays corners, then the rest of the border, then the middle: the
// pieces' own kinds.
using Stage = PieceKind;

[[nodiscard]] Stage stage(int piece, int rows, int cols);

// The piece the bot places next, as a person would: of the candidates in the earliest stage, the one
// with the most neighbours on the board, then the one nearest the last piece (in king's moves), then
// the first in candidate order. None when there are no candidates.
[[nodiscard]] std::optional<int> nextPiece(int rows, int cols, std::span<const int> placed,
                                           std::span<const int> candidates, std::optional<int> last);

} // namespace morrowick::PuzzleBot
