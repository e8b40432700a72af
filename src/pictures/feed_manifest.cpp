/*
 * Turns the bytes of a picture feed into a manifest, and the manifest into the pictures and
 * categories the game shows. Decoding is strict: the read helpers report each problem to a
 * JsonReader, and a single bad element refuses the whole manifest. Building the pictures is
 * lenient instead: an item with a bad id, a repeated id or an address that does not resolve is
 * left out and the rest stay. Both the picture ids and the category ids get a prefix here, which
 * code that looks them up has to add as well.
 */
#include "pictures/feed_manifest.h"

#include "platform/json.h"
#include "platform/text_order.h"

#include <QJsonDocument>
#include <QSet>

#include <algorithm>

namespace morrowick {

namespace {

// The full range of the type, so that reading an integer sets no limits of its own; values are
// narrowed where they are used.
constexpr qint64 kMin = std::numeric_limits<qint64>::min();
constexpr qint64 kMax = std::numeric_limits<qint64>::max();

// None stands both for a key that gives no object and for a map with a value that is not text.
// Only the second calls fail() here, so callers have to ask the reader's ok() to tell them apart.
std::optional<QMap<QString, QString>> optionalTextMap(JsonReader &reader, const QString &key) {
    const auto object = reader.optionalObject(key);
    if (!object) return std::nullopt;
    QMap<QString, QString> map;
    for (auto it = object->begin(); it != object->end(); ++it) {
        if (!it.value().isString()) {
            reader.fail(QStringLiteral("\"%1\" holds a value that is not text").arg(key));
            return std::nullopt;
        }
        map.insert(it.key(), it.value().toString());
    }
    return map;
}

// Reads every element of an array as an object with read; one element that fails fails the reader.
template <typename T, typename Read>
QList<T> objects(JsonReader &reader, const QJsonArray &array, Read read) {
    QList<T> out;
    out.reserve(array.size());
    for (const QJsonValue &value : array) {
        // Each element gets a reader of its own, so its error has to be handed to the outer reader
        // by hand; otherwise a broken element would go unnoticed by decode().
        JsonReader element(value);
        T item = read(element);
        // The item is built before this check and may be half filled, so it is dropped together
        // with those already read.
        if (!element.ok()) {
            reader.fail(element.error());
            return {};
        }
        out.append(std::move(item));
    }
    return out;
}

FeedManifest::Collection readCollection(JsonReader &r) {
    FeedManifest::Collection c;
    c.id = r.text(QStringLiteral("id"));
    c.title = r.text(QStringLiteral("title"));
    return c;
}

FeedTheme::Window readWindow(JsonReader &r) {
    FeedTheme::Window w;
    w.start = r.text(QStringLiteral("start"));
    w.end = r.text(QStringLiteral("end"));
    return w;
}

FeedTheme readTheme(JsonReader &r) {
    FeedTheme t;
    t.id = r.text(QStringLiteral("id"));
    t.title = r.text(QStringLiteral("title"));
    t.blurb = r.optionalText(QStringLiteral("blurb"));
    t.titles = optionalTextMap(r, QStringLiteral("titles"));
    t.blurbs = optionalTextMap(r, QStringLiteral("blurbs"));
    if (const auto windows = r.optionalArray(QStringLiteral("windows")))
        t.windows = objects<FeedTheme::Window>(r, *windows, readWindow);
    t.pictures = r.texts(QStringLiteral("pictures"));
    return t;
}

FeedManifest::Item readItem(JsonReader &r) {
    FeedManifest::Item i;
    i.id = r.text(QStringLiteral("id"));
    i.title = r.text(QStringLiteral("title"));
    i.collection = r.optionalText(QStringLiteral("collection"));
    i.width = r.optionalInteger(QStringLiteral("width"), kMin, kMax);
    i.height = r.optionalInteger(QStringLiteral("height"), kMin, kMax);
    i.bytes = r.optionalInteger(QStringLiteral("bytes"), kMin, kMax);
    i.credit = r.optionalText(QStringLiteral("credit"));
    i.license = r.optionalText(QStringLiteral("license"));
    i.source = r.optionalText(QStringLiteral("source"));
    i.added = r.optionalText(QStringLiteral("added"));
    i.daily = r.optionalBoolean(QStringLiteral("daily"));
    i.category = r.optionalText(QStringLiteral("category"));
    i.style = r.optionalText(QStringLiteral("style"));
    i.mood = r.optionalText(QStringLiteral("mood"));
    i.tags = r.optionalTexts(QStringLiteral("tags"));
    i.colors = r.optionalTexts(QStringLiteral("colors"));
    i.orientation = r.optionalText(QStringLiteral("orientation"));
    i.difficulty = r.optionalInteger(QStringLiteral("difficulty"), kMin, kMax);
    i.full = r.optionalText(QStringLiteral("full"));
    i.thumb = r.optionalText(QStringLiteral("thumb"));
    return i;
}

// Dates are compared as texts, after canonical normalisation, by code point.
bool addedAfter(const QString &a, const QString &b) {
    // Strictly greater, so equal dates come out as neither before nor after each other, which the
    // stable sort in feedPictures() relies on.
    return compareNormalizedTexts(a, b) > 0;
}

} // namespace

std::variant<FeedManifest, FeedManifest::DecodeFailure> FeedManifest::decode(const QByteArray &data) {
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(data, &parseError);
    // Text that is not JSON carries only the parser's words; the error field is set for a newer
    // format alone.
    if (parseError.error != QJsonParseError::NoError) return DecodeFailure{parseError.errorString(), std::nullopt};
    JsonReader r{doc.isObject() ? QJsonValue(doc.object()) : QJsonValue()};
    FeedManifest m;
    m.version = r.integer(QStringLiteral("version"), kMin, kMax);
    m.updated = r.optionalText(QStringLiteral("updated"));
    if (const auto collections = r.optionalArray(QStringLiteral("collections")))
        m.collections = objects<Collection>(r, *collections, readCollection);
    if (const auto themes = r.optionalArray(QStringLiteral("themes")))
        m.themes = objects<FeedTheme>(r, *themes, readTheme);
    m.pictures = objects<Item>(r, r.array(QStringLiteral("pictures")), readItem);
    m.daily = optionalTextMap(r, QStringLiteral("daily"));
    // The one check for all the reads above, nested ones included. Until it passes, m may be
    // incomplete and must not be used.
    if (!r.ok()) return DecodeFailure{r.error(), std::nullopt};
    // Looked at only after the reader's check, so a version 2 manifest that also lacks a required
    // key fails with the reader's error and no newerFormat. Versions below 1 are accepted. The
    // number is capped before it is narrowed to int: 5000000000 becomes 2147483647.
    if (m.version >= 2)
        return DecodeFailure{QStringLiteral("newer format"), FeedError::newerFormat(int(qMin<qint64>(m.version, INT_MAX)))};
    return m;
}

// The id is put into the default addresses "p/<id>.jpg" and "t/<id>.jpg". With no slash, dot or
// percent sign allowed, it stays a single file name there. The ranges are compared directly
// because QChar's own letter test would also accept letters such as "é".
bool FeedManifest::isValidItemId(const QString &id) {
    if (id.isEmpty() || id.size() > 80) return false;
    return std::all_of(id.begin(), id.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' || u == '_';
    });
}

QUrl FeedManifest::feedBase(const QUrl &feedUrl) {
    // Resolving "." against the address drops its last path component and keeps the folder.
    return feedUrl.resolved(QUrl(QStringLiteral(".")));
}

std::optional<QUrl> FeedManifest::resolveAddress(const QString &reference, const QUrl &feedBase) {
    const QUrl relative(reference, QUrl::StrictMode);
    // An empty QUrl is not valid, so an address given as "" is refused here rather than resolved
    // to the folder itself.
    if (!relative.isValid()) return std::nullopt;
    const QUrl absolute = feedBase.resolved(relative);
    // The host test also turns away schemes that name no server, such as file or data addresses.
    if (!absolute.isValid() || absolute.isRelative() || absolute.host().isEmpty()) return std::nullopt;
    // The game downloads pictures over https only; a feed served over plain http (as in a local
    // test) may also name its own host.
    if (absolute.scheme() == QLatin1String("https")) return absolute;
    // Ports are compared as written: port() is -1 when none is given, so an http address with
    // ":80" does not match a feed address without it.
    const bool sameOrigin = absolute.scheme() == feedBase.scheme() && absolute.host() == feedBase.host()
                            && absolute.port() == feedBase.port();
    if (sameOrigin) return absolute;
    return std::nullopt;
}

QList<PuzzlePicture> FeedManifest::feedPictures(const FeedManifest &manifest, const QUrl &feedBase) {
    QMap<QString, QString> collectionTitles;
    // The first of a repeated collection id names it, as feedCategories lists it first.
    for (const Collection &c : manifest.collections.value_or(QList<Collection>()))
        if (!collectionTitles.contains(c.id)) collectionTitles.insert(c.id, c.title);

    QList<PuzzlePicture> out;
    QSet<QString> claimed;
    for (const Item &item : manifest.pictures) {
        if (!isValidItemId(item.id)) continue;
        if (claimed.contains(item.id)) continue;
        // The id is claimed before the addresses are resolved. If the first item with an id is
        // then dropped for a bad address, a later item with the same id does not take its place.
        claimed.insert(item.id);
        // A missing address falls back to the default name in the feed's folder; one that is
        // present but refused drops the item, without trying the default.
        const auto full = resolveAddress(item.full.value_or(QStringLiteral("p/") + item.id + QStringLiteral(".jpg")), feedBase);
        if (!full) continue;
        const auto thumb = resolveAddress(item.thumb.value_or(QStringLiteral("t/") + item.id + QStringLiteral(".jpg")), feedBase);
        if (!thumb) continue;

        PuzzlePicture picture;
        // FeedStore puts the same "r-" before the manifest's bare ids when it looks up the
        // pictures of themes and of the day, so the two have to change together.
        picture.id = QStringLiteral("r-") + item.id;
        picture.title = item.title;
        // An item that names no collection, or one the manifest does not list, goes under "more".
        if (item.collection && collectionTitles.contains(*item.collection))
            picture.category = {QStringLiteral("feed-") + *item.collection, collectionTitles.value(*item.collection)};
        else
            picture.category = {QStringLiteral("more"), QStringLiteral("More")};
        picture.remote = RemotePicture{item.id, *full, *thumb, item.credit, item.license, item.source, item.bytes};
        picture.added = item.added.value_or(QString());
        picture.facets.category = item.category.value_or(QString());
        picture.facets.style = item.style.value_or(QString());
        picture.facets.mood = item.mood.value_or(QString());
        picture.facets.tags = item.tags.value_or(QStringList());
        picture.facets.colors = item.colors.value_or(QStringList());
        // The orientation the manifest states wins, even over its own width and height; those are
        // used only when it states none.
        picture.facets.orientation = item.orientation ? *item.orientation
                                                      : PictureFacets::orientationLabel(item.width, item.height);
        // Bounded before the cast, since the manifest may hold any 64-bit number; a missing
        // difficulty becomes 0.
        picture.facets.difficulty = int(qBound(qint64(INT_MIN), item.difficulty.value_or(0), qint64(INT_MAX)));
        out.append(std::move(picture));
    }
    // Newest first; undated pictures last; equal dates keep the manifest's order.
    std::stable_sort(out.begin(), out.end(), [](const PuzzlePicture &a, const PuzzlePicture &b) {
        // When just one of the two has a date, the dated one goes first: with a dated and b
        // undated this gives true, the other way round false.
        if (a.added.isEmpty() != b.added.isEmpty()) return b.added.isEmpty();
        return addedAfter(a.added, b.added);
    });
    return out;
}

// Keeps the manifest's order and lists a repeated collection id again. The "feed-" ids have to
// match those feedPictures() gives, and the "more" category is not added here.
QList<PuzzleCategory> FeedManifest::feedCategories(const FeedManifest &manifest) {
    QList<PuzzleCategory> out;
    for (const Collection &c : manifest.collections.value_or(QList<Collection>()))
        out.append({QStringLiteral("feed-") + c.id, c.title});
    return out;
}

} // namespace morrowick
