/*
 * Turns a rank state into plain data for the shelf, each award looked up by its id and the rank
 * titles and medal names localized on the spot, so the model has to be built again after a change
 * of state or language.
 */
#include "presentation/awards_shelf_model.h"

#include "texts/localized.h"

namespace morrowick {

QString rankAwardId(int rank) { return QStringLiteral("rank.%1").arg(rank); }

QString tierAwardId(int rank, int tier) { return QStringLiteral("tier.%1.%2").arg(rank).arg(tier); }

AwardsShelfModel awardsShelfModel(const RankSystem::State &state) {
    AwardsShelfModel model;
    model.header = rankHeadline(state);
    for (int r = 0; r < RankSystem::kRankCount; ++r) {
        const RankSystem::Rank &rank = rankRow(r);
        AwardsShelfModel::RankRow row;
        row.rank = r;
        row.reached = state.holds(rankAwardId(r));
        // Tier I has no ribbon: reaching the rank is its first tier.
        row.hasRibbons = r < RankSystem::kTopRank;
        // Index 0 is tier II and index 1 is tier III: rank 4 asks for "tier.4.2" and "tier.4.3".
        // The top rank keeps both false.
        if (row.hasRibbons) row.ribbonHeld = {state.holds(tierAwardId(r, 2)), state.holds(tierAwardId(r, 3))};
        row.symbol = QString::fromLatin1(rank.symbol);
        row.title = localized(rank.title);
        row.medal = localized(rank.medal);
        row.requirement = requirementText(r);
        model.ranks.append(row);
    }
    for (RankSystem::Little little : RankSystem::allLittle) {
        model.little.append({little, state.holds(RankSystem::awardId(little)), RankSystem::symbolName(little),
                             RankSystem::awardTitle(little), RankSystem::detail(little)});
    }
    return model;
}

} // namespace morrowick
