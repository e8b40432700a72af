/*
 * Narrows a picture list and builds the menus that narrow it. apply returns early when isActive
 * finds no restriction and otherwise asks matches about each picture, which compares the set
 * facets and then looks for the words of searchTokens in the text built by searchText. Both sides
 * of that search are lower-cased, so a change to one has to be made to the other. facetOptions
 * works separately, counting values over the list it is given.
 */
#include "pictures/picture_filter.h"

#include "platform/text_order.h"

#include <QHash>

#include <algorithm>

namespace morrowick {

namespace {

// Space separators and the tab; line breaks are kept, as the search field may hold them.
bool isTrimmed(QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; }

// Empty text is blank too, as all_of holds for an empty range.
bool isBlank(const QString &text) { return std::all_of(text.begin(), text.end(), isTrimmed); }

// The parts are joined with spaces, which no search word contains, so a word cannot match across
// the end of one part and the start of the next.
QString searchText(const PuzzlePicture &picture) {
    QStringList parts{picture.title,
                      picture.category.title,
                      picture.facets.category,
                      picture.facets.style,
                      picture.facets.mood,
                      picture.remote ? picture.remote->credit.value_or(QString()) : QString()};
    parts += picture.facets.tags;
    return parts.join(u' ').toLower();
}

} // namespace

QString toRaw(PictureLevel level) {
    switch (level) {
    case PictureLevel::easy: return QStringLiteral("Easy");
    case PictureLevel::medium: return QStringLiteral("Medium");
    case PictureLevel::hard: return QStringLiteral("Hard");
    }
    return {};
}

std::optional<PictureLevel> pictureLevelFromRaw(const QString &raw) {
    for (PictureLevel level : kAllPictureLevels)
        if (toRaw(level) == raw) return level;
    return std::nullopt;
}

bool levelIncludes(PictureLevel level, int difficulty) {
    switch (level) {
    case PictureLevel::easy: return difficulty == 1 || difficulty == 2;
    case PictureLevel::medium: return difficulty == 3;
    case PictureLevel::hard: return difficulty == 4 || difficulty == 5;
    }
    return false;
}

// A lone comma counts as active although it gives no search words, so with no facet set apply
// walks the list and every picture passes.
bool PictureFilter::isActive() const {
    return !isBlank(text) || collection || category || style || mood || color || orientation || level;
}

QList<PuzzlePicture> PictureFilter::apply(const QList<PuzzlePicture> &pictures) const {
    if (!isActive()) return pictures;
    QList<PuzzlePicture> passed;
    for (const PuzzlePicture &picture : pictures)
        if (matches(picture)) passed.append(picture);
    return passed;
}

bool PictureFilter::matches(const PuzzlePicture &picture) const {
    const PictureFacets &facets = picture.facets;
    if (collection && picture.category != *collection) return false;
    if (category && facets.category != *category) return false;
    if (style && facets.style != *style) return false;
    if (mood && facets.mood != *mood) return false;
    if (color && !facets.colors.contains(*color)) return false;
    if (orientation && facets.orientation != *orientation) return false;
    // Difficulty 0 is in no level's range, so a picture without a difficulty fails once a level is
    // set.
    if (level && !levelIncludes(*level, facets.difficulty)) return false;
    const QStringList tokens = searchTokens(text);
    if (tokens.isEmpty()) return true;
    const QString haystack = searchText(picture);
    return std::all_of(tokens.begin(), tokens.end(),
                       [&haystack](const QString &token) { return haystack.contains(token); });
}

// "Red, fox" gives "red" at the comma, nothing at the space since the word is empty by then, and
// "fox" after the loop.
QStringList PictureFilter::searchTokens(const QString &text) {
    QStringList tokens;
    QString token;
    for (QChar c : text.toLower()) {
        if (c == u' ' || c == u',') {
            if (!token.isEmpty()) tokens.append(std::exchange(token, QString()));
        } else {
            token += c;
        }
    }
    if (!token.isEmpty()) tokens.append(token);
    return tokens;
}

QStringList facetOptions(const QList<PuzzlePicture> &pictures, FacetKind facet) {
    QHash<QString, qsizetype> counts;
    const auto count = [&counts](const QString &value) {
        if (!value.isEmpty()) ++counts[value];
    };
    for (const PuzzlePicture &picture : pictures) {
        const PictureFacets &facets = picture.facets;
        switch (facet) {
        case FacetKind::category: count(facets.category); break;
        case FacetKind::style: count(facets.style); break;
        case FacetKind::mood: count(facets.mood); break;
        case FacetKind::color:
            for (const QString &colour : facets.colors) count(colour);
            break;
        case FacetKind::orientation: count(facets.orientation); break;
        }
    }
    // Hash keys come in no fixed order, so the sort decides the whole result: with counts blue 3,
    // red 5, green 3 it gives red, blue, green.
    QStringList values = counts.keys();
    std::sort(values.begin(), values.end(), [&counts](const QString &a, const QString &b) {
        const qsizetype countA = counts.value(a);
        const qsizetype countB = counts.value(b);
        if (countA != countB) return countA > countB;
        return codePointLess(a, b);
    });
    return values;
}

} // namespace morrowick
