/*
 * Compares finished rows by id, latest date and the piece counts in order, including how many of
 * them there are.
 */
#include "progress/progress_records.h"

#include <algorithm>

namespace morrowick {

bool FinishedPicture::operator==(const FinishedPicture &other) const {
    return id == other.id && last == other.last
           && std::equal(sizes.begin(), sizes.end(), other.sizes.begin(), other.sizes.end(),
                         [](const Size &a, const Size &b) { return a.pieces == b.pieces; });
}

} // namespace morrowick
