#pragma once

#include "platform/split_mix64.h"
#include "engine/vec2.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace morrowick {

// Who put pieces on the board or the table: a move of the bot's marks the puzzle as helped.
enum class PlacedBy { player, bot };

// The pieces not on the board, lying round it as groups. Positions are in cells, x right and y down;
// the board covers 0 ... cols by 0 ... rows and piece p's solved cell is (p % cols, p / cols).
struct PuzzleTable {
    struct Group {
        int id = 0;
        std::vector<int> pieces; // never empty
        Vec2 offset;             // displacement from the solved place, in cells
        friend bool operator==(const Group &, const Group &) = default;
    };

    // Cells of table beyond the board: x on the left and right, y above and below.
    struct Inset {
        int x = 2;
        int y = 2;
        friend bool operator==(const Inset &, const Inset &) = default;
    };

    enum class LayoutStyle { scatter, tidy };

    // What became of a dropped group.
    struct SettleResult {
        enum class Kind { joined = 0, snapped = 1, moved = 2 };
        Kind kind = Kind::moved;
        std::vector<int> snapped; // the group's pieces, ascending, when it went onto the board
        int joined = 0;           // how many groups were merged into it

        [[nodiscard]] static SettleResult movedOnly() { return {}; }
        [[nodiscard]] static SettleResult snappedPieces(std::vector<int> pieces) {
            return {Kind::snapped, std::move(pieces), 0};
        }
        [[nodiscard]] static SettleResult joinedGroups(int count) { return {Kind::joined, {}, count}; }
        [[nodiscard]] int code() const { return static_cast<int>(kind); }
        friend bool operator==(const SettleResult &, const SettleResult &) = default;
    };

    // Whether turning is on and each piece's quarter turns; a turned piece neither snaps nor joins.
    struct TurnState {
        bool rotationOn = false;
        std::span<const int> turns;
        [[nodiscard]] bool isTurned(int piece) const;
    };

    std::vector<Group> groups; // drawing order: the last is on top
    int nextID = 0;
    Inset inset;

    [[nodiscard]] const Group *groupContaining(int piece) const;
    [[nodiscard]] const Group *groupWithID(int id) const;
    // Moves the group to the end (drawn on top); false when no group has the id or it is already last.
    bool bringToFront(int id);
    [[nodiscard]] std::optional<Vec2> pieceCentre(int piece, int cols) const;

    // The inset that suits the puzzle and the shape (width / height) of the area showing the table.
    [[nodiscard]] static Inset chooseInset(int rows, int cols, double tableAspect);
    // The largest inset chooseInset can give on either axis; the smallest is 2.
    [[nodiscard]] static int largestInset(int rows, int cols);

    // Replaces the groups by these, laid out round the board with the present inset and numbered
    // 0, 1, ... in the given order. Only the groups' pieces are used.
    void layOut(const std::vector<Group> &given, int rows, int cols, LayoutStyle style, SplitMix64 &generator);
    // A table filled afresh: the tray shuffled with generator, one group per piece, scattered.
    void scatterTray(std::vector<int> tray, int rows, int cols, SplitMix64 &generator);

    // The order of "Bring all pieces to the board": border groups, then larger, then lower first piece.
    template <typename IsBorder>
    [[nodiscard]] static bool bringAllOrder(const Group &a, const Group &b, IsBorder isBorder) {
        const bool aBorder = std::any_of(a.pieces.begin(), a.pieces.end(), isBorder);
        const bool bBorder = std::any_of(b.pieces.begin(), b.pieces.end(), isBorder);
        if (aBorder != bBorder) return aBorder;
        if (a.pieces.size() != b.pieces.size()) return a.pieces.size() > b.pieces.size();
        return *std::min_element(a.pieces.begin(), a.pieces.end()) < *std::min_element(b.pieces.begin(), b.pieces.end());
    }

    // Drops the group at the proposed offset: kept on the table, then snapped onto the board or joined
    // with fitting neighbours.
    SettleResult settle(int id, int rows, int cols, Vec2 proposed, const TurnState &turning);

    // Above, below, left, right, where they exist.
    [[nodiscard]] static std::vector<int> neighbours(int piece, int rows, int cols);

    // Puts saved groups back. A stored inset is taken only when chooseInset could have given it, and
    // every offset is kept on the table, so a damaged record cannot put pieces out of reach.
    void restore(std::vector<Group> saved, std::optional<Inset> savedInset, int rows, int cols);

    // Takes the piece out of its group, and an emptied group off the table; false when no group held it.
    bool removePiece(int piece);
    [[nodiscard]] bool hasJoinedGroup() const;
    // Whether the piece lies in a group of two or more.
    [[nodiscard]] bool isInJoinedGroup(int piece) const;
    Group removeGroup(std::size_t index);
    // Switching the table off: no groups, the inset kept.
    void clear();

    // The offset moved so that every piece of the group lies on the table.
    [[nodiscard]] Vec2 clampedOffset(const std::vector<int> &pieces, Vec2 offset, int rows, int cols) const;

    friend bool operator==(const PuzzleTable &, const PuzzleTable &) = default;
};

} // namespace morrowick
