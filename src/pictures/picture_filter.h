#pragma once

#include "pictures/picture_records.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace morrowick {

// The gallery's level menu. The raw values are the menu's labels.
enum class PictureLevel { easy, medium, hard };

[[nodiscard]] QString toRaw(PictureLevel level);
[[nodiscard]] std::optional<PictureLevel> pictureLevelFromRaw(const QString &raw);
// Easy is difficulty 1 and 2, medium 3, hard 4 and 5; 0 (unknown) is no level.
[[nodiscard]] bool levelIncludes(PictureLevel level, int difficulty);
inline constexpr std::array<PictureLevel, 3> kAllPictureLevels = {PictureLevel::easy, PictureLevel::medium,
                                                                 PictureLevel::hard};

// What the gallery's search field and facet menus narrow the picture grid to. Every set field must
// match; the default value is the empty filter.
struct PictureFilter {
    QString text; // as typed
    std::optional<PuzzleCategory> collection;
    std::optional<QString> category;
    std::optional<QString> style;
    std::optional<QString> mood;
    std::optional<QString> color;
    std::optional<QString> orientation;
    std::optional<PictureLevel> level;

    bool operator==(const PictureFilter &) const = default;

    // Whether anything is restricted. Text that is only spaces and tabs restricts nothing.
    [[nodiscard]] bool isActive() const;
    // The pictures that pass, in the given order; the list unchanged when nothing is restricted.
    [[nodiscard]] QList<PuzzlePicture> apply(const QList<PuzzlePicture> &pictures) const;
    // Facets first, then every search word must occur in the picture's title, category title, facet
    // texts, feed credit or tags. Ids, colours and orientation are not searched.
    [[nodiscard]] bool matches(const PuzzlePicture &picture) const;

    // The search words of a text: lower-cased, split at spaces and commas only.
    [[nodiscard]] static QStringList searchTokens(const QString &text);
};

enum class FacetKind { category, style, mood, color, orientation };

// The values offered in one facet menu: every non-empty value over the pictures, the most frequent
// first (each colour entry counts), ties in code point order.
[[nodiscard]] QStringList facetOptions(const QList<PuzzlePicture> &pictures, FacetKind facet);

} // namespace morrowick
