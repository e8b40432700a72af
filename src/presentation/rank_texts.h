#pragma once

#include "progress/rank_system.h"

#include <QString>

#include <optional>

namespace morrowick {

// The texts of the rank views, in the language chosen inside the game. Ranks are rows of the rank
// table (0-9); integers are shown with the digit grouping of that language.

// The rank table's row of a rank (clamped to 0-9).
[[nodiscard]] const RankSystem::Rank &rankRow(int rank);

// An integer as the rank texts show it, its digits grouped as the chosen language groups them
// (QLocale() follows that language): 12000 reads "12,000" in English and "12.000" in German.
[[nodiscard]] QString shownNumber(qint64 value);

// The translated title of a rank, followed by a space and the tier's numeral from tier 1 on.
[[nodiscard]] QString rankTitle(int rank, int tier);

// What the next rank needs: the points still to earn, or the solo finish that holds the player back.
[[nodiscard]] QString nextStepText(int rank, std::optional<qint64> gateNeeded, qint64 points);

// What a rank asks for: its points, and its own gate when it is the largest so far.
[[nodiscard]] QString requirementText(int rank);

// The current standing as the rank card and the shelf's header show it.
struct RankHeadline {
    int rank = 0;
    int tier = 1;
    double fraction = 0;
    bool showsProgress = true; // no bar at the top rank
    QString symbol;
    QString title;
    QString nextStep;

    bool operator==(const RankHeadline &) const = default;
};

[[nodiscard]] RankHeadline rankHeadline(const RankSystem::State &state);

} // namespace morrowick
