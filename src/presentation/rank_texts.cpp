/*
 * Turns rank numbers and standings into the shown texts. The row lookup and the number formatting
 * sit at the bottom, the title, next step and requirement texts build on them, and rankHeadline()
 * gathers the lot for one state.
 */
#include "presentation/rank_texts.h"

#include "texts/localized.h"

#include <QLocale>

#include <algorithm>

namespace morrowick {

// Clamping keeps the index inside the table: -1 reads row 0 and 12 reads row 9.
const RankSystem::Rank &rankRow(int rank) {
    return RankSystem::ranks[static_cast<std::size_t>(std::clamp(rank, 0, RankSystem::kTopRank))];
}

namespace {

QString translatedTitle(int rank) { return localized(rankRow(rank).title); }

} // namespace

QString shownNumber(qint64 value) { return QLocale().toString(value); }

QString rankTitle(int rank, int tier) {
    const QString title = translatedTitle(rank);
    if (tier < 1) return title;
    return title + u' ' + RankSystem::tierNumeral(tier);
}

// The top rank is answered first, as there is no row after it. A gate takes precedence over
// points. Otherwise the text shows the total so far against the next row's total, not the
// difference: 300 points with 500 needed reads "300 / 500 to ...".
QString nextStepText(int rank, std::optional<qint64> gateNeeded, qint64 points) {
    if (rank >= RankSystem::kTopRank) return localized("The highest rank. Thank you for playing!");
    const int next = rank + 1;
    if (gateNeeded)
        return localizedFormat("Finish one %1-piece puzzle on your own to become %2.",
                               {shownNumber(*gateNeeded), translatedTitle(next)});
    return localizedFormat("%1 / %2 to %3", {shownNumber(points), shownNumber(rankRow(next).points), translatedTitle(next)});
}

QString requirementText(int rank) {
    // The plain number selects the plural form; the grouped one is what gets printed.
    QString text = localizedCount("%1 points", nullptr, rankRow(rank).points, {shownNumber(rankRow(rank).points)});
    const qint64 gate = RankSystem::gateUpTo(rank);
    if (gate >= 1 && gate == rankRow(rank).gate)
        text += QStringLiteral(" \u00B7 ") + localizedFormat("Needs one %1-piece finish", {shownNumber(gate)});
    return text;
}

RankHeadline rankHeadline(const RankSystem::State &state) {
    const RankSystem::Standing s = RankSystem::standing(state.points, state.largest);
    RankHeadline h;
    h.rank = s.rank;
    h.tier = s.tier;
    h.fraction = s.fraction;
    h.showsProgress = s.rank < RankSystem::kTopRank;
    h.symbol = QString::fromLatin1(rankRow(s.rank).symbol);
    h.title = rankTitle(s.rank, s.tier);
    h.nextStep = nextStepText(s.rank, s.gateNeeded, state.points);
    return h;
}

} // namespace morrowick
