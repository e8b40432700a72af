#pragma once

#include "engine/jigsaw_grid.h"
#include "engine/piece_colour.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace morrowick::TrayTools {

// The tray arrangements, in menu order; the raw value is the menu title.
enum class Arrangement { mixed, edgesFirst, colour };

[[nodiscard]] QString toRaw(Arrangement arrangement);
[[nodiscard]] std::optional<Arrangement> fromRaw(const QString &raw);
inline constexpr std::array allArrangements{Arrangement::mixed, Arrangement::edgesFirst, Arrangement::colour};

// The "By colour" key: dark pieces, then greys, then twelve hue sectors, each from dark to light.
[[nodiscard]] double colourKey(const PieceColour &colour);
[[nodiscard]] bool colourOrder(int p, int q, const std::vector<PieceColour> &colours);

// The tray in a new order. "Mixed up" shuffles with a generator seeded with mixSeed (a fresh random
// value); "By colour" leaves the tray as it is unless every piece of the grid has a colour.
[[nodiscard]] std::vector<int> arranged(Arrangement arrangement, std::vector<int> tray, int rows, int cols,
                                        const std::vector<PieceColour> &colours, std::uint64_t mixSeed);

// The shape filter's stored text: tab counts 0 to 4, ascending, joined by ",".
[[nodiscard]] std::set<int> parseTabFilter(const QString &text);
[[nodiscard]] QString tabFilterString(const std::set<int> &counts);

// How many of the pieces have 0, 1, 2, 3 and 4 outward tabs.
[[nodiscard]] std::array<int, 5> tabHistogram(const std::vector<int> &pieces, const JigsawGrid &grid);

} // namespace morrowick::TrayTools
