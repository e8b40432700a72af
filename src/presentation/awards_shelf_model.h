#pragma once

#include "presentation/rank_texts.h"
#include "progress/rank_system.h"

#include <QList>
#include <QString>

#include <array>

namespace morrowick {

// What the awards shelf shows for a rank state: the current standing, every rank with its two tier
// ribbons, and every little award, each held or not. An award counts only when the state holds a
// record with exactly its id.
struct AwardsShelfModel {
    struct RankRow {
        int rank = 0;
        bool reached = false;                   // the rank's own award is held
        bool hasRibbons = true;                 // every rank but the top one
        std::array<bool, 2> ribbonHeld{};       // tiers II and III
        QString symbol;
        QString title;
        QString medal;
        QString requirement;

        bool operator==(const RankRow &) const = default;
    };

    struct LittleTile {
        RankSystem::Little little = RankSystem::Little::firstPuzzle;
        bool held = false;
        QString symbol;
        QString title;
        QString detail;

        bool operator==(const LittleTile &) const = default;
    };

    RankHeadline header;
    QList<RankRow> ranks;       // ranks 0 to 9
    QList<LittleTile> little;   // in shelf order

    bool operator==(const AwardsShelfModel &) const = default;
};

[[nodiscard]] QString rankAwardId(int rank);
[[nodiscard]] QString tierAwardId(int rank, int tier);

[[nodiscard]] AwardsShelfModel awardsShelfModel(const RankSystem::State &state);

} // namespace morrowick
