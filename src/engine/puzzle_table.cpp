/*
 * Keeps the loose pieces as groups lying round the board, lays them out, and settles a group that
 * has been dropped. A group's offset is its shift from the solved place, so zero means solved, and
 * two groups with the same offset fit together exactly; settle snaps and joins by comparing
 * offsets alone. Layout, dropping and restoring all pass through clampedOffset, which relies on
 * inset, so the inset has to be set first. Indices shift when a group is removed or raised, so
 * callers name a group by its id.
 */
#include "engine/puzzle_table.h"

#include <array>
#include <cmath>
#include <limits>

namespace morrowick {

namespace {

struct Box {
    int minCol = 0;
    int maxCol = 0;
    int minRow = 0;
    int maxRow = 0;
    [[nodiscard]] int width() const { return maxCol - minCol + 1; }
    [[nodiscard]] int height() const { return maxRow - minRow + 1; }
};

// Starts inside out so that the first piece sets all four sides; the list must not be empty. With
// 5 columns, pieces 7 and 13 give columns 2 to 3 and rows 1 to 2, a box of 2 by 2.
Box boundingBox(const std::vector<int> &pieces, int cols) {
    Box box{std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
            std::numeric_limits<int>::min()};
    for (const int p : pieces) {
        box.minCol = std::min(box.minCol, p % cols);
        box.maxCol = std::max(box.maxCol, p % cols);
        box.minRow = std::min(box.minRow, p / cols);
        box.maxRow = std::max(box.maxRow, p / cols);
    }
    return box;
}

double distance(Vec2 a, Vec2 b) {
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// One strip of table round the board that groups are packed into, row by row.
struct Band {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    // Cursor inside the band, measured from its corner: the next group goes at cx in the row that
    // starts at cy, and shelf is the height of that row so far.
    double cx = 0;
    double cy = 0;
    double shelf = 0;
    double used = 0;

    [[nodiscard]] double fill() const {
        const double area = h * w;
        return area > 0 ? used / area : std::numeric_limits<double>::infinity();
    }
};

// Allows for rounding, so a group that exactly fills a row still fits.
constexpr double kSlack = 0.0001;
constexpr double kSnapDistance = 0.5;
constexpr double kJoinDistance = 0.4;
// Two singles side by side in a scattered row lie 0.55 apart, so even wobbling towards each other
// they keep 0.55 - 0.36 = 0.19.
constexpr double kScatterWobble = 0.18;

} // namespace

bool PuzzleTable::TurnState::isTurned(int piece) const {
    if (!rotationOn || piece < 0 || static_cast<std::size_t>(piece) >= turns.size()) return false;
    return turns[static_cast<std::size_t>(piece)] % 4 != 0;
}

// The pointer leads into groups and lasts only until that list changes.
const PuzzleTable::Group *PuzzleTable::groupContaining(int piece) const {
    for (const Group &group : groups) {
        if (std::find(group.pieces.begin(), group.pieces.end(), piece) != group.pieces.end()) return &group;
    }
    return nullptr;
}

const PuzzleTable::Group *PuzzleTable::groupWithID(int id) const {
    const auto it = std::find_if(groups.begin(), groups.end(), [id](const Group &g) { return g.id == id; });
    return it == groups.end() ? nullptr : &*it;
}

bool PuzzleTable::bringToFront(int id) {
    const auto it = std::find_if(groups.begin(), groups.end(), [id](const Group &g) { return g.id == id; });
    if (it == groups.end() || it + 1 == groups.end()) return false;
    std::rotate(it, it + 1, groups.end());
    return true;
}

std::optional<Vec2> PuzzleTable::pieceCentre(int piece, int cols) const {
    const Group *group = groupContaining(piece);
    if (!group) return std::nullopt;
    return Vec2{(piece % cols + 0.5) + group->offset.x, (piece / cols + 0.5) + group->offset.y};
}

int PuzzleTable::largestInset(int rows, int cols) { return std::max(rows, cols) + 6; }

// Tries every inset pair and keeps the cheapest that leaves enough free table. For a 10 by 10
// puzzle and aspect 1, insets of 5 leave 20 * 20 - 100 = 300 cells, short of 320; insets of 6
// leave 384 at a cost of 0.0968, and win.
PuzzleTable::Inset PuzzleTable::chooseInset(int rows, int cols, double tableAspect) {
    const int n = rows * cols;
    double aspect = tableAspect;
    if (!(aspect >= 0.4)) aspect = 0.4; // also catches NaN
    if (aspect > 2.5) aspect = 2.5;
    const int last = largestInset(rows, cols);
    Inset best;
    double bestCost = std::numeric_limits<double>::infinity();
    bool found = false;
    for (int y = 2; y <= last; ++y) {
        for (int x = 2; x <= last; ++x) {
            const int w = cols + 2 * x;
            const int h = rows + 2 * y;
            if (static_cast<double>(w * h - n) < 3.2 * n) continue;
            const double width = w;
            const double height = h;
            const double cost = ((width * 0.02) * height) / n + std::abs(std::log((width / height) / aspect));
            if (!found || cost < bestCost) {
                found = true;
                bestCost = cost;
                best = {x, y};
            }
        }
    }
    return found ? best : Inset{2, 2};
}

// With 5 columns and an inset of 2, piece 7 in column 2 may shift by -4 to 4, which puts it in
// columns -2 to 6.
Vec2 PuzzleTable::clampedOffset(const std::vector<int> &pieces, Vec2 offset, int rows, int cols) const {
    const Box box = boundingBox(pieces, cols);
    const auto clampAxis = [](double value, int lowest, int highest) {
        const double raised = value < lowest ? lowest : value;
        // A NaN fails both comparisons and comes out as highest, because std::min then returns its
        // first argument; swapping the arguments would let it through.
        return std::min(static_cast<double>(highest), raised);
    };
    return {clampAxis(offset.x, -inset.x - box.minCol, cols + inset.x - 1 - box.maxCol),
            clampAxis(offset.y, -inset.y - box.minRow, rows + inset.y - 1 - box.maxRow)};
}

void PuzzleTable::layOut(const std::vector<Group> &given, int rows, int cols, LayoutStyle style,
                         SplitMix64 &generator) {
    const bool scatter = style == LayoutStyle::scatter;
    const double gap = scatter ? 0.55 : 0.12;
    const double ix = inset.x;
    const double iy = inset.y;
    std::array<Band, 4> bands{{
        {-ix, -iy, cols + 2 * ix, iy},          // above the board
        {-ix, static_cast<double>(rows), cols + 2 * ix, iy}, // below
        {-ix, 0, ix, static_cast<double>(rows)}, // left
        {static_cast<double>(cols), 0, ix, static_cast<double>(rows)}, // right
    }};

    std::vector<Group> laidOut;
    laidOut.reserve(given.size());
    for (std::size_t k = 0; k < given.size(); ++k) {
        const std::vector<int> &pieces = given[k].pieces;
        const Box box = boundingBox(pieces, cols);
        const double bw = box.width();
        const double bh = box.height();
        const double gw = gap + bw;
        const double gh = gap + bh;

        std::array<std::size_t, 4> order{0, 1, 2, 3};
        if (scatter) {
            // Scatter turns to the emptiest band first, with ties in the listed order, and so
            // spreads the pieces all round. Tidy keeps the listed order and tries the next band
            // only when a group does not fit.
            std::stable_sort(order.begin(), order.end(),
                             [&bands](std::size_t a, std::size_t b) { return bands[a].fill() < bands[b].fill(); });
        }

        std::optional<Vec2> offset;
        for (const std::size_t i : order) {
            Band &band = bands[i];
            // In a band 9 wide, five scattered singles of 1.55 reach 7.75; the sixth would need
            // 9.3 and starts a new row.
            const bool newRow = band.w + kSlack < gw + band.cx;
            const double x0 = newRow ? 0 : band.cx;
            const double y0 = newRow ? band.cy + band.shelf : band.cy;
            if (!(gh + y0 <= band.h + kSlack && gw <= band.w + kSlack)) continue;
            // Taking off the box's corner turns a spot on the table into a shift from the solved
            // place; half a gap goes on each side.
            offset = Vec2{((x0 + band.x) - box.minCol) + gap / 2, ((y0 + band.y) - box.minRow) + gap / 2};
            band.cx = gw + x0;
            band.cy = y0;
            band.shelf = std::max(gh, newRow ? 0.0 : band.shelf);
            band.used = gh * gw + band.used;
            break;
        }
        if (!offset) {
            // Fits no band: somewhere at random inside a random band, which keeps its cursor.
            const Band &band = bands[static_cast<std::size_t>(generator.nextBelow(4))];
            const double dx = generator.nextDouble(0, std::max(0.0, band.w - bw));
            const double dy = generator.nextDouble(0, std::max(0.0, band.h - bh));
            offset = Vec2{(band.x + dx) - box.minCol, (band.y + dy) - box.minRow};
        }
        if (scatter && pieces.size() == 1) {
            offset->x = offset->x + generator.nextDouble(-kScatterWobble, kScatterWobble);
            offset->y = offset->y + generator.nextDouble(-kScatterWobble, kScatterWobble);
        }
        laidOut.push_back({static_cast<int>(k), pieces, clampedOffset(pieces, *offset, rows, cols)});
    }
    groups = std::move(laidOut);
    nextID = static_cast<int>(groups.size());
}

void PuzzleTable::scatterTray(std::vector<int> tray, int rows, int cols, SplitMix64 &generator) {
    generator.shuffle(tray);
    std::vector<Group> singles;
    singles.reserve(tray.size());
    for (const int piece : tray) singles.push_back({0, {piece}, {}});
    layOut(singles, rows, cols, LayoutStyle::scatter, generator);
}

std::vector<int> PuzzleTable::neighbours(int piece, int rows, int cols) {
    std::vector<int> result;
    result.reserve(4);
    const int row = piece / cols;
    const int col = piece % cols;
    // The edge tests stop a wrap from one row to the next: with 5 columns, 4 and 5 are consecutive
    // numbers but not neighbours.
    if (row > 0) result.push_back(piece - cols);
    if (row < rows - 1) result.push_back(piece + cols);
    if (col > 0) result.push_back(piece - 1);
    if (col < cols - 1) result.push_back(piece + 1);
    return result;
}

PuzzleTable::SettleResult PuzzleTable::settle(int id, int rows, int cols, Vec2 proposed, const TurnState &turning) {
    const auto indexOf = [this](int groupID) {
        const auto it = std::find_if(groups.begin(), groups.end(), [groupID](const Group &g) { return g.id == groupID; });
        return static_cast<std::size_t>(it - groups.begin());
    };
    const auto anyTurned = [&turning](const Group &g) {
        return std::any_of(g.pieces.begin(), g.pieces.end(), [&turning](int p) { return turning.isTurned(p); });
    };
    const auto snap = [this](std::size_t index) {
        Group group = removeGroup(index);
        std::sort(group.pieces.begin(), group.pieces.end());
        return SettleResult::snappedPieces(std::move(group.pieces));
    };

    std::size_t index = indexOf(id);
    if (index == groups.size()) return SettleResult::movedOnly();
    groups[index].offset = clampedOffset(groups[index].pieces, proposed, rows, cols);
    if (anyTurned(groups[index])) return SettleResult::movedOnly();
    // An offset of (0.3, 0.3) is 0.42 from home and snaps; (0.4, 0.4) is 0.57 and does not.
    if (distance(groups[index].offset, {}) < kSnapDistance) return snap(index);

    const int pieceCount = rows * cols;
    int joins = 0;
    // Each join shifts indices and gives the group new edges, so the search starts over with a
    // fresh owner list. It ends because every join leaves one group fewer.
    for (bool joinedThisScan = true; joinedThisScan;) {
        joinedThisScan = false;
        // Which group holds each piece: the first in drawing order, as a scan of the list would find.
        std::vector<int> owner(static_cast<std::size_t>(std::max(pieceCount, 0)), -1);
        for (std::size_t g = groups.size(); g-- > 0;) {
            for (const int p : groups[g].pieces) {
                if (p >= 0 && p < pieceCount) owner[static_cast<std::size_t>(p)] = static_cast<int>(g);
            }
        }
        const std::vector<int> scanned = groups[index].pieces;
        for (const int piece : scanned) {
            for (const int neighbour : neighbours(piece, rows, cols)) {
                const int other = owner[static_cast<std::size_t>(neighbour)];
                if (other < 0 || static_cast<std::size_t>(other) == index) continue;
                const Group &target = groups[static_cast<std::size_t>(other)];
                if (anyTurned(target)) continue;
                if (!(distance(groups[index].offset, target.offset) < kJoinDistance)) continue;

                Group &moving = groups[index];
                // The smaller side moves to the larger, so a big group does not jump; on a tie the
                // dropped one keeps its place. Sizes must be compared before the insert.
                if (moving.pieces.size() < target.pieces.size()) moving.offset = target.offset;
                moving.pieces.insert(moving.pieces.end(), target.pieces.begin(), target.pieces.end());
                moving.offset = clampedOffset(moving.pieces, moving.offset, rows, cols);
                removeGroup(static_cast<std::size_t>(other));
                index = indexOf(id);
                ++joins;
                joinedThisScan = true;
                break;
            }
            if (joinedThisScan) break;
        }
    }
    if (joins == 0) return SettleResult::movedOnly();
    // A join can pull the group into range: dropped at 0.6 from home, it takes over 0.3 from a
    // larger neighbour and now snaps with all its pieces.
    if (distance(groups[index].offset, {}) < kSnapDistance) return snap(index);
    return SettleResult::joinedGroups(joins);
}

void PuzzleTable::restore(std::vector<Group> saved, std::optional<Inset> savedInset, int rows, int cols) {
    // Must come before the clamping below, as boundingBox cannot handle an empty list.
    std::erase_if(saved, [](const Group &g) { return g.pieces.empty(); });
    groups = std::move(saved);
    if (savedInset) {
        const int last = largestInset(rows, cols);
        const auto fits = [last](int v) { return v >= 2 && v <= last; };
        // Set before the offsets are clamped, since the clamp uses it; a misfit leaves the present
        // inset.
        if (fits(savedInset->x) && fits(savedInset->y)) inset = *savedInset;
    }
    int largestID = -1;
    for (Group &group : groups) {
        largestID = std::max(largestID, group.id);
        group.offset = clampedOffset(group.pieces, group.offset, rows, cols);
    }
    nextID = largestID + 1;
}

bool PuzzleTable::removePiece(int piece) {
    for (std::size_t i = 0; i < groups.size(); ++i) {
        std::vector<int> &pieces = groups[i].pieces;
        if (std::find(pieces.begin(), pieces.end(), piece) == pieces.end()) continue;
        // The rest of the group keeps its offset and so stays where it lies.
        std::erase(pieces, piece);
        if (pieces.empty()) groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
    }
    return false;
}

bool PuzzleTable::hasJoinedGroup() const {
    return std::any_of(groups.begin(), groups.end(), [](const Group &g) { return g.pieces.size() >= 2; });
}

bool PuzzleTable::isInJoinedGroup(int piece) const {
    const Group *group = groupContaining(piece);
    return group && group->pieces.size() >= 2;
}

PuzzleTable::Group PuzzleTable::removeGroup(std::size_t index) {
    // at() throws for an index past the end, which is what indexOf in settle gives for an unknown
    // id.
    Group group = std::move(groups.at(index));
    groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(index));
    return group;
}

void PuzzleTable::clear() {
    groups.clear();
    nextID = 0;
}

} // namespace morrowick
