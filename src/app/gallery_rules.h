#pragma once

#include "texts/app_language.h"
#include "pictures/picture_filter.h"
#include "pictures/picture_records.h"
#include "progress/progress_records.h"
#include "progress/puzzle_key.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The gallery's rules, apart from its widgets: what the grid ends with, which collections the
// Collection menu offers, which badge a tile wears, what the filter bar's menus list and say, and the
// language feed shelves are shown in.

namespace morrowick {

// The own photos' category, compared by id and title alike.
[[nodiscard]] bool isOwnPhotosCategory(const PuzzleCategory &category);
[[nodiscard]] PuzzleCategory moreCategory();

// The grid ends with "Add your photo" while nothing is filtered, or while the collection filter is the
// own photos whatever else is set.
[[nodiscard]] bool showsAddPhotoTile(const PictureFilter &filter);

// The Collection menu's entries: the feed's collections in its order, then "More" when a feed picture
// is in exactly that category, then "My Photos" when the player has photos.
[[nodiscard]] QList<PuzzleCategory> collectionChoices(const QList<PuzzleCategory> &feedCategories,
                                                      const QList<PuzzlePicture> &feedPictures, bool hasPhotos);

// The badge in a tile's top trailing corner.
enum class TileBadge { none, stars, inProgress };

struct TileMarks {
    std::optional<int> best; // the best stars over the eight piece counts
    bool inProgress = false; // a saved unfinished puzzle at any count
    bool favourite = false;

    bool operator==(const TileMarks &) const = default;
};

[[nodiscard]] TileMarks tileMarks(const QString &pictureId, const CompletionMap &completions,
                                  const SnapshotMap &snapshots, const QSet<QString> &favourites);
[[nodiscard]] TileBadge tileBadge(const TileMarks &marks, bool relax);

// "1 picture", or "%lld pictures" for every other number (0 too), in the chosen language.
[[nodiscard]] QString pictureCountText(qsizetype count);

// The language feed shelves show their titles and blurbs in: the language chosen inside the game,
// else the first of the system's preferred languages that the game speaks, else English.
[[nodiscard]] QString contentLanguage(AppLanguage chosen, const QStringList &preferredLanguages);

// One of the filter bar's seven menus as it is drawn now.
struct FilterMenuModel {
    struct Choice {
        QString label; // shown as it is
        QString value; // written into the filter
        bool operator==(const Choice &) const = default;
    };
    enum class Kind { category, style, mood, color, shape, level, collection };

    Kind kind = Kind::category;
    const char *name = "";                // the English menu name, a key of the text tables
    QList<Choice> choices;
    std::optional<QString> selected;      // the value the filter holds for this menu
    std::optional<QString> chosenLabel;   // what the chip names, when something is chosen

    [[nodiscard]] bool isEnabled() const { return !choices.isEmpty(); }
    // The chip's text: the localised name, and ": " and the chosen label when there is one.
    [[nodiscard]] QString chipText() const;
};

// The seven menus in their order, their choices taken from all pictures (never from those that pass
// the filter), labelled in the chosen language.
[[nodiscard]] QList<FilterMenuModel> filterMenus(const PictureFilter &filter, const QList<PuzzlePicture> &pictures,
                                                 const QList<PuzzleCategory> &collections);

// The filter with one menu set to a value (none: "All"). The collection is looked up in the entries
// offered at that moment; a value none of them has clears it.
[[nodiscard]] PictureFilter withMenuValue(PictureFilter filter, FilterMenuModel::Kind kind,
                                          const std::optional<QString> &value,
                                          const QList<PuzzleCategory> &collections);

// A saved unfinished puzzle the Continue row offers, its picture found in the gallery's lists.
struct ContinueItem {
    PuzzlePicture picture;
    PuzzleKey key;
    SessionSnapshot snapshot;
    bool operator==(const ContinueItem &) const = default;
};

// The saved puzzles in the order given (the furthest advanced first) whose picture is listed; the
// others stay stored but are not offered.
[[nodiscard]] QList<ContinueItem> continueItems(const QList<PuzzleInProgress> &inProgress,
                                                const QList<PuzzlePicture> &pictures);
// The share of a saved puzzle's pieces placed, 0 for an empty one; and as a whole percent, cut.
[[nodiscard]] double placedShare(const SessionSnapshot &snapshot);
[[nodiscard]] int placedPercent(const SessionSnapshot &snapshot);
// How many of the listed pictures are favourites; a mark whose picture left the lists is not counted.
[[nodiscard]] int listedFavourites(const QList<PuzzlePicture> &pictures, const QSet<QString> &favourites);
// The daily card's date: the full weekday, the short month and the day, in the language shown.
[[nodiscard]] QString dailyDateText(const QDate &date, AppLanguage chosen);

// The platform's capitalised form: each word's first letter upper case, the others lower case.
[[nodiscard]] QString capitalised(const QString &text);

} // namespace morrowick
