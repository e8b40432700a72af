/*
 * Builds the list of built-in pictures and chooses from it. builtInPictures makes the list once
 * through makeCatalogue, which has makeSeries produce each series with its ids, titles and facets.
 * dailyPicture turns a date into a position in that list, while nextPicture steps through whatever
 * list it is given.
 */
#include "pictures/catalogue.h"

#include "pictures/bundled_facets.h"
#include "pictures/day_key.h"

#include <array>

namespace morrowick {

namespace {

constexpr std::array<const char16_t *, 10> kNumerals = {u"I",  u"II",  u"III",  u"IV", u"V",
                                                        u"VI", u"VII", u"VIII", u"IX", u"X"};

QList<PuzzlePicture> makeCatalogue() {
    QList<PuzzlePicture> pictures;
    const auto add = [&pictures](const char16_t *base, int count, const char16_t *name, const char16_t *title) {
        // The base is passed twice, as the prefix of the picture ids and as the category id, so
        // changing it changes both.
        pictures += makeSeries(QString::fromUtf16(base), count, QString::fromUtf16(name), QString::fromUtf16(base),
                               QString::fromUtf16(title));
    };
    // Order and counts fix which picture belongs to which day: dailyPicture indexes these 10 + 5 +
    // 4 + 4 + 4 = 27 positions, so adding or moving a series shifts the days.
    add(u"realm", 10, u"Realm", u"Realms");
    add(u"courtyard", 5, u"Courtyard", u"Courtyards");
    add(u"mountain", 4, u"Misty Mountain", u"Mountains");
    add(u"neon", 4, u"Neon Night", u"Neon Nights");
    add(u"snow", 4, u"Snow Garden", u"Snow");
    return pictures;
}

} // namespace

QList<PuzzlePicture> makeSeries(const QString &idBase, int count, const QString &seriesName,
                                const QString &categoryId, const QString &categoryTitle) {
    Q_ASSERT(count >= 0 && count <= int(kNumerals.size()));
    const BundledFacets::Table &facets = BundledFacets::table();
    const PuzzleCategory category{categoryId, categoryTitle};
    QList<PuzzlePicture> series;
    // The limit is repeated here because Q_ASSERT does nothing in release builds, and kNumerals
    // ends at ten.
    for (int i = 1; i <= qMin(count, int(kNumerals.size())); ++i) {
        PuzzlePicture picture;
        // The third of "realm" becomes "realm_03", titled "Realm III". The id is also the key into
        // the facet table, so its format must match the data file; an id not found there gets
        // default facets.
        picture.id = idBase + u'_' + QString::number(i).rightJustified(2, u'0');
        picture.title = seriesName + u' ' + QString::fromUtf16(kNumerals[size_t(i - 1)]);
        picture.category = category;
        picture.facets = facets.value(picture.id);
        series.append(std::move(picture));
    }
    return series;
}

const QList<PuzzlePicture> &builtInPictures() {
    static const QList<PuzzlePicture> pictures = makeCatalogue();
    return pictures;
}

PuzzlePicture dailyPicture(const QDate &date) {
    const QList<PuzzlePicture> &pictures = builtInPictures();
    const qint64 length = pictures.size();
    // In C++ the remainder takes the sign of the dividend, so a negative ordinal needs the second
    // step: with 27 pictures, -1 stays -1, then becomes 26.
    const qint64 index = ((dayOrdinal(date) % length) + length) % length;
    return pictures[index];
}

PuzzlePicture nextPicture(const PuzzlePicture &picture, const QList<PuzzlePicture> &list) {
    // Returning early also keeps the remainder below from dividing by zero.
    if (list.isEmpty()) return picture;
    const qsizetype position = list.indexOf(picture);
    if (position < 0) return list.first();
    return list[(position + 1) % list.size()];
}

} // namespace morrowick
