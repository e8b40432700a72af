/*
 * Keeps a feed manifest, the picture and category lists derived from it, and the state of the one
 * request that may be under way. The constructor loads the cached manifest from disk; later a
 * refresh fetches a newer one, and its answer goes through finish(), which ends in succeed() or
 * fail(). A cancel, an owner's destruction or a newer refresh number makes a late answer count for
 * nothing. Shelves and the picture of the day are worked out on demand from the manifest joined
 * with the playable pictures, whose ids carry an "r-" prefix that manifest ids lack.
 */
#include "pictures/feed_store.h"
#include "pictures/picture_keys.h"
#include "platform/shared_instance.h"

#include "pictures/day_key.h"
#include "platform/atomic_file.h"
#include "platform/network_fetch.h"
#include "platform/build_config.h"
#include "platform/folders.h"
#include "platform/log.h"
#include "platform/scheduler.h"
#include "platform/text_order.h"
#include "platform/user_defaults.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace morrowick {

namespace {
// The request is aborted after this long in all, and after a sixth of it without any data.
constexpr int kRequestTimeoutMs = 60000;
constexpr int kIdleTimeoutMs = 10000;
} // namespace

FeedStore::FeedStore(UserDefaults &defaults, const QString &folder, const QUrl &feedUrl, Clock &clock, QObject *parent)
    : QObject(parent), m_defaults(defaults), m_clock(clock), m_feedUrl(feedUrl),
      m_cacheFile(QDir(folder).filePath(QStringLiteral("feed.json"))) {
    QDir().mkpath(folder);
    QFile file(m_cacheFile);
    if (file.open(QIODevice::ReadOnly)) {
        // A cache that does not decode is ignored and the store starts empty. Loading it leaves
        // m_lastFetch unset, so the first unforced refresh is not held back by the six-hour rule.
        const auto decoded = FeedManifest::decode(file.readAll());
        if (const auto *manifest = std::get_if<FeedManifest>(&decoded)) apply(*manifest);
    }
}

FeedStore::~FeedStore() = default;

FeedStore &FeedStore::shared() {
    return SharedInstance<FeedStore>::get("FeedStore",
        [] { return new FeedStore(UserDefaults::shared(), Folders::support(), BuildConfig::feedUrl(), Clock::system()); });
}

QString FeedStore::entityTagKey() const {
    // The feed address is part of the key, so a tag received from one feed is not sent to another.
    return PictureKeys::feedEntityTagPrefix + m_feedUrl.toString(QUrl::FullyEncoded);
}

// All three members are replaced before the first signal, so a slot reading the store sees
// pictures, categories and manifest that belong together.
void FeedStore::apply(const FeedManifest &manifest) {
    m_manifest = manifest;
    m_pictures = FeedManifest::feedPictures(manifest, FeedManifest::feedBase(m_feedUrl));
    m_categories = FeedManifest::feedCategories(manifest);
    emit picturesChanged();
    emit categoriesChanged();
}

void FeedStore::setStatus(const FeedStatus &status) {
    // The date takes part in the comparison, so a second success at a later time still emits,
    // while a repeated failure would not.
    if (m_status == status) return;
    m_status = status;
    emit statusChanged();
}

void FeedStore::refresh(bool force, QObject *owner) {
    const QDateTime now = m_clock.now();
    // A clock set back makes the difference negative, which counts as too soon.
    if (!force && m_lastFetch && m_lastFetch->msecsTo(now) < refreshInterval * 1000) return;
    // A failure 20 seconds ago gives 20000 < 60000 and returns; force skips both waits, but not
    // the check for a refresh already loading.
    if (!force && m_lastFailure && m_lastFailure->msecsTo(now) < retryInterval * 1000) return;
    if (m_status.kind == FeedStatus::Case::loading) return;
    setStatus(FeedStatus::loading());

    FetchOptions options;
    options.maxBytes = maximumManifestBytes;
    options.timeoutMs = kIdleTimeoutMs;
    // The tag is sent only while a manifest is held: a 304 answer brings no body, so without one
    // there would be nothing to show.
    if (m_manifest) {
        if (const auto tag = m_defaults.text(entityTagKey())) options.headers.append({"If-None-Match", tag->toUtf8()});
    }
    options.deadlineMs = kRequestTimeoutMs;
    const quint64 number = ++m_refresh;
    // The request's own context: dropping it aborts the transfer.
    m_request = std::make_unique<QObject>();
    NetworkFetch::shared().get(m_feedUrl, options, m_request.get(), [this, number](FetchResult result) {
        if (number == m_refresh) finish(result);
    });
    m_owner = owner;
    if (owner) m_ownerWatch = connect(owner, &QObject::destroyed, this, [this] { cancel(); });
}

void FeedStore::cancelFor(const QObject *owner) {
    // An owner can end only the refresh it asked for; one started since by someone else goes on.
    if (owner && owner == m_owner) cancel();
}

void FeedStore::releaseOwner() {
    // Without this the old owner's later destruction would cancel whatever refresh was then
    // loading, even another owner's.
    disconnect(m_ownerWatch);
    m_owner = nullptr;
}

void FeedStore::cancel() {
    if (m_status.kind != FeedStatus::Case::loading) return;
    // Moving the number on makes the check in refresh() drop an answer that still arrives.
    ++m_refresh;
    m_request.reset();
    // Cancelled: neither a success nor a failure.
    setStatus(FeedStatus::idle());
    releaseOwner();
    emit refreshFinished();
}

void FeedStore::finish(const FetchResult &result) {
    if (!result.ok()) {
        // No HTTP answer: no connection, a time-out, a refused address, a body past the limit.
        qCInfo(lcMorrowick) << "The picture feed could not be read:" << result.error->detail;
        fail();
        return;
    }
    const FetchResponse &response = result.response;
    // 304 means the held manifest is current. A 404 is also taken as a success: what is held
    // stays, and the next unforced refresh waits the full interval.
    if (response.status == 304 || response.status == 404) {
        succeed();
        return;
    }
    if (response.status < 200 || response.status > 299) {
        fail();
        return;
    }
    // Decoded before anything is stored, so a bad body leaves the cache file, the tag and the
    // shown pictures as they were.
    const auto decoded = FeedManifest::decode(response.body);
    const auto *manifest = std::get_if<FeedManifest>(&decoded);
    if (!manifest) {
        fail();
        return;
    }
    if (!writeFileAtomically(m_cacheFile, response.body))
        qCWarning(lcMorrowick) << "Could not keep the feed's manifest in" << m_cacheFile;
    const QByteArray tag = response.header("ETag");
    if (!tag.isEmpty()) m_defaults.setText(entityTagKey(), QString::fromUtf8(tag));
    apply(*manifest);
    succeed();
}

void FeedStore::succeed() {
    const QDateTime now = m_clock.now();
    m_lastFetch = now;
    m_lastFailure.reset();
    releaseOwner();
    setStatus(FeedStatus::ready(now));
    emit refreshFinished();
}

void FeedStore::fail() {
    m_lastFailure = m_clock.now();
    releaseOwner();
    setStatus(FeedStatus::failed());
    emit refreshFinished();
}

// Both ends are inclusive. Zero-padded keys sort as text in calendar order. For 12-24 to 01-06 the
// start sorts after the end, so either side suffices: 2025-12-30 is open, 2025-02-01 is not.
bool FeedStore::isWindowOpen(const FeedTheme::Window &window, const QString &dayKey) {
    if (window.start.size() == 10 || window.end.size() == 10)
        return compareNormalizedTexts(window.start, dayKey) <= 0 && compareNormalizedTexts(dayKey, window.end) <= 0;
    if (dayKey.size() == 10 && window.start.size() == 5 && window.end.size() == 5) {
        const QString monthDay = dayKey.right(5);
        if (compareNormalizedTexts(window.start, window.end) > 0) // across the new year
            return compareNormalizedTexts(monthDay, window.start) >= 0 || compareNormalizedTexts(monthDay, window.end) <= 0;
        return compareNormalizedTexts(monthDay, window.start) >= 0 && compareNormalizedTexts(monthDay, window.end) <= 0;
    }
    return false;
}

QList<FeedStore::Shelf> FeedStore::activeShelves(const QDate &date, const QString &language) const {
    if (!m_manifest) return {};
    QHash<QString, const PuzzlePicture *> byId;
    // The pointers stay valid because m_pictures does not change during this call; of duplicate
    // ids the first wins.
    for (const PuzzlePicture &picture : m_pictures)
        if (!byId.contains(picture.id)) byId.insert(picture.id, &picture);
    const QString day = dayKey(date);

    QList<const FeedTheme *> dated;
    QList<const FeedTheme *> evergreen;
    static const QList<FeedTheme> noThemes;
    // Pointers into the manifest's own list: a copy here would leave them dangling.
    const QList<FeedTheme> &themes = m_manifest->themes ? *m_manifest->themes : noThemes;
    for (const FeedTheme &theme : themes) {
        if (theme.pictures.isEmpty()) continue;
        const QList<FeedTheme::Window> windows = theme.windows.value_or(QList<FeedTheme::Window>());
        if (windows.isEmpty()) {
            evergreen.append(&theme);
            continue;
        }
        if (std::any_of(windows.begin(), windows.end(), [&](const FeedTheme::Window &w) { return isWindowOpen(w, day); }))
            dated.append(&theme);
    }
    QList<const FeedTheme *> ordered = dated + evergreen;
    // The first four are chosen before thin themes fall out: a thin one leaves its place empty.
    ordered = ordered.mid(0, 4);

    QList<Shelf> shelves;
    for (const FeedTheme *theme : ordered) {
        Shelf shelf;
        for (const QString &entry : theme->pictures)
            if (const PuzzlePicture *picture = byId.value(QStringLiteral("r-") + entry)) shelf.pictures.append(*picture);
        // Counted after unknown or unplayable ids have dropped out, so a theme listing five
        // pictures may still be left out.
        if (shelf.pictures.size() < 2) continue;
        shelf.id = theme->id;
        const auto titles = theme->titles.value_or(QMap<QString, QString>());
        shelf.title = titles.contains(language) ? titles.value(language) : theme->title;
        const auto blurbs = theme->blurbs.value_or(QMap<QString, QString>());
        shelf.blurb = blurbs.contains(language) ? std::optional<QString>(blurbs.value(language)) : theme->blurb;
        shelves.append(std::move(shelf));
    }
    return shelves;
}

std::optional<PuzzlePicture> FeedStore::pictureOfDay(const QDate &date) const {
    if (!m_manifest || m_pictures.isEmpty()) return std::nullopt;
    const qint64 ordinal = dayOrdinal(date);
    const QString day = dayKey(date);
    // The day's own entry wins, but if its picture is not among the playable ones the choice falls
    // through to the rotation below.
    if (m_manifest->daily && m_manifest->daily->contains(day)) {
        const QString id = QStringLiteral("r-") + m_manifest->daily->value(day);
        for (const PuzzlePicture &picture : m_pictures)
            if (picture.id == id) return picture;
    }
    QSet<QString> marked;
    for (const FeedManifest::Item &item : m_manifest->pictures)
        if (item.daily.value_or(false)) marked.insert(QStringLiteral("r-") + item.id);
    // With no item marked daily, every picture takes part; with marks but none of them playable,
    // the pool is empty and the day has no picture.
    QList<PuzzlePicture> pool;
    for (const PuzzlePicture &picture : m_pictures)
        if (marked.isEmpty() || marked.contains(picture.id)) pool.append(picture);
    if (pool.isEmpty()) return std::nullopt;
    // Sorting by id makes the choice independent of the order of m_pictures. The pool's size still
    // matters: adding a picture can change the pick for a given day.
    std::stable_sort(pool.begin(), pool.end(),
                     [](const PuzzlePicture &a, const PuzzlePicture &b) { return compareNormalizedTexts(a.id, b.id) < 0; });
    const qint64 n = pool.size();
    // The double remainder keeps the index in 0 to n - 1 for negative ordinals too: with n = 7,
    // 730486 gives 1 and -1 gives 6.
    return pool.at(qsizetype(((ordinal % n) + n) % n));
}

} // namespace morrowick
