/*
 * Turns one finish's outcome into the texts, medal and rows that the promotion card shows, and a
 * rebuilt rank state into a short summary. A new rank outranks a tier up, which outranks new
 * awards alone, so one finish gets at most one header. The rows are filled independently of that
 * choice. Nothing is kept between calls.
 */
#include "presentation/promotion_model.h"

#include "texts/localized.h"
#include "presentation/awards_shelf_model.h"
#include "presentation/rank_texts.h"

#include <algorithm>

namespace morrowick {

namespace {

// The welcome row names the first rank's medal and title as fixed texts; their translations belong to
// the rank table.
constexpr char kWelcomeSymbol[] = "door.left.hand.open";
constexpr const char *kWelcomeTitle = "Open Door";
constexpr const char *kWelcomeDetail = "Tarrow Guest";

// Gives nothing for ids without the prefix, such as "rank.0", so awards for ranks never land among
// the little ones.
std::optional<RankSystem::Little> littleOf(const QString &id) {
    static const QString prefix = QStringLiteral("little.");
    if (!id.startsWith(prefix)) return std::nullopt;
    return RankSystem::littleFromRaw(QStringView(id).mid(prefix.size()));
}

} // namespace

PromotionModel promotionModel(const RankSystem::Outcome &outcome) {
    const RankSystem::Standing &before = outcome.before;
    const RankSystem::Standing &after = outcome.after;
    PromotionModel m;
    // Compares steps rather than looking at the header, so a finish that only grants awards gets
    // no confetti.
    m.confetti = after.step() > before.step();
    for (const RankSystem::AwardRecord &record : outcome.newAwards) {
        if (const auto little = littleOf(record.id)) m.newLittle.append(*little);
    }
    // A rise in rank suppresses the welcome, even when the first rank's award is new. Staying at
    // rank 0 with "rank.0" granted shows the row; going from 0 to 1 with the same award shows only
    // the new rank's header.
    m.welcome = before.rank >= after.rank && std::any_of(outcome.newAwards.begin(), outcome.newAwards.end(),
                                                         [](const auto &a) { return a.id == rankAwardId(0); });

    m.rank = after.rank;
    if (before.rank < after.rank) {
        m.header = PromotionModel::Header::newRank;
        m.headline = localized("New rank!");
        m.medalSize = 110;
        m.sentence = localizedFormat("You earned the %1 award.", {localized(rankRow(after.rank).medal)});
    } else if (outcome.tierUp()) {
        m.header = PromotionModel::Header::tierUp;
        m.headline = localized("Tier up!");
        m.medalSize = 84;
    } else if (!m.newLittle.isEmpty() || m.welcome) {
        m.header = PromotionModel::Header::newAward;
        m.headline = localized("New award");
    }
    // The size doubles as the sign that there is a medal: with new awards alone it stays 0, and
    // symbol and title stay empty.
    if (m.medalSize > 0) {
        m.symbol = QString::fromLatin1(rankRow(after.rank).symbol);
        m.title = rankTitle(after.rank, after.tier);
    }

    // The welcome goes in first, ahead of the little awards.
    if (m.welcome)
        m.rows.append({rankAwardId(0), QString::fromLatin1(kWelcomeSymbol), &MedalPalette::bronze(),
                       localized(kWelcomeTitle), localized(kWelcomeDetail)});
    for (RankSystem::Little little : m.newLittle)
        m.rows.append({RankSystem::toRaw(little), RankSystem::symbolName(little), &MedalPalette::teal(),
                       RankSystem::awardTitle(little), RankSystem::detail(little)});
    return m;
}

RankSummaryModel rankSummaryModel(const RankSystem::State &state) {
    // The standing is worked out afresh from the state's points and largest.
    const RankSystem::Standing s = RankSystem::standing(state.points, state.largest);
    return {localized("Welcome back!"), s.rank, QString::fromLatin1(rankRow(s.rank).symbol), rankTitle(s.rank, s.tier),
            localizedCount("Your finished puzzles have earned you %1 points.", nullptr, state.points,
                           {shownNumber(state.points)})};
}

} // namespace morrowick
