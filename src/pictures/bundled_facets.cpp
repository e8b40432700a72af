/*
 * Loads the facets of pictures from a JSON resource into a table keyed by picture id. The first
 * call to table runs readFile, which finds the resource and passes its bytes to parse, and parse
 * converts each member through readEntry. A failure at any of these steps gives an empty table, so
 * callers have no separate error to handle.
 */
#include "pictures/bundled_facets.h"

#include "platform/json.h"
#include "platform/resources.h"

#include <QFile>

namespace morrowick::BundledFacets {

namespace {

std::optional<PictureFacets> readEntry(const QJsonValue &value) {
    if (!value.isObject()) return std::nullopt;
    JsonReader reader(value.toObject());
    PictureFacets facets;
    facets.category = reader.optionalText(QStringLiteral("category")).value_or(QString());
    facets.style = reader.optionalText(QStringLiteral("style")).value_or(QString());
    facets.mood = reader.optionalText(QStringLiteral("mood")).value_or(QString());
    facets.tags = reader.optionalTexts(QStringLiteral("tags")).value_or(QStringList());
    facets.colors = reader.optionalTexts(QStringLiteral("colors")).value_or(QStringList());
    facets.orientation = reader.optionalText(QStringLiteral("orientation")).value_or(QString());
    facets.difficulty = int(reader.optionalInteger(QStringLiteral("difficulty")).value_or(0));
    // The defaults above also fill in for a value the reader could not accept, so the facets mean
    // nothing until this check has passed.
    if (!reader.ok()) return std::nullopt;
    return facets;
}

Table readFile() {
    const QString file = Resources::path(QString(), QStringLiteral("bundled_facets"), QStringLiteral("json"));
    if (file.isEmpty()) return {};
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return {};
    return parse(in.readAll());
}

} // namespace

Table parse(const QByteArray &json) {
    const auto object = parseJsonObject(json);
    if (!object) return {};
    Table table;
    table.reserve(object->size());
    for (auto it = object->begin(); it != object->end(); ++it) {
        const auto facets = readEntry(it.value());
        if (!facets) return {};
        table.insert(it.key(), *facets);
    }
    return table;
}

const Table &table() {
    // A local static is initialised once even when several threads arrive together; the others
    // wait. An empty result is kept as well, so a failed read is not tried again while the game
    // runs.
    static const Table loaded = readFile();
    return loaded;
}

} // namespace morrowick::BundledFacets
