#pragma once

#include "platform/network_fetch.h"
#include "pictures/picture_records.h"

#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QObject;

namespace morrowick {

// Why a picture download left no file. Callers only tell failure from success; the detail is for
// the log.
struct DownloadError {
    enum class Case {
        feed,       // the server's answer was refused: see feedError (bad status, not an image)
        badAddress, // the address is not http or https
        network,
        timedOut,
        tooLarge,   // past the size cap
        file,       // the folder or the file could not be written
    };

    Case kind = Case::network;
    FeedError feedError; // meaningful for Case::feed only
    QString detail;

    bool operator==(const DownloadError &) const = default;

    [[nodiscard]] static DownloadError fromFeed(FeedError error) { return {Case::feed, error, {}}; }
};

// The file of a finished download, or why there is none.
struct DownloadResult {
    QString file;                       // absolute path; empty on failure
    std::optional<DownloadError> error; // set on failure

    [[nodiscard]] bool ok() const { return !error; }
};

// Turns a body's growing length into progress reports: at each 32,768-byte boundary the share of
// the declared length is reported when it rose by more than 0.02 since the last report, clamped to
// 1. A body of unknown length (declared <= 0) reports nothing.
class DownloadProgress {
public:
    explicit DownloadProgress(qint64 expected) : m_expected(expected) {}

    // The body now holds length bytes; report is called for every boundary passed since last time.
    void advance(qint64 length, const std::function<void(double)> &report);

private:
    qint64 m_expected;
    qint64 m_length = 0;
    double m_last = 0.0;
};

class PictureDownloads;

// The image files of feed pictures on disk: <root>/full/<item id>.jpg (the picture a puzzle is cut
// from, pruned least recently used first) and <root>/thumb/<item id>.jpg (kept for good). Missing
// files are downloaded from the feed's addresses, checked to be whole images and put in place
// atomically; a file that is no longer a whole image is removed and downloaded again. One download
// runs a file, shared by everyone who asks for it meanwhile, and it stops once none of them waits.
// An instance (and its copies, which share its downloads) may be used from any thread; downloads
// run through the main thread's network manager, and their file work on the global thread pool.
class PictureCache {
public:
    using ProgressCallback = std::function<void(double)>;
    using DoneCallback = std::function<void(DownloadResult)>;

    struct Limits {
        qint64 fullBytes = 100 * 1024 * 1024; // the largest full picture accepted
        qint64 thumbBytes = 8 * 1024 * 1024;  // the largest thumbnail accepted
        qint64 fullFolderBytes = 419430400;   // pruning keeps "full" at or below this (400 MiB)
        int timeoutMs = 30000;                // the longest wait for the next bytes of a download
        int deadlineMs = 180000;              // the longest a whole download may take
    };

    // No root means the default, "feed" in the game's cache folder. Nothing is created here. The
    // downloads go through network, the game's own when none is given.
    explicit PictureCache(std::optional<QString> root = std::nullopt);
    PictureCache(std::optional<QString> root, Limits limits, NetworkFetch *network = nullptr);

    // The one instance the game uses, with the default root, made on first use.
    [[nodiscard]] static PictureCache &shared();

    [[nodiscard]] const QString &root() const { return m_root; }
    [[nodiscard]] const Limits &limits() const { return m_limits; }

    // The cached full picture of the item, or none when it has not been downloaded. A hit first sets
    // the file's modification date to now (that date is the pruning order); a failure to set it is
    // ignored. Never downloads.
    std::optional<QString> cachedFullFile(const RemotePicture &remote) const;
    // The file of any picture as it stands now: a feed picture's cached download (as above), or the
    // picture's own file (PuzzlePicture::imageURL).
    std::optional<QString> imageFile(const PuzzlePicture &picture) const;

    // The full picture: the cached file (no progress, no pruning), or else the file downloaded from
    // remote.fullURL, after which "full" is pruned, sparing the new file. progress, when given, gets
    // the download's fraction on the main thread, the last report being 1.0 once the file is in
    // place. done is called once on the main thread (never inside this call) unless context, when
    // given, is gone by then. A download whose every asker has gone is stopped, and leaves no file.
    void fullFile(const RemotePicture &remote, QObject *context, DoneCallback done,
                  ProgressCallback progress = {}) const;

    // The thumbnail: the existing file as it is, or the file downloaded from remote.thumbURL. done as
    // for fullFile.
    void thumbFile(const RemotePicture &remote, QObject *context, DoneCallback done) const;

    // Deletes the oldest full pictures (by modification date) until the "jpg" files of "full" add up
    // to at most limit bytes, never one whose file name is in keep. Anything not named "*.jpg" is
    // neither counted nor deleted. Errors are ignored. Synchronous; safe on any thread.
    void prune(qint64 limit, const QSet<QString> &keep) const;

    // Fetches source into destination: a status outside 200 to 299, a body past maxBytes, a body
    // shorter than its declared length, a download past the deadline or bytes that are not a whole
    // image leave any file already there untouched; otherwise the body replaces it atomically. With
    // pruneAfterwards, "full" is pruned to its limit afterwards, sparing the new file. A download of
    // the destination already on its way is joined instead of started again. done and progress as
    // for fullFile.
    void download(const QUrl &source, const QString &destination, qint64 maxBytes, bool pruneAfterwards,
                  QObject *context, DoneCallback done, ProgressCallback progress = {}) const;

private:
    // <root>/<folder>/<item id>.jpg, or none for an item id that is not a plain file name (the id
    // comes from the feed, so it must not be able to point outside the folder).
    [[nodiscard]] std::optional<QString> fileIn(const QString &folder, const QString &itemId) const;

    // Whether the cached file at path is a whole image (checked once a run); one that is not is
    // removed.
    [[nodiscard]] bool keepIfWhole(const QString &path) const;

    QString m_root;
    Limits m_limits;
    std::shared_ptr<PictureDownloads> m_downloads;
};

} // namespace morrowick
