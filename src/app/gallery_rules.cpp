#include "app/gallery_rules.h"

#include "texts/localized.h"
#include "pictures/piece_count_option.h"
#include "progress/puzzle_key.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace morrowick {

namespace {

// This pair both builds the own photos' entry in collectionChoices and recognises it in
// isOwnPhotosCategory, so the two agree as long as both use these constants.
const QString kMineId = QStringLiteral("mine");
const QString kMineTitle = QStringLiteral("My Photos");

} // namespace

// A collection that merely has the id "mine" under another title does not count as the own photos.
bool isOwnPhotosCategory(const PuzzleCategory &category) {
    return category.id == kMineId && category.title == kMineTitle;
}

// The title stays English here, because it is part of the comparison in collectionChoices;
// filterMenus localises it for display.
PuzzleCategory moreCategory() { return {QStringLiteral("more"), QStringLiteral("More")}; }

bool showsAddPhotoTile(const PictureFilter &filter) {
    // The test of filter.collection guards the dereference. With only a style set, the filter is
    // active and has no collection, so the result is false.
    return !filter.isActive() || (filter.collection && isOwnPhotosCategory(*filter.collection));
}

QList<PuzzleCategory> collectionChoices(const QList<PuzzleCategory> &feedCategories,
                                        const QList<PuzzlePicture> &feedPictures, bool hasPhotos) {
    QList<PuzzleCategory> choices = feedCategories;
    const PuzzleCategory more = moreCategory();
    // The whole category is compared, not the id alone, and the entry is added once however many
    // pictures match.
    if (std::any_of(feedPictures.cbegin(), feedPictures.cend(), [&](const auto &p) { return p.category == more; }))
        choices.append(more);
    if (hasPhotos) choices.append({kMineId, kMineTitle});
    return choices;
}

TileMarks tileMarks(const QString &pictureId, const CompletionMap &completions, const SnapshotMap &snapshots,
                    const QSet<QString> &favourites) {
    TileMarks marks;
    // Completions are stored per picture and piece count, so each count needs its own lookup.
    for (const PieceCountOption &option : PieceCountOption::all()) {
        const auto found = completions.constFind(PuzzleKey::storageKey(pictureId, option.count));
        if (found == completions.cend()) continue;
        // The first completion found seeds the maximum, so best stays empty until there is one and
        // a completion with 0 stars gives 0, not "none". Stars of 2 and then 3 give 3.
        marks.best = std::max(marks.best.value_or(found->bestStars), found->bestStars);
    }
    // The bar keeps "r-12" from matching the saved puzzles of "r-123"; the map is sorted, so the
    // first key at or after the prefix tells.
    const QString prefix = pictureId + u'|';
    // The bar sorts after the digits, so "r-123|48" comes before "r-12|" and is skipped, while
    // "r-12|24" is found. This relies on snapshot keys starting with the picture id and the bar.
    const auto next = snapshots.lowerBound(prefix);
    // The end test must come first, since the end iterator has no key to read.
    marks.inProgress = next != snapshots.cend() && next.key().startsWith(prefix);
    marks.favourite = favourites.contains(pictureId);
    return marks;
}

// The order is the priority. A picture both finished and begun again wears stars, or inProgress in
// relax mode; one that is only finished wears nothing in relax mode. The test is whether best is
// present, so 0 stars still gives the stars badge.
TileBadge tileBadge(const TileMarks &marks, bool relax) {
    if (marks.best && !relax) return TileBadge::stars;
    if (marks.inProgress) return TileBadge::inProgress;
    return TileBadge::none;
}

QString pictureCountText(qsizetype count) {
    if (count == 1) return localized("1 picture");
    return localizedCount("%n pictures", nullptr, count);
}

QString contentLanguage(AppLanguage chosen, const QStringList &preferredLanguages) {
    // An identifier for the chosen language settles the answer; the system's list counts only when
    // there is none.
    if (const auto identifier = localeIdentifier(chosen)) return *identifier;
    static const QStringList kCodes = {QStringLiteral("zh-Hans"), QStringLiteral("zh-Hant"), QStringLiteral("ja"),
                                       QStringLiteral("fr"),      QStringLiteral("es"),      QStringLiteral("ko"),
                                       QStringLiteral("de")};
    for (const QString &tag : preferredLanguages) {
        for (const QString &code : kCodes) {
            // A prefix is enough, so a region does not matter: "de-AT" gives "de".
            if (tag.startsWith(code)) return code;
        }
        if (tag.startsWith(QLatin1String("zh"))) {
            // Reached by Chinese tags that do not begin with either script code. "zh-TW" and
            // "zh-HK" count as traditional, and the rest, such as "zh-CN", as simplified.
            const bool traditional = tag.contains(QLatin1String("Hant")) || tag.contains(QLatin1String("TW")) ||
                                     tag.contains(QLatin1String("HK"));
            return traditional ? QStringLiteral("zh-Hant") : QStringLiteral("zh-Hans");
        }
    }
    return QStringLiteral("en");
}

QList<ContinueItem> continueItems(const QList<PuzzleInProgress> &inProgress, const QList<PuzzlePicture> &pictures) {
    QHash<QString, qsizetype> firstWithId;
    // Walking backwards lets a lower index overwrite a higher one, so the first of several
    // pictures with one id wins: for ids a, b, a the entry for a ends as 0.
    for (qsizetype i = pictures.size() - 1; i >= 0; --i) firstWithId.insert(pictures[i].id, i);
    QList<ContinueItem> items;
    for (const PuzzleInProgress &saved : inProgress) {
        const auto found = firstWithId.constFind(saved.key.picture);
        if (found == firstWithId.cend()) continue;
        // Two saved piece counts of one picture give two items, each with its own key and
        // snapshot.
        items.append({pictures[*found], saved.key, saved.snapshot});
    }
    return items;
}

double placedShare(const SessionSnapshot &snapshot) {
    const auto placed = static_cast<double>(snapshot.placed.size());
    // The pieces not yet placed are those in the tray: 12 placed and 36 in the tray make 12 / 48 =
    // 0.25.
    const auto total = placed + static_cast<double>(snapshot.tray.size());
    return total > 0 ? placed / total : 0.0;
}

// Cutting instead of rounding keeps an almost finished puzzle below 100: 47 of 48 is 97.9 and
// reads 97.
int placedPercent(const SessionSnapshot &snapshot) { return static_cast<int>(std::floor(placedShare(snapshot) * 100)); }

int listedFavourites(const QList<PuzzlePicture> &pictures, const QSet<QString> &favourites) {
    // A set of ids, so a picture listed twice counts once.
    QSet<QString> counted;
    for (const PuzzlePicture &picture : pictures)
        if (favourites.contains(picture.id)) counted.insert(picture.id);
    return static_cast<int>(counted.size());
}

QString dailyDateText(const QDate &date, AppLanguage chosen) {
    const AppLanguage shown = shownLanguage(chosen);
    const QLocale locale = localeFor(chosen == AppLanguage::system ? shown : chosen);
    // Qt formats dates from patterns, not from a list of wanted fields: one pattern per language.
    QString pattern;
    switch (shown) {
    case AppLanguage::fr: pattern = QStringLiteral("dddd d MMMM"); break;
    case AppLanguage::de: pattern = QStringLiteral("dddd, d. MMM"); break;
    case AppLanguage::es: pattern = QStringLiteral("dddd, d 'de' MMMM"); break;
    case AppLanguage::ja:
    case AppLanguage::zhHans:
    case AppLanguage::zhHant: pattern = QStringLiteral("M月d日 dddd"); break;
    case AppLanguage::ko: pattern = QStringLiteral("M월 d일 dddd"); break;
    case AppLanguage::en:
    case AppLanguage::system: pattern = QStringLiteral("dddd, MMM d"); break;
    }
    // A heading: it starts with a capital where the language writes its day names in lower case.
    QString text = locale.toString(date, pattern);
    if (!text.isEmpty()) text.replace(0, 1, locale.toUpper(text.left(1)));
    return text;
}

QString capitalised(const QString &text) {
    // Everything is lowered first, so capitals inside a word do not survive: "BLUE" becomes
    // "Blue".
    QString out = text.toLower();
    bool wordStart = true;
    for (QChar &c : out) {
        if (c.isLetterOrNumber()) {
            if (wordStart) c = c.toUpper();
            wordStart = false;
        } else {
            // Any character that is neither letter nor digit starts a new word, so "blue-green"
            // becomes "Blue-Green". A digit uses up the word start, so "3d" stays "3d".
            wordStart = true;
        }
    }
    return out;
}

QString FilterMenuModel::chipText() const {
    const QString shownName = localized(name);
    // Only the name is localised here, since menu() has already localised the label.
    return chosenLabel ? shownName + QStringLiteral(": ") + *chosenLabel : shownName;
}

namespace {

using Kind = FilterMenuModel::Kind;
using Choice = FilterMenuModel::Choice;

// The held value as the string a Choice carries: a level becomes its raw name and a collection its
// id, so menu() can compare every kind alike.
std::optional<QString> facetValue(const PictureFilter &filter, Kind kind) {
    switch (kind) {
    case Kind::category: return filter.category;
    case Kind::style: return filter.style;
    case Kind::mood: return filter.mood;
    case Kind::color: return filter.color;
    case Kind::shape: return filter.orientation;
    case Kind::level: return filter.level ? std::optional(toRaw(*filter.level)) : std::nullopt;
    case Kind::collection: return filter.collection ? std::optional(filter.collection->id) : std::nullopt;
    }
    return std::nullopt;
}

// Only the label is capitalised and localised. The value stays as the pictures have it, so
// choosing "Landscape" writes "landscape" into the filter.
QList<Choice> facetChoices(const QList<PuzzlePicture> &pictures, FacetKind facet, bool capitalise) {
    QList<Choice> choices;
    for (const QString &value : facetOptions(pictures, facet))
        choices.append({localized(capitalise ? capitalised(value) : value), value});
    return choices;
}

FilterMenuModel menu(Kind kind, const char *name, QList<Choice> choices, const PictureFilter &filter) {
    FilterMenuModel model{kind, name, std::move(choices), facetValue(filter, kind), std::nullopt};
    if (!model.selected) return model;
    // A held value that is not among the choices leaves chosenLabel empty, except for a
    // collection. The chip then shows the bare menu name although selected is still set.
    const auto found = std::find_if(model.choices.cbegin(), model.choices.cend(),
                                    [&](const Choice &c) { return c.value == *model.selected; });
    if (found != model.choices.cend()) {
        model.chosenLabel = found->label;
    } else if (kind == Kind::collection && filter.collection) {
        // A collection no longer offered still names itself on its chip.
        model.chosenLabel = localized(filter.collection->title);
    }
    return model;
}

} // namespace

QList<FilterMenuModel> filterMenus(const PictureFilter &filter, const QList<PuzzlePicture> &pictures,
                                   const QList<PuzzleCategory> &collections) {
    QList<Choice> levels;
    // Levels come from a fixed list, not from the pictures, so they are offered even when no
    // picture has them.
    for (const PictureLevel level : kAllPictureLevels) levels.append({localized(toRaw(level), "level"), toRaw(level)});
    QList<Choice> collectionEntries;
    for (const PuzzleCategory &category : collections) collectionEntries.append({localized(category.title), category.id});
    // QT_TRANSLATE_NOOP yields the English literal unchanged, so the name pointers stay valid for
    // the whole run and chipText does the localising.
    return {
        menu(Kind::category, QT_TRANSLATE_NOOP("Morrowick", "Category"), facetChoices(pictures, FacetKind::category, false),
             filter),
        menu(Kind::style, QT_TRANSLATE_NOOP("Morrowick", "Style"), facetChoices(pictures, FacetKind::style, false), filter),
        menu(Kind::mood, QT_TRANSLATE_NOOP("Morrowick", "Mood"), facetChoices(pictures, FacetKind::mood, false), filter),
        menu(Kind::color, QT_TRANSLATE_NOOP("Morrowick", "Colour"), facetChoices(pictures, FacetKind::color, true), filter),
        menu(Kind::shape, QT_TRANSLATE_NOOP("Morrowick", "Shape"), facetChoices(pictures, FacetKind::orientation, true),
             filter),
        menu(Kind::level, QT_TRANSLATE_NOOP("Morrowick", "Level"), levels, filter),
        menu(Kind::collection, QT_TRANSLATE_NOOP("Morrowick", "Collection"), collectionEntries, filter),
    };
}

// The filter is taken by value, so the caller's own stays as it was until it stores the result.
PictureFilter withMenuValue(PictureFilter filter, Kind kind, const std::optional<QString> &value,
                            const QList<PuzzleCategory> &collections) {
    switch (kind) {
    case Kind::category: filter.category = value; break;
    case Kind::style: filter.style = value; break;
    case Kind::mood: filter.mood = value; break;
    case Kind::color: filter.color = value; break;
    case Kind::shape: filter.orientation = value; break;
    case Kind::level: filter.level = value ? pictureLevelFromRaw(*value) : std::nullopt; break;
    case Kind::collection: {
        // Cleared first, so both "All" and an unknown id end with no collection.
        filter.collection.reset();
        if (!value) break;
        const auto found = std::find_if(collections.cbegin(), collections.cend(),
                                        [&](const PuzzleCategory &c) { return c.id == *value; });
        // The whole category is kept, title included, which lets menu() name it even after it is
        // no longer offered.
        if (found != collections.cend()) filter.collection = *found;
        break;
    }
    }
    return filter;
}

} // namespace morrowick
