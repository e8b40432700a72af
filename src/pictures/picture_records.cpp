/*
 * Derives what a picture record shows and where its file lies, and hashes the records. A picture's
 * hash chains through those of its category, facets and remote entry, and covers the same fields
 * that the defaulted equality compares, so equal records hash alike.
 */
#include "pictures/picture_records.h"

#include "texts/localized.h"
#include "platform/resources.h"

namespace morrowick {

namespace {

// The flag goes into the hash as well, so an absent text and a present but empty one feed it
// differently.
template <typename T> size_t hashOptional(const std::optional<T> &value, size_t seed) noexcept {
    return value ? qHashMulti(seed, true, *value) : qHashMulti(seed, false);
}

} // namespace

QString PictureFacets::orientationLabel(std::optional<qint64> width, std::optional<qint64> height) {
    if (!width || !height || *width <= 0 || *height <= 0) return {};
    // The cast keeps the fraction: 1200 by 1000 gives 1.2, landscape, where whole-number division
    // would give 1 and so square.
    const double ratio = double(*width) / double(*height);
    if (ratio > 1.15) return QStringLiteral("landscape");
    if (ratio < 0.87) return QStringLiteral("portrait");
    return QStringLiteral("square");
}

QString PuzzlePicture::displayTitle() const {
    if (!isBuiltIn()) return title;
    // The last space splits the title, so a series name may itself hold spaces: "Old Harbour 12"
    // looks up "Old Harbour" and appends " 12", space included. A title without a space is
    // returned untranslated.
    const qsizetype space = title.lastIndexOf(u' ');
    if (space < 0) return title;
    const QByteArray seriesName = title.left(space).toUtf8();
    return localized(seriesName.constData()) + title.sliced(space);
}

std::optional<QString> PuzzlePicture::imageURL() const {
    if (remote) return std::nullopt;
    if (fileURL) return fileURL;
    const QString file = Resources::path(QStringLiteral("Pictures"), id, QStringLiteral("jpg"));
    if (file.isEmpty()) return std::nullopt;
    return file;
}

size_t qHash(const PuzzleCategory &category, size_t seed) noexcept {
    return qHashMulti(seed, category.id, category.title);
}

size_t qHash(const PictureFacets &facets, size_t seed) noexcept {
    seed = qHashMulti(seed, facets.category, facets.style, facets.mood, facets.orientation, facets.difficulty);
    seed = qHashRange(facets.tags.begin(), facets.tags.end(), seed);
    return qHashRange(facets.colors.begin(), facets.colors.end(), seed);
}

size_t qHash(const RemotePicture &remote, size_t seed) noexcept {
    seed = qHashMulti(seed, remote.id, remote.fullURL, remote.thumbURL);
    seed = hashOptional(remote.credit, seed);
    seed = hashOptional(remote.license, seed);
    seed = hashOptional(remote.source, seed);
    return hashOptional(remote.bytes, seed);
}

size_t qHash(const PuzzlePicture &picture, size_t seed) noexcept {
    seed = qHashMulti(seed, picture.id, picture.title, picture.category, picture.added, picture.facets);
    seed = hashOptional(picture.fileURL, seed);
    return hashOptional(picture.remote, seed);
}

size_t qHash(const FeedError &error, size_t seed) noexcept {
    return qHashMulti(seed, int(error.kind), error.number);
}

} // namespace morrowick
