/*
 * Turns finished puzzles into points, a standing on a table of ten ranks, and awards. A new finish
 * goes through record(), which reads the standing before and after adding points and grants an
 * award for each step climbed in between. backfill() builds a whole state from past completion
 * records with the same table and step awards, but with a plainer score and no dates. The State
 * passed in holds all progress and nothing is kept here between calls, so the result rests on the
 * arguments alone. Totals must be updated before the standing and count awards are worked out from
 * them.
 */
#include "progress/rank_system.h"

#include "texts/localized.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace morrowick::RankSystem {

// Rows are indexed by rank number, and their points must rise strictly: standing() takes the last
// row reached and divides by the distance to the next one. A gate of 0 adds no demand of its own,
// but gates from lower rows still apply through gateUpTo().
const std::array<Rank, kRankCount> ranks = {{
    {QT_TRANSLATE_NOOP("Morrowick", "Tarrow Guest"), 0, 0, 12, QT_TRANSLATE_NOOP("Morrowick", "Open Door"),
     "door.left.hand.open"},
    {QT_TRANSLATE_NOOP("Morrowick", "Piece Picker"), 100, 0, 12, QT_TRANSLATE_NOOP("Morrowick", "Teacup"),
     "cup.and.saucer.fill"},
    {QT_TRANSLATE_NOOP("Morrowick", "Edge Finder"), 300, 0, 24, QT_TRANSLATE_NOOP("Morrowick", "Lantern"),
     "lamp.floor.fill"},
    {QT_TRANSLATE_NOOP("Morrowick", "Corner Keeper"), 700, 0, 48, QT_TRANSLATE_NOOP("Morrowick", "Rocking Chair"),
     "chair.lounge.fill"},
    {QT_TRANSLATE_NOOP("Morrowick", "Frame Builder"), 1500, 96, 96, QT_TRANSLATE_NOOP("Morrowick", "Picture Frame"),
     "photo.artframe"},
    {QT_TRANSLATE_NOOP("Morrowick", "Patient Puzzler"), 3000, 0, 96, QT_TRANSLATE_NOOP("Morrowick", "Cozy Blanket"),
     "bed.double.fill"},
    {QT_TRANSLATE_NOOP("Morrowick", "Picture Maker"), 6000, 300, 150, QT_TRANSLATE_NOOP("Morrowick", "Paint Palette"),
     "paintpalette.fill"},
    {QT_TRANSLATE_NOOP("Morrowick", "Puzzle Artisan"), 12000, 0, 300, QT_TRANSLATE_NOOP("Morrowick", "Silver Key"),
     "key.fill"},
    {QT_TRANSLATE_NOOP("Morrowick", "Master"), 25000, 500, 300, QT_TRANSLATE_NOOP("Morrowick", "Gold Medal"),
     "medal.fill"},
    {QT_TRANSLATE_NOOP("Morrowick", "Super Master"), 50000, 1000, 500, QT_TRANSLATE_NOOP("Morrowick", "Tarrow Light"),
     "light.max"},
}};

namespace {

// Points and counts stop at the ends of what they hold: a damaged or absurd record gives the top
// rank at worst, never an overflow.
qint64 saturatingAdd(qint64 a, qint64 b) {
    qint64 sum = 0;
    // A sum can only overflow when both numbers have the same sign, so the sign of b alone tells
    // which end was passed.
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}

// Rounded halves away from zero, kept within a 64-bit integer; not a number counts as none.
qint64 saturatingRound(double value) {
    constexpr double kBeyond = 9223372036854775808.0; // 2^63, the first double a qint64 cannot hold
    if (std::isnan(value)) return 0;
    // Both range checks must come before the cast, because converting a double outside the qint64
    // range is undefined in C++.
    if (value >= kBeyond) return std::numeric_limits<qint64>::max();
    if (value <= -kBeyond) return std::numeric_limits<qint64>::min();
    return qint64(std::round(value));
}

// The raw text becomes part of the award id, so changing one would make State::holds() miss an
// award already held under the old id, and it would be granted again. Title and detail are
// translation keys, while raw and symbol are returned as they stand.
struct LittleRow {
    Little little;
    const char *raw;
    const char *title;
    const char *detail;
    const char *symbol;
};

// The array takes its length from allLittle, but the order is kept by hand: row() uses the enum
// value as an index, so a row out of place would give another award's texts and id.
constexpr std::array<LittleRow, allLittle.size()> kLittle = {{
    {Little::firstPuzzle, "firstPuzzle", QT_TRANSLATE_NOOP("Morrowick", "First Puzzle"),
     QT_TRANSLATE_NOOP("Morrowick", "Finish your first puzzle."), "puzzlepiece.fill"},
    {Little::turned, "turned", QT_TRANSLATE_NOOP("Morrowick", "Turn Around"),
     QT_TRANSLATE_NOOP("Morrowick", "Finish a puzzle with Turn pieces on."), "arrow.triangle.2.circlepath"},
    {Little::table, "table", QT_TRANSLATE_NOOP("Morrowick", "Table Top"),
     QT_TRANSLATE_NOOP("Morrowick", "Finish a puzzle with the pieces on the table."), "square.grid.3x3.fill"},
    {Little::marathon, "marathon", QT_TRANSLATE_NOOP("Morrowick", "Marathon Runner"),
     QT_TRANSLATE_NOOP("Morrowick", "Finish a 500-piece puzzle."), "figure.run"},
    {Little::epic, "epic", QT_TRANSLATE_NOOP("Morrowick", "Epic Builder"),
     QT_TRANSLATE_NOOP("Morrowick", "Finish a 1,000-piece puzzle."), "mountain.2.fill"},
    {Little::week, "week", QT_TRANSLATE_NOOP("Morrowick", "One Week"),
     QT_TRANSLATE_NOOP("Morrowick", "Keep a 7-day daily streak."), "calendar"},
    {Little::month, "month", QT_TRANSLATE_NOOP("Morrowick", "One Month"),
     QT_TRANSLATE_NOOP("Morrowick", "Keep a 30-day daily streak."), "flame.fill"},
    {Little::ownPicture, "ownPicture", QT_TRANSLATE_NOOP("Morrowick", "My Own Picture"),
     QT_TRANSLATE_NOOP("Morrowick", "Finish a puzzle made from your own photo."), "photo.fill"},
    {Little::ten, "ten", QT_TRANSLATE_NOOP("Morrowick", "Ten Puzzles"),
     QT_TRANSLATE_NOOP("Morrowick", "Finish 10 puzzles."), "checkmark.seal.fill"},
    {Little::fifty, "fifty", QT_TRANSLATE_NOOP("Morrowick", "Fifty Puzzles"),
     QT_TRANSLATE_NOOP("Morrowick", "Finish 50 puzzles."), "rosette"},
    {Little::hundred, "hundred", QT_TRANSLATE_NOOP("Morrowick", "One Hundred Puzzles"),
     QT_TRANSLATE_NOOP("Morrowick", "Finish 100 puzzles."), "crown.fill"},
}};

const LittleRow &row(Little little) {
    // The table is in case order.
    return kLittle[static_cast<std::size_t>(little)];
}

// An index outside the table reads the nearest end row, so callers may pass a rank without
// checking it first.
const Rank &rankAt(int index) { return ranks[static_cast<std::size_t>(std::clamp(index, 0, kTopRank))]; }

} // namespace

QString tierNumeral(int tier) {
    static const QString numerals[] = {QString(), QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III")};
    return numerals[std::clamp(tier, 0, 3)];
}

bool State::holds(const QString &awardId) const {
    return std::any_of(awards.begin(), awards.end(), [&](const AwardRecord &a) { return a.id == awardId; });
}

QString toRaw(Little little) { return QString::fromLatin1(row(little).raw); }

std::optional<Little> littleFromRaw(QStringView raw) {
    for (const LittleRow &r : kLittle)
        if (raw == QLatin1String(r.raw)) return r.little;
    return std::nullopt;
}

QString awardTitle(Little little) { return localized(row(little).title); }
QString detail(Little little) { return localized(row(little).detail); }
QString symbolName(Little little) { return QString::fromLatin1(row(little).symbol); }
QString awardId(Little little) { return QStringLiteral("little.") + toRaw(little); }

// Three steps make a rank. Step 11 is rank 3 at tier 2, so leaving it gives "tier.3.3"; leaving
// step 12 enters the next rank and gives "rank.4".
QString stepAwardId(int step) {
    const int rank = step / 3;
    // Steps from 27 on belong to the top rank, which has no tiers.
    if (step % 3 == 0 || rank >= kTopRank) return QStringLiteral("rank.%1").arg(std::min(rank, kTopRank));
    return QStringLiteral("tier.%1.%2").arg(rank).arg(step % 3 + 1);
}

// The highest gate met on the way up, not just the row's own: rank 7 has gate 0 but still needs
// 300 pieces, because rank 6 does.
qint64 gateUpTo(int rank) {
    qint64 gate = 0;
    for (int i = 0; i <= std::clamp(rank, 0, kTopRank); ++i) gate = std::max(gate, rankAt(i).gate);
    return gate;
}

// Points alone set the rank reached, then the gates may hold it lower. With 6500 points and a
// largest finish of 200 pieces, rank 6 is reached but needs 300, so rank 5 is held.
Standing standing(qint64 points, qint64 largest) {
    int reached = 0;
    for (int i = 0; i < kRankCount; ++i)
        if (rankAt(i).points <= points) reached = i;
    int held = 0;
    // Walks down to the highest rank whose gates are met. Rank 0 is never tested, so it is what
    // remains when every higher one fails.
    for (int i = reached; i >= 1; --i) {
        if (largest >= gateUpTo(i)) {
            held = i;
            break;
        }
    }
    Standing s;
    s.rank = held;
    if (held == kTopRank) {
        s.tier = 0;
        s.fraction = 1;
        s.toNext = 0;
    } else if (held < reached) {
        // Held back by a gate: the bar shows full at tier 3 with no points missing, and gateNeeded
        // names the piece count that opens the next rank.
        s.tier = 3;
        s.fraction = 1;
        s.toNext = 0;
        s.gateNeeded = gateUpTo(held + 1);
    } else {
        const qint64 from = rankAt(held).points;
        const qint64 to = rankAt(held + 1).points;
        s.fraction = std::clamp(double(points - from) / double(to - from), 0.0, 1.0);
        // Each third of the way is a tier. At 1000 points, rank 3 runs from 700 to 1500, so the
        // fraction is 0.375, the tier 2 and toNext 500. The limit of 3 matters at a fraction of 1,
        // which would otherwise give tier 4.
        s.tier = std::min(3, int(3 * s.fraction) + 1);
        s.toNext = std::max<qint64>(0, to - points);
    }
    return s;
}

// The factors multiply in turn and are rounded once at the end. An assisted finish or one without
// pieces earns nothing, not even the daily bonus.
qint64 finishPoints(const Finish &finish, int rankBefore, bool repeat) {
    if (finish.assisted || finish.pieces <= 0) return 0;
    double p = double(finish.pieces);
    const double e = p / double(rankAt(rankBefore).par);
    // Puzzles below the rank's par lose points in proportion, down to a quarter: 48 pieces at par
    // 96 give 24, and 24 pieces at par 300 give 6 instead of about 2.
    if (e < 1) p = p * std::max(e, 0.25);
    if (repeat) p = p * 0.25;
    if (finish.ownPhoto) p = p * 0.5;
    const int modes = int(finish.turnOn) + int(finish.tableOn);
    if (modes == 2)
        p = p * (finish.noHints ? 1.4 : 1.3);
    else if (modes == 1)
        p = p * (finish.noHints ? 1.25 : 1.15);
    else if (finish.noHints)
        p = p * 1.1;
    // Added after the factors, so the bonus is the same for each size: 24 pieces with one mode and
    // no hints give 24 * 1.25 + 25 = 55.
    if (finish.daily) p = p + 25;
    return saturatingRound(p); // halves away from zero
}

// An award already held keeps its first date. A new one goes to both the state and newAwards,
// which is added to and not cleared.
void grant(const QString &id, State &state, const std::optional<QDateTime> &date, QList<AwardRecord> &newAwards) {
    if (state.holds(id)) return;
    const AwardRecord award{id, date};
    state.awards.append(award);
    newAwards.append(award);
}

Outcome record(const Finish &finish, State &state, const QDateTime &date) {
    Outcome outcome;
    outcome.before = standing(state.points, state.largest);
    // Help leaves the state untouched: the key is not marked as counted, so a later unaided finish
    // still scores as the first.
    if (finish.assisted) {
        outcome.after = outcome.before;
        return outcome;
    }
    // Must be read before the key is inserted below, or each finish would count as a repeat and
    // earn a quarter.
    const bool repeat = state.counted.contains(finish.key);
    outcome.earned = finishPoints(finish, outcome.before.rank, repeat);
    state.points = saturatingAdd(state.points, outcome.earned);
    state.finishes = saturatingAdd(state.finishes, 1);
    state.largest = std::max(state.largest, finish.pieces);
    state.counted.insert(finish.key);
    outcome.after = standing(state.points, state.largest);

    auto give = [&](const QString &id) { grant(id, state, date, outcome.newAwards); };
    auto giveLittle = [&](Little little) { give(awardId(little)); };
    // One finish may climb several steps, and each one passed gives its award: from step 1 to step
    // 4 come "tier.0.2", "tier.0.3" and "rank.1".
    for (int i = outcome.before.step(); i < outcome.after.step(); ++i) give(stepAwardId(i));
    // The loop above starts at step 1 or later and so cannot give "rank.0"; grant() ignores it
    // after the first time.
    give(QStringLiteral("rank.0"));
    giveLittle(Little::firstPuzzle);
    if (finish.turnOn) giveLittle(Little::turned);
    if (finish.tableOn) giveLittle(Little::table);
    if (finish.pieces >= 500) {
        giveLittle(Little::marathon);
        if (finish.pieces >= 1000) giveLittle(Little::epic);
    }
    if (finish.streak >= 7) {
        giveLittle(Little::week);
        if (finish.streak >= 30) giveLittle(Little::month);
    }
    if (finish.ownPhoto) giveLittle(Little::ownPicture);
    // finishes already includes this one, so the tenth finish itself gives the award.
    if (state.finishes >= 10) {
        giveLittle(Little::ten);
        if (state.finishes >= 50) giveLittle(Little::fifty);
        if (state.finishes >= 100) giveLittle(Little::hundred);
    }
    return outcome;
}

// Entries carry only key, pieces and times, so awards for turning, the table, streaks and own
// photos cannot be worked out here, and neither par nor bonuses enter the score.
State backfill(const QList<BackfillEntry> &entries) {
    State state;
    for (const BackfillEntry &entry : entries) {
        if (entry.pieces <= 0 || entry.times <= 0) continue;
        // The first finish earns full pieces and each further one a quarter: 100 pieces finished 5
        // times give 100 + 4 * 25 = 200.
        const double repeatPoints = double(entry.times - 1) * (double(entry.pieces) * 0.25);
        state.points = saturatingAdd(state.points, saturatingAdd(entry.pieces, saturatingRound(repeatPoints)));
        state.largest = std::max(state.largest, entry.pieces);
        state.finishes = saturatingAdd(state.finishes, entry.times);
        state.counted.insert(entry.key);
    }
    // With no usable entry the state stays empty, without awards and with backfillSummary unset.
    if (state.finishes == 0) return state;

    QList<AwardRecord> granted;
    auto give = [&](const QString &id) { grant(id, state, std::nullopt, granted); };
    const int step = standing(state.points, state.largest).step();
    // Starts at 0, unlike the loop in record(), so "rank.0" comes from here.
    for (int i = 0; i < step; ++i) give(stepAwardId(i));
    give(awardId(Little::firstPuzzle));
    if (state.largest >= 500) {
        give(awardId(Little::marathon));
        if (state.largest >= 1000) give(awardId(Little::epic));
    }
    if (state.finishes >= 10) {
        give(awardId(Little::ten));
        if (state.finishes >= 50) give(awardId(Little::fifty));
        if (state.finishes >= 100) give(awardId(Little::hundred));
    }
    state.backfillSummary = true;
    return state;
}

} // namespace morrowick::RankSystem
