#pragma once

#include "pictures/feed_manifest.h"
#include "pictures/picture_records.h"

#include <QDateTime>
#include <QObject>
#include <QUrl>

#include <memory>
#include <optional>


namespace morrowick {

class Clock;
class UserDefaults;
struct FetchResult;

// Where the last refresh of the feed stands.
struct FeedStatus {
    enum class Case { ready, idle, loading, failed };
    Case kind = Case::idle;
    QDateTime date; // of the success, for ready

    bool operator==(const FeedStatus &) const = default;
    [[nodiscard]] static FeedStatus ready(const QDateTime &when) { return {Case::ready, when}; }
    [[nodiscard]] static FeedStatus idle() { return {Case::idle, {}}; }
    [[nodiscard]] static FeedStatus loading() { return {Case::loading, {}}; }
    [[nodiscard]] static FeedStatus failed() { return {Case::failed, {}}; }
};

// The one place that knows the picture feed: the applied manifest, its pictures and categories, and
// a conditional refresh at most every six hours (not within a minute of a failure unless forced).
// The last good manifest is kept on disk as received, so feed pictures are there at once at start.
// Lives on the main thread.
class FeedStore : public QObject {
    Q_OBJECT
public:
    // One shelf of the home screen.
    struct Shelf {
        QString id;
        QString title;
        std::optional<QString> blurb;
        QList<PuzzlePicture> pictures; // at least two

        bool operator==(const Shelf &) const = default;
    };

    static constexpr qint64 refreshInterval = 21600; // seconds
    static constexpr qint64 retryInterval = 60;
    // A manifest larger than this is refused.
    static constexpr qint64 maximumManifestBytes = 8 * 1024 * 1024;

    // folder holds "feed.json"; it is made when missing.
    FeedStore(UserDefaults &defaults, const QString &folder, const QUrl &feedUrl, Clock &clock,
              QObject *parent = nullptr);
    ~FeedStore() override;

    [[nodiscard]] static FeedStore &shared();

    [[nodiscard]] const QList<PuzzlePicture> &pictures() const { return m_pictures; }
    [[nodiscard]] const QList<PuzzleCategory> &categories() const { return m_categories; }
    [[nodiscard]] FeedStatus status() const { return m_status; }
    [[nodiscard]] const std::optional<FeedManifest> &manifest() const { return m_manifest; }
    [[nodiscard]] QUrl feedUrl() const { return m_feedUrl; }
    [[nodiscard]] QString cacheFile() const { return m_cacheFile; }
    [[nodiscard]] QString entityTagKey() const;
    [[nodiscard]] std::optional<QDateTime> lastFetch() const { return m_lastFetch; }
    [[nodiscard]] std::optional<QDateTime> lastFailure() const { return m_lastFailure; }

    // Brings the feed up to date when the skip rules allow; the outcome shows in the published
    // state. When owner is given and goes away before the answer, the refresh ends as cancelled.
    void refresh(bool force, QObject *owner = nullptr);
    // Ends a refresh in flight as cancelled (status idle).
    void cancel();
    // Cancels the refresh that owner asked for, if it still runs; an owner calls it as it goes.
    void cancelFor(const QObject *owner);

    // At most four shelves open on that day, dated themes first; titles in exactly that language
    // when the theme has one, else the plain title.
    [[nodiscard]] QList<Shelf> activeShelves(const QDate &date, const QString &language) const;
    // The feed's picture of that day, or none.
    [[nodiscard]] std::optional<PuzzlePicture> pictureOfDay(const QDate &date) const;

    // Whether a theme window is open on the day key (ten characters, year-month-day).
    [[nodiscard]] static bool isWindowOpen(const FeedTheme::Window &window, const QString &dayKey);

signals:
    void picturesChanged();
    void categoriesChanged();
    void statusChanged();
    // After every refresh that went out, however it ended.
    void refreshFinished();

private:
    // The refresh in flight has no owner any more (it ended, or was cancelled).
    void releaseOwner();
    void apply(const FeedManifest &manifest);
    void setStatus(const FeedStatus &status);
    void finish(const FetchResult &result);
    void succeed();
    void fail();

    UserDefaults &m_defaults;
    Clock &m_clock;
    QUrl m_feedUrl;
    QString m_cacheFile;
    QList<PuzzlePicture> m_pictures;
    QList<PuzzleCategory> m_categories;
    FeedStatus m_status;
    std::optional<FeedManifest> m_manifest;
    std::optional<QDateTime> m_lastFetch;
    std::optional<QDateTime> m_lastFailure;
    // Each refresh has its own number; an answer for any other number (cancelled, timed out) is dropped.
    quint64 m_refresh = 0;
    std::unique_ptr<QObject> m_request; // the context of the request on its way
    QMetaObject::Connection m_ownerWatch;
    const QObject *m_owner = nullptr;
};

} // namespace morrowick
