/*
 * Reorders the tray, counts its tabs, and converts the arrangement and the tab filter to and from
 * stored text. A stored arrangement is found by comparing with what toRaw gives, so both
 * directions share one set of strings. Colour sorting reduces each piece to one number in
 * colourKey, which colourOrder compares. Filter text is read leniently, part by part, and written
 * from an ordered set.
 */
#include "engine/tray_tools.h"

#include "platform/split_mix64.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace morrowick::TrayTools {

QString toRaw(Arrangement arrangement) {
    switch (arrangement) {
    case Arrangement::mixed: return QStringLiteral("Mixed up");
    case Arrangement::edgesFirst: return QStringLiteral("Border first");
    case Arrangement::colour: return QStringLiteral("By colour");
    }
    return {};
}

std::optional<Arrangement> fromRaw(const QString &raw) {
    for (const Arrangement arrangement : allArrangements) {
        if (toRaw(arrangement) == raw) return arrangement;
    }
    return std::nullopt;
}

double colourKey(const PieceColour &colour) {
    double bucket = 0;
    // Darkness is tested before saturation, so a dark piece counts as dark however strong its hue.
    if (colour.brightness < 0.18) {
        bucket = -2;
    } else if (colour.saturation < 0.12) {
        bucket = -1;
    } else {
        // Steps of 10 keep the sectors apart, since brightness from 0 to 1 only orders pieces
        // inside one. Hue 0.5 at brightness 0.6 gives 6 * 10 + 0.6 = 60.6, after each piece of the
        // sector at 50.
        bucket = std::floor(colour.hue * 12) * 10;
    }
    return colour.brightness + bucket;
}

bool colourOrder(int p, int q, const std::vector<PieceColour> &colours) {
    // Neither index is checked, so p and q must be valid positions in colours; arranged makes sure
    // of that before it sorts.
    return colourKey(colours[static_cast<std::size_t>(p)]) < colourKey(colours[static_cast<std::size_t>(q)]);
}

std::vector<int> arranged(Arrangement arrangement, std::vector<int> tray, int rows, int cols,
                          const std::vector<PieceColour> &colours, std::uint64_t mixSeed) {
    switch (arrangement) {
    case Arrangement::mixed: {
        SplitMix64 generator(mixSeed);
        generator.shuffle(tray);
        break;
    }
    case Arrangement::edgesFirst:
        // Only the kinds are compared, and the stable sort keeps pieces of one kind in the order
        // they had in the tray.
        std::stable_sort(tray.begin(), tray.end(),
                         [rows, cols](int p, int q) { return pieceKind(p, rows, cols) < pieceKind(q, rows, cols); });
        break;
    case Arrangement::colour: {
        const int count = rows * cols;
        // This and the range test below protect the unchecked indexing in colourOrder. When either
        // fails, the tray goes back in the order it came.
        if (count < 0 || colours.size() != static_cast<std::size_t>(count)) break;
        const bool inRange = std::all_of(tray.begin(), tray.end(), [count](int p) { return p >= 0 && p < count; });
        if (!inRange) break;
        std::stable_sort(tray.begin(), tray.end(), [&colours](int p, int q) { return colourOrder(p, q, colours); });
        break;
    }
    }
    return tray;
}

namespace {

// A whole decimal integer: an optional sign and digits, nothing else.
std::optional<int> wholeNumber(const QString &part) {
    qsizetype i = 0;
    bool negative = false;
    if (part.startsWith(u'+') || part.startsWith(u'-')) {
        negative = part.front() == u'-';
        i = 1;
    }
    // An empty part or a lone sign has no digits; without this test it would be read as 0.
    if (i == part.size()) return std::nullopt;
    long long value = 0;
    for (; i < part.size(); ++i) {
        const QChar ch = part.at(i);
        // Spaces fail here too, so in "1, 2" the second part is dropped and only 1 remains.
        if (ch < u'0' || ch > u'9') return std::nullopt;
        // Anything this long is out of range anyway; stop before it could overflow.
        value = std::min(value * 10 + (ch.unicode() - u'0'), 1000000LL);
    }
    return static_cast<int>(negative ? -value : value);
}

} // namespace

std::set<int> parseTabFilter(const QString &text) {
    std::set<int> counts;
    // For example, "3,+1,1,7,x" gives {1, 3}: "+1" and "1" are the same count, 7 is out of range
    // and "x" is no number.
    for (const QString &part : text.split(u',', Qt::SkipEmptyParts)) {
        const std::optional<int> value = wholeNumber(part);
        if (value && *value >= 0 && *value <= 4) counts.insert(*value);
    }
    return counts;
}

QString tabFilterString(const std::set<int> &counts) {
    QStringList parts;
    for (const int count : counts) parts.append(QString::number(count));
    return parts.join(u',');
}

std::array<int, 5> tabHistogram(const std::vector<int> &pieces, const JigsawGrid &grid) {
    std::array<int, 5> histogram{};
    // The count is used directly as an index, so it must lie from 0 to 4 for each piece given.
    for (const int piece : pieces) ++histogram[static_cast<std::size_t>(grid.outwardTabCount(piece))];
    return histogram;
}

} // namespace morrowick::TrayTools
