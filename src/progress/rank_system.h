#pragma once

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace morrowick::RankSystem {

// One row of the rank table. Titles and medal names are English texts, the keys of their
// translations: show them through localized().
struct Rank {
    const char *title;
    qint64 points; // where the rank begins
    qint64 gate;   // the piece count of a solo finish needed to hold the rank; 0 for none
    qint64 par;    // the piece count that earns full points at this rank
    const char *medal;
    const char *symbol;
};

inline constexpr int kRankCount = 10;
inline constexpr int kTopRank = kRankCount - 1;

extern const std::array<Rank, kRankCount> ranks;

// The tier as shown: empty for tier 0 (the top rank), "I", "II", "III" for tiers 1 to 3.
[[nodiscard]] QString tierNumeral(int tier);

// One unaided or assisted finish as the rules see it.
struct Finish {
    QString key;       // the PuzzleKey text
    qint64 pieces = 0; // the real number of pieces cut
    bool assisted = false;
    bool turnOn = false;
    bool tableOn = false;
    bool noHints = false;
    bool daily = false; // a daily puzzle finished for the first time that day
    bool ownPhoto = false;
    qint64 streak = 0;

    bool operator==(const Finish &) const = default;
};

struct Standing {
    int rank = 0;
    int tier = 1; // 1 to 3; 0 at the top rank
    double fraction = 0;
    qint64 toNext = 0;
    std::optional<qint64> gateNeeded; // only while held back by a gate

    // Orders standings; the top rank's tier 0 counts as 1.
    [[nodiscard]] int step() const { return 3 * rank + qMax(tier, 1); }

    bool operator==(const Standing &) const = default;
};

struct AwardRecord {
    QString id;
    std::optional<QDateTime> date; // absent for awards rebuilt from earlier completions

    bool operator==(const AwardRecord &) const = default;
};

struct Outcome {
    qint64 earned = 0;
    Standing before;
    Standing after;
    QList<AwardRecord> newAwards;

    // A higher step within the same rank.
    [[nodiscard]] bool tierUp() const { return before.step() < after.step() && before.rank >= after.rank; }

    bool operator==(const Outcome &) const = default;
};

// The stored rank progress. Every total only grows, so a standing never falls.
struct State {
    qint64 points = 0;
    qint64 largest = 0;  // the largest real piece count finished without help
    qint64 finishes = 0; // unaided finishes counted
    QSet<QString> counted; // keys already scored once
    QList<AwardRecord> awards; // in granting order, one per id
    std::optional<bool> backfillSummary;

    [[nodiscard]] bool holds(const QString &awardId) const;

    bool operator==(const State &) const = default;
};

// One completion record handed to the rebuild.
struct BackfillEntry {
    QString key;
    qint64 pieces = 0;
    qint64 times = 0;
};

// The small awards, in shelf order.
enum class Little { firstPuzzle, turned, table, marathon, epic, week, month, ownPicture, ten, fifty, hundred };

inline constexpr std::array<Little, 11> allLittle = {
    Little::firstPuzzle, Little::turned, Little::table, Little::marathon, Little::epic, Little::week,
    Little::month,       Little::ownPicture, Little::ten, Little::fifty, Little::hundred};

[[nodiscard]] QString toRaw(Little little);
[[nodiscard]] std::optional<Little> littleFromRaw(QStringView raw);
[[nodiscard]] QString awardTitle(Little little); // translated
[[nodiscard]] QString detail(Little little);     // translated
[[nodiscard]] QString symbolName(Little little);

// Award ids: "rank.<r>", "tier.<r>.<2|3>" and "little.<raw value>".
[[nodiscard]] QString awardId(Little little);
// The award for reaching the standing that comes after step i.
[[nodiscard]] QString stepAwardId(int step);

[[nodiscard]] qint64 gateUpTo(int rank);
[[nodiscard]] Standing standing(qint64 points, qint64 largest);
[[nodiscard]] qint64 finishPoints(const Finish &finish, int rankBefore, bool repeat);
// Applies a finish to the state and stamps date on every award granted.
Outcome record(const Finish &finish, State &state, const QDateTime &date);
// Adds the award unless the state holds one with that id.
void grant(const QString &id, State &state, const std::optional<QDateTime> &date, QList<AwardRecord> &newAwards);
// A state rebuilt from earlier completions, for players whose progress predates the ranks.
[[nodiscard]] State backfill(const QList<BackfillEntry> &entries);

} // namespace morrowick::RankSystem
