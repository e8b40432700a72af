#pragma once

#include "pictures/picture_records.h"

#include <QDate>
#include <QList>
#include <QString>

namespace morrowick {

// The pictures of one built-in series, numbered 1 to count (at most 10): ids "<base>_01" on, titles
// "<series name> I" on, facets from the bundled facet table.
[[nodiscard]] QList<PuzzlePicture> makeSeries(const QString &idBase, int count, const QString &seriesName,
                                              const QString &categoryId, const QString &categoryTitle);

// The 27 built-in pictures in series order, "realm_01" to "snow_04". Made once, on first use, from
// any thread.
[[nodiscard]] const QList<PuzzlePicture> &builtInPictures();

// The built-in picture of that (local, Gregorian) day: consecutive days give consecutive pictures,
// wrapping round.
[[nodiscard]] PuzzlePicture dailyPicture(const QDate &date);

// The picture after the first one in the list equal to this one in every field, the last followed
// by the first; the first of the list when there is none equal, the picture itself for an empty list.
[[nodiscard]] PuzzlePicture nextPicture(const PuzzlePicture &picture, const QList<PuzzlePicture> &list);

} // namespace morrowick
