/*
 * Holds the fixed medal colours in one table and picks a row by name or by rank. The accessors
 * return references into that table, so callers may keep them without owning anything.
 */
#include "presentation/medal_palette.h"

#include <array>

namespace morrowick {

namespace {

// The values index the table in set(), so their order must match its rows; a new name needs a row
// in the same place and a larger array size.
enum Set { kBronze, kSilver, kGold, kRuby, kAmber, kTeal };

// Built once, on first use, and shared for the life of the process.
const MedalPalette &set(Set which) {
    // C++ runs a local static's initialiser once, even when threads race to the first call, and
    // the table is const from then on.
    static const std::array<MedalPalette, 6> sets = [] {
        auto rgb = [](float r, float g, float b) { return QColor::fromRgbF(r, g, b); };
        return std::array<MedalPalette, 6>{{
            {rgb(0.88f, 0.60f, 0.38f), rgb(0.62f, 0.36f, 0.20f), rgb(0.45f, 0.25f, 0.12f)},
            {rgb(0.86f, 0.88f, 0.92f), rgb(0.58f, 0.62f, 0.70f), rgb(0.38f, 0.42f, 0.50f)},
            {rgb(1.00f, 0.87f, 0.40f), rgb(0.86f, 0.62f, 0.12f), rgb(0.62f, 0.42f, 0.05f)},
            {rgb(0.98f, 0.45f, 0.45f), rgb(0.72f, 0.15f, 0.22f), rgb(0.50f, 0.08f, 0.14f)},
            {rgb(1.00f, 0.95f, 0.60f), rgb(0.98f, 0.60f, 0.20f), rgb(0.85f, 0.40f, 0.05f)},
            {rgb(0.55f, 0.82f, 0.80f), rgb(0.20f, 0.52f, 0.54f), rgb(0.10f, 0.34f, 0.36f)},
        }};
    }();
    return sets[which];
}

} // namespace

const MedalPalette &MedalPalette::bronze() { return set(kBronze); }
const MedalPalette &MedalPalette::silver() { return set(kSilver); }
const MedalPalette &MedalPalette::gold() { return set(kGold); }
const MedalPalette &MedalPalette::ruby() { return set(kRuby); }
const MedalPalette &MedalPalette::amber() { return set(kAmber); }
const MedalPalette &MedalPalette::teal() { return set(kTeal); }

const MedalPalette &MedalPalette::forRank(int rank) {
    if (rank >= 0 && rank <= 2) return bronze();
    if (rank >= 3 && rank <= 5) return silver();
    if (rank == 6 || rank == 7) return gold();
    if (rank == 8) return ruby();
    // Rank 9 ends here, and so do -1 and 12: no rank is an error.
    return amber();
}

} // namespace morrowick
