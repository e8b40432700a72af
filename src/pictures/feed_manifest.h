#pragma once

#include "pictures/picture_records.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <variant>

namespace morrowick {

// One dated shelf of the feed.
struct FeedTheme {
    struct Window {
        QString start; // "2025-03-01" or "12-24"
        QString end;
        bool operator==(const Window &) const = default;
    };

    QString id;
    QString title;
    std::optional<QString> blurb;
    std::optional<QMap<QString, QString>> titles; // language code to title
    std::optional<QMap<QString, QString>> blurbs;
    std::optional<QList<Window>> windows;
    QStringList pictures; // item ids, no prefix

    bool operator==(const FeedTheme &) const = default;
};

// The picture feed's manifest, format 1.
struct FeedManifest {
    struct Collection {
        QString id;
        QString title;
        bool operator==(const Collection &) const = default;
    };

    struct Item {
        QString id;
        QString title;
        std::optional<QString> collection;
        std::optional<qint64> width;
        std::optional<qint64> height;
        std::optional<qint64> bytes;
        std::optional<QString> credit;
        std::optional<QString> license;
        std::optional<QString> source;
        std::optional<QString> added;
        std::optional<bool> daily;
        std::optional<QString> category;
        std::optional<QString> style;
        std::optional<QString> mood;
        std::optional<QStringList> tags;
        std::optional<QStringList> colors;
        std::optional<QString> orientation;
        std::optional<qint64> difficulty;
        std::optional<QString> full;
        std::optional<QString> thumb;
        bool operator==(const Item &) const = default;
    };

    // Why a manifest was refused: not one (the decoder's words), or one of a newer format.
    struct DecodeFailure {
        QString reason;
        std::optional<FeedError> error; // newerFormat
    };

    qint64 version = 1;
    std::optional<QString> updated;
    std::optional<QList<Collection>> collections;
    std::optional<QList<FeedTheme>> themes;
    QList<Item> pictures;
    std::optional<QMap<QString, QString>> daily; // day key to item id

    bool operator==(const FeedManifest &) const = default;

    // The manifest in these bytes; any missing required key, wrong type or non-JSON fails it whole.
    [[nodiscard]] static std::variant<FeedManifest, DecodeFailure> decode(const QByteArray &data);

    // The playable pictures, newest first, from items that pass the id rule and whose addresses
    // resolve (against feedBase, the folder of the manifest) to an address the game may fetch.
    [[nodiscard]] static QList<PuzzlePicture> feedPictures(const FeedManifest &manifest, const QUrl &feedBase);
    [[nodiscard]] static QList<PuzzleCategory> feedCategories(const FeedManifest &manifest);

    // 1 to 80 characters, each an ASCII letter or digit, '-' or '_'.
    [[nodiscard]] static bool isValidItemId(const QString &id);
    // A picture address of the manifest made absolute, or none when it cannot be read or points
    // anywhere but https (or, for a feed served over plain http, the feed's own host).
    [[nodiscard]] static std::optional<QUrl> resolveAddress(const QString &reference, const QUrl &feedBase);
    // The manifest's folder: its address without the last path component.
    [[nodiscard]] static QUrl feedBase(const QUrl &feedUrl);
};

} // namespace morrowick
