#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace morrowick {

// One picture at one requested piece count (the option chosen, not the number of pieces cut).
struct PuzzleKey {
    QString picture;
    qint64 pieces = 0;

    // "<picture id>|<pieces>": keys saved puzzles, completion records and the rank rules' counted set.
    [[nodiscard]] QString storageKey() const { return storageKey(picture, pieces); }
    [[nodiscard]] static QString storageKey(const QString &picture, qint64 pieces);

    bool operator==(const PuzzleKey &) const = default;
};

// An optional "+" or "-" and one or more decimal digits, nothing else, within 64 bits.
[[nodiscard]] std::optional<qint64> parseKeyInteger(QStringView text);

// Stored key texts are taken apart in two ways, and a picture id may itself hold a "|":
// at the last "|" (finished pictures, the rank rebuild: the picture id keeps any earlier "|")...
[[nodiscard]] std::optional<PuzzleKey> keyCutAtLastBar(const QString &text);
// ...and at every "|" with empty parts dropped, exactly two parts left (puzzles in progress).
[[nodiscard]] std::optional<PuzzleKey> keyCutAtEveryBar(const QString &text);

} // namespace morrowick
