#pragma once

#include "presentation/medal_palette.h"
#include "progress/rank_system.h"

#include <QList>
#include <QString>

namespace morrowick {

// What the promotion card says about one finish's outcome.
struct PromotionModel {
    enum class Header { none, newRank, tierUp, newAward };

    // A medal row under the header: the welcome to the first rank or one new little award.
    struct Row {
        QString key; // "rank.0" for the welcome, else the little award's raw value
        QString symbol;
        const MedalPalette *palette = nullptr;
        QString title;
        QString detail;

        bool operator==(const Row &) const = default;
    };

    Header header = Header::none;
    bool confetti = false; // the standing moved up a step
    bool welcome = false;
    QList<RankSystem::Little> newLittle; // in the order granted

    // The header's texts and medal (the medal only for a new rank or a tier up).
    QString headline;
    QString symbol;
    int medalSize = 0;
    int rank = 0;
    QString title;
    QString sentence; // a new rank only
    QList<Row> rows;

    bool operator==(const PromotionModel &) const = default;
};

[[nodiscard]] PromotionModel promotionModel(const RankSystem::Outcome &outcome);

// What the card shown once after the rank state was rebuilt from earlier finishes says.
struct RankSummaryModel {
    QString headline;
    int rank = 0;
    QString symbol;
    QString title;
    QString sentence;

    bool operator==(const RankSummaryModel &) const = default;
};

[[nodiscard]] RankSummaryModel rankSummaryModel(const RankSystem::State &state);

} // namespace morrowick
