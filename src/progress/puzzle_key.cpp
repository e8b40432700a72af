/*
 * Joins a picture id and a piece count into one text key and takes such keys apart again; both
 * cutting functions leave the count to parseKeyInteger and yield nothing when it fails.
 */
#include "progress/puzzle_key.h"

#include <QStringList>

#include <limits>

namespace morrowick {

QString PuzzleKey::storageKey(const QString &picture, qint64 pieces) {
    return picture + u'|' + QString::number(pieces);
}

std::optional<qint64> parseKeyInteger(QStringView text) {
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    if (text.isEmpty()) return std::nullopt;
    // Accumulated as a negative number, whose range reaches one further than the positive one.
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') return std::nullopt;
        const int digit = c.unicode() - u'0';
        // Division truncates towards zero, which makes this bound exact: with -922337203685477580
        // so far, digit 8 just fits and 9 is refused before the multiplication could overflow.
        if (value < (kMin + digit) / 10) return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        // 2^63 without a minus sign has no qint64 value.
        if (value == kMin) return std::nullopt;
        value = -value;
    }
    return value;
}

std::optional<PuzzleKey> keyCutAtLastBar(const QString &text) {
    const qsizetype bar = text.lastIndexOf(u'|');
    if (bar < 0) return std::nullopt;
    const auto pieces = parseKeyInteger(QStringView(text).mid(bar + 1));
    if (!pieces) return std::nullopt;
    return PuzzleKey{text.left(bar), *pieces};
}

std::optional<PuzzleKey> keyCutAtEveryBar(const QString &text) {
    // "a|b|48" leaves three parts and is refused here, while keyCutAtLastBar reads picture "a|b"
    // with 48 pieces.
    const QStringList parts = text.split(u'|', Qt::SkipEmptyParts);
    if (parts.size() != 2) return std::nullopt;
    const auto pieces = parseKeyInteger(parts[1]);
    if (!pieces) return std::nullopt;
    return PuzzleKey{parts[0], *pieces};
}

} // namespace morrowick
