#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace morrowick {

// The series, feed collection or own-photo group a picture belongs to. Own photos are ("mine",
// "My Photos"), feed pictures of an unlisted collection ("more", "More"), feed collections
// "feed-" + the collection id.
struct PuzzleCategory {
    QString id;
    QString title;

    bool operator==(const PuzzleCategory &) const = default;
};

// The descriptive facets the gallery filters by. Empty texts, empty lists and difficulty 0 mean
// "not given".
struct PictureFacets {
    QString category;
    QString style;
    QString mood;
    QStringList tags;
    QStringList colors;
    QString orientation; // "landscape", "portrait", "square" or empty
    int difficulty = 0;  // 1 (easiest) to 5 (hardest), 0 unknown

    bool operator==(const PictureFacets &) const = default;

    // The orientation word for a picture of that size: "landscape" above 1.15, "portrait" below 0.87,
    // else "square"; empty when a side is absent, zero or negative.
    [[nodiscard]] static QString orientationLabel(std::optional<qint64> width, std::optional<qint64> height);
};

// The download side of a feed picture, as the manifest gives it.
struct RemotePicture {
    QString id; // the manifest's item id, no prefix; cache files are named after it
    QUrl fullURL;
    QUrl thumbURL;
    std::optional<QString> credit;
    std::optional<QString> license;
    std::optional<QString> source;
    std::optional<qint64> bytes;

    bool operator==(const RemotePicture &) const = default;
};

// One playable picture. Built-in pictures have neither fileURL nor remote; own photos carry their
// copied file, feed pictures their feed entry. Equality is over every field (the next-puzzle rule
// relies on that); identity is id.
struct PuzzlePicture {
    QString id;
    QString title;
    PuzzleCategory category;
    std::optional<QString> fileURL; // absolute path of an own photo's file
    std::optional<RemotePicture> remote;
    QString added; // the feed's date text; empty for built-in pictures and own photos
    PictureFacets facets;

    bool operator==(const PuzzlePicture &) const = default;

    [[nodiscard]] bool isBuiltIn() const { return !fileURL && !remote; }

    // The title as shown: a built-in title's series name in the chosen language followed by its
    // numeral as stored; any other title unchanged.
    [[nodiscard]] QString displayTitle() const;

    // The file of a picture the game holds itself, or none: an own photo's file whether or not it
    // still exists, a built-in picture's data file when the game has it. A feed picture has none
    // here; its download lives in the picture cache (PictureCache::cachedFullFile).
    [[nodiscard]] std::optional<QString> imageURL() const;
};

// The failures of the feed and of picture downloads. Callers only tell failure from success and
// show their own words, so no case carries a message.
struct FeedError {
    enum class Case { newerFormat, badStatus, notAnImage };

    Case kind = Case::notAnImage;
    int number = 0; // the manifest version for newerFormat, the HTTP status for badStatus

    bool operator==(const FeedError &) const = default;

    [[nodiscard]] static FeedError newerFormat(int version) { return {Case::newerFormat, version}; }
    [[nodiscard]] static FeedError badStatus(int status) { return {Case::badStatus, status}; }
    [[nodiscard]] static FeedError notAnImage() { return {Case::notAnImage, 0}; }
};

[[nodiscard]] size_t qHash(const PuzzleCategory &category, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const PictureFacets &facets, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const RemotePicture &remote, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const PuzzlePicture &picture, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const FeedError &error, size_t seed = 0) noexcept;

} // namespace morrowick
