#pragma once

#include "pictures/picture_records.h"

#include <QByteArray>
#include <QHash>
#include <QString>

namespace morrowick {

// The facets of the built-in pictures, from the data file bundled_facets.json: one JSON object whose
// member names are picture ids and whose values hold "category", "style", "mood", "orientation"
// (texts), "tags", "colors" (arrays of texts) and "difficulty" (an integer), each optional.
namespace BundledFacets {

using Table = QHash<QString, PictureFacets>;

// The table, read once on first use from any thread; empty when the file is missing or bad.
[[nodiscard]] const Table &table();

// The table in these bytes. One value of the wrong type anywhere empties the whole table, so a
// damaged file never gives half the pictures facets.
[[nodiscard]] Table parse(const QByteArray &json);

} // namespace BundledFacets

} // namespace morrowick
