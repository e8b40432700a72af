#pragma once

#include "pictures/picture_records.h"

#include <QString>

#include <optional>

namespace morrowick {

// The image files of feed pictures on disk: <root>/full/<item id>.jpg (the picture a puzzle is cut
// from, pruned least recently used first) and <root>/thumb/<item id>.jpg. The only state is the root,
// so one instance may be used from any thread.
class PictureCache {
public:
    // No root means the default, "feed" in the game's cache folder. Nothing is created here.
    explicit PictureCache(std::optional<QString> root = std::nullopt);

    // The one instance the game uses, with the default root, made on first use.
    [[nodiscard]] static PictureCache &shared();

    [[nodiscard]] const QString &root() const { return m_root; }

    // The cached full picture of the item, or none when it has not been downloaded. A hit first sets
    // the file's modification date to now (that date is the pruning order); a failure to set it is
    // ignored. Never downloads.
    std::optional<QString> cachedFullFile(const RemotePicture &remote) const;

private:
    // <root>/<folder>/<item id>.jpg, or none for an item id that is not a plain file name (the id
    // comes from the feed, so it must not be able to point outside the folder).
    [[nodiscard]] std::optional<QString> fileIn(const QString &folder, const QString &itemId) const;

    QString m_root;
};

} // namespace morrowick
