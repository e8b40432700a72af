#pragma once

#include "progress/puzzle_key.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <optional>
#include <utility>

namespace morrowick {

// One group lying on the table: its pieces and its offset from the solved place, in cells.
struct SavedGroup {
    QList<int> pieces;
    double dx = 0;
    double dy = 0;

    bool operator==(const SavedGroup &) const = default;
};

// The saved state of one unfinished puzzle. The JSON member names are the field names.
struct SessionSnapshot {
    QList<int> placed;
    QList<int> tray;
    double elapsed = 0;
    qint64 hints = 0;
    qint64 mistakes = 0;
    std::optional<bool> assisted;
    std::optional<bool> rotate;
    std::optional<QList<int>> turns;
    std::optional<bool> table;
    std::optional<QList<SavedGroup>> groups;
    std::optional<QList<int>> tableInset;
    std::optional<QDateTime> saved;

    bool operator==(const SessionSnapshot &) const = default;
};

// The record of one picture at one requested piece count.
struct CompletionRecord {
    double bestSeconds = 0;
    int bestStars = 0;
    qint64 times = 0;
    std::optional<QDateTime> lastCompleted;

    bool operator==(const CompletionRecord &) const = default;
};

using SnapshotMap = QMap<QString, SessionSnapshot>;
using CompletionMap = QMap<QString, CompletionRecord>;

// One row of the finished pictures: every requested piece count finished, smallest first.
struct FinishedPicture {
    struct Size {
        qint64 pieces = 0;
        CompletionRecord record;
    };
    QString id;
    QList<Size> sizes;
    std::optional<QDateTime> last;

    // The largest requested piece count finished; 0 when there is none.
    [[nodiscard]] qint64 largestPieces() const { return sizes.isEmpty() ? 0 : sizes.last().pieces; }

    // Rows are the same when they show the same: the records themselves are not compared.
    bool operator==(const FinishedPicture &other) const;
};

struct PuzzleInProgress {
    PuzzleKey key;
    SessionSnapshot snapshot;

    bool operator==(const PuzzleInProgress &) const = default;
};

} // namespace morrowick
