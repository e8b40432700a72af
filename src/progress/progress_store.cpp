/*
 * Holds the player's progress in memory and writes it through to the user defaults, one JSON value
 * per key. The constructor loads everything; after that each change updates the member, emits its
 * signal, writes the whole value again and calls onChange. A stored value that did not read whole
 * is remembered in m_unreadable, and saveJSON copies it to a spare key before the first write
 * replaces it. The lists of finished and unfinished puzzles are worked out from the maps on each
 * call and are not stored.
 */
#include "progress/progress_store.h"
#include "platform/shared_instance.h"

#include "pictures/day_key.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/text_order.h"
#include "progress/progress_json.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace morrowick {

namespace {

// Days are counted on the local calendar, so the same instant can fall on different days in
// different time zones.
QDate localDay(const QDateTime &date) { return date.toLocalTime().date(); }

std::optional<QByteArray> rankJson(const RankSystem::State &state) {
    const auto object = encodeRankState(state);
    if (!object) return std::nullopt;
    return toJsonBytes(*object);
}

// All or nothing: one record that does not encode gives nullopt, and saveJSON then leaves the
// stored map untouched rather than writing it with an entry missing.
template <typename Map, typename Encode>
std::optional<QByteArray> encodeMap(const Map &map, Encode encode) {
    QJsonObject object;
    for (auto it = map.begin(); it != map.end(); ++it) {
        const auto encoded = encode(it.value());
        if (!encoded) return std::nullopt;
        object.insert(it.key(), *encoded);
    }
    return toJsonBytes(object);
}

// Decodes member by member: one damaged entry is dropped and the others survive. Returns false when
// anything was dropped or the value was no object at all.
template <typename Map, typename Decode>
bool decodeMap(const QByteArray &bytes, Map &map, Decode decode) {
    const auto object = parseJsonObject(bytes);
    if (!object) return false;
    bool whole = true;
    for (auto it = object->begin(); it != object->end(); ++it) {
        if (auto value = decode(it.value()))
            map.insert(it.key(), std::move(*value));
        else
            whole = false;
    }
    return whole;
}

} // namespace

// The completions must be loaded before the rank, because a missing or unreadable rank is rebuilt
// from m_completions. That rebuild may already write to the defaults here, without a signal or a
// call to onChange.
ProgressStore::ProgressStore(UserDefaults &defaults, const Clock &clock, QObject *parent)
    : QObject(parent), m_defaults(defaults), m_clock(clock) {
    loadSnapshots();
    loadCompletions();
    m_dailyDone = loadTextSet(ProgressKeys::dailyDone);
    m_favourites = loadTextSet(ProgressKeys::favourites);
    loadOrRebuildRank();
}

ProgressStore &ProgressStore::shared() {
    return SharedInstance<ProgressStore>::get("ProgressStore", [] { return new ProgressStore(UserDefaults::shared()); });
}

// Gives nullopt both when the key is absent and when its value cannot be had as data. In the
// second case the stored form is remembered, so the next write does not lose it.
std::optional<QByteArray> ProgressStore::storedData(const QString &key) {
    auto data = m_defaults.data(key);
    if (!data && m_defaults.contains(key)) rememberUnreadable(key, m_defaults.storedForm(key));
    return data;
}

// Nothing is copied yet: the raw value waits in memory until saveJSON writes this key. If that
// does not happen, the stored value simply stays where it is.
void ProgressStore::rememberUnreadable(const QString &key, const QByteArray &raw) {
    qCWarning(lcMorrowick) << "Stored" << key << "did not read whole; its raw value is kept aside before it is replaced";
    m_unreadable.insert(key, raw);
}

void ProgressStore::loadSnapshots() {
    const auto raw = storedData(ProgressKeys::snapshots);
    // The entries that did read are already in m_snapshots and stay in use; the raw bytes are
    // remembered for the sake of the dropped ones.
    if (raw && !decodeMap(*raw, m_snapshots, decodeSnapshot)) rememberUnreadable(ProgressKeys::snapshots, *raw);
}

void ProgressStore::loadCompletions() {
    const auto raw = storedData(ProgressKeys::completions);
    if (raw && !decodeMap(*raw, m_completions, decodeCompletion))
        rememberUnreadable(ProgressKeys::completions, *raw);
}

TextSet ProgressStore::loadTextSet(const QString &key) {
    const auto raw = storedData(key);
    if (!raw) return {};
    TextSet set;
    if (!decodeTextSet(*raw, set)) rememberUnreadable(key, *raw);
    return set;
}

// A rank that reads is used, even if some awards were damaged. Otherwise the state is rebuilt from
// the completion records, so an unreadable rank does not put the player back to nothing.
void ProgressStore::loadOrRebuildRank() {
    const auto raw = storedData(ProgressKeys::rank);
    if (raw) {
        const auto object = parseJsonObject(*raw);
        bool whole = true;
        if (const auto state = object ? decodeRankState(*object, &whole) : std::nullopt) {
            m_rank = *state;
            if (!whole) rememberUnreadable(ProgressKeys::rank, *raw);
            return;
        }
        rememberUnreadable(ProgressKeys::rank, *raw);
    }
    QList<RankSystem::BackfillEntry> entries;
    for (auto it = m_completions.begin(); it != m_completions.end(); ++it) {
        // A completion whose key does not split into picture and piece count adds nothing to the
        // rebuilt rank.
        if (const auto key = keyCutAtLastBar(it.key()))
            entries.append({it.key(), key->pieces, it.value().times});
    }
    m_rank = RankSystem::backfill(entries);
    // With nothing to rebuild from nothing is written, and the rebuild runs again next time.
    if (!entries.isEmpty()) saveJSON(rankJson(m_rank), ProgressKeys::rank);
}

void ProgressStore::saveJSON(const std::optional<QByteArray> &json, const QString &key) {
    // A value that does not encode (a number that is not finite) is not written: the stored value
    // stays as it was until a later write succeeds.
    if (!json) return;
    // The old value has to be put aside before setData below replaces it, since the defaults hold
    // no other copy.
    if (const auto raw = m_unreadable.find(key); raw != m_unreadable.end()) {
        // Every damaged start keeps its own copy: the first free of ".unreadable", ".unreadable.2", ...
        for (int copy = 1;; ++copy) {
            // For progress.rank the names tried are progress.rank.unreadable,
            // progress.rank.unreadable.2, progress.rank.unreadable.3 and so on.
            const QString aside = key + ProgressKeys::unreadableSuffix + (copy == 1 ? QString() : QStringLiteral(".%1").arg(copy));
            const auto kept = m_defaults.data(aside);
            // The same bytes were kept on an earlier start, so no second copy is made.
            if (kept == *raw) break;
            // A name whose value is not readable as data still counts as taken and is not
            // overwritten.
            if (!kept && !m_defaults.contains(aside)) {
                m_defaults.setData(aside, *raw);
                break;
            }
        }
        // Later writes of this key go straight through. The iterator is invalid from here on, so
        // this must follow the last use of *raw.
        m_unreadable.erase(raw);
    }
    m_defaults.setData(key, *json);
}

// Runs after each write attempt, also when the value did not encode and the stored one was left
// alone.
void ProgressStore::changed() {
    if (onChange) onChange();
}

void ProgressStore::writeSnapshots() {
    saveJSON(encodeSnapshots(m_snapshots), ProgressKeys::snapshots);
    changed();
}

void ProgressStore::writeCompletions() {
    saveJSON(encodeMap(m_completions, encodeCompletion), ProgressKeys::completions);
    changed();
}

void ProgressStore::writeTextSet(const TextSet &set, const QString &key) {
    saveJSON(encodeTextSet(set), key);
    changed();
}

void ProgressStore::writeRank() {
    saveJSON(rankJson(m_rank), ProgressKeys::rank);
    changed();
}

// The time comes from the store's clock and replaces any saved date in the given snapshot. An
// earlier snapshot of the same picture and piece count is replaced.
void ProgressStore::saveSnapshot(const SessionSnapshot &snapshot, const QString &pictureId, qint64 pieces) {
    SessionSnapshot copy = snapshot;
    copy.saved = m_clock.now();
    m_snapshots.insert(PuzzleKey::storageKey(pictureId, pieces), copy);
    emit snapshotsChanged();
    writeSnapshots();
}

void ProgressStore::clearSnapshot(const QString &pictureId, qint64 pieces) {
    // With nothing to remove there is no signal and no write.
    if (m_snapshots.remove(PuzzleKey::storageKey(pictureId, pieces)) == 0) return;
    emit snapshotsChanged();
    writeSnapshots();
}

// Returns whether this time is a new best. The first finish starts from an infinite best: 90
// seconds beats it and gives true. A later 95 gives false and leaves 90 in place, and so does an
// equal 90. Stars are kept at their own maximum, so the best stars and the best time may come from
// different finishes.
bool ProgressStore::recordCompletion(const QString &pictureId, qint64 pieces, int stars, double seconds) {
    const QString key = PuzzleKey::storageKey(pictureId, pieces);
    CompletionRecord record =
        m_completions.value(key, CompletionRecord{std::numeric_limits<double>::infinity(), 0, 0, std::nullopt});
    const double previousBest = record.bestSeconds;
    record.bestSeconds = seconds < previousBest ? seconds : previousBest;
    record.bestStars = std::max(record.bestStars, stars);
    record.times += 1;
    record.lastCompleted = m_clock.now();
    m_completions.insert(key, record);
    emit completionsChanged();
    writeCompletions();
    return previousBest > seconds;
}

void ProgressStore::markDailyDone(const QDateTime &date) {
    m_dailyDone.insert(dayKey(localDay(date)));
    emit dailyDoneChanged();
    writeTextSet(m_dailyDone, ProgressKeys::dailyDone);
}

// Counts back from the given day. A day not done yet does not break the streak, as counting then
// starts the day before: with Monday and Tuesday done, Wednesday still gives 2, but Thursday gives
// 0.
int ProgressStore::dailyStreak(const QDateTime &date) const {
    // An invalid date counts as not done, which also ends the loop below.
    auto done = [this](const QDate &day) { return day.isValid() && m_dailyDone.contains(dayKey(day)); };
    QDate day = localDay(date);
    if (!done(day)) day = day.addDays(-1);
    int count = 0;
    while (done(day)) {
        ++count;
        day = day.addDays(-1);
    }
    return count;
}

// RankSystem::record works on m_rank directly, so the new state is in place before the signal goes
// out.
RankSystem::Outcome ProgressStore::recordFinish(const RankSystem::Finish &finish) {
    // The rules leave the state as it is for an assisted finish, which is then not written.
    const RankSystem::Outcome outcome = RankSystem::record(finish, m_rank, m_clock.now());
    if (finish.assisted) return outcome;
    emit rankChanged();
    writeRank();
    return outcome;
}

// Signals and writes even when the picture already was, or was not, a favourite.
void ProgressStore::setFavourite(const QString &pictureId, bool on) {
    if (on)
        m_favourites.insert(pictureId);
    else
        m_favourites.remove(pictureId);
    emit favouritesChanged();
    writeTextSet(m_favourites, ProgressKeys::favourites);
}

void ProgressStore::forget(const QString &pictureId) {
    // The bar ends the id, so forgetting cat removes cat|100 but not cat2|100.
    const QString prefix = pictureId + u'|';
    auto removePrefixed = [&prefix](auto &map) {
        return map.removeIf([&prefix](const auto &entry) { return entry.key().startsWith(prefix); }) > 0;
    };
    // Each part signals and writes only if something was removed. The days done and the rank are
    // left alone, so points earned with the picture remain.
    if (removePrefixed(m_snapshots)) {
        emit snapshotsChanged();
        writeSnapshots();
    }
    if (removePrefixed(m_completions)) {
        emit completionsChanged();
        writeCompletions();
    }
    if (m_favourites.remove(pictureId)) {
        emit favouritesChanged();
        writeTextSet(m_favourites, ProgressKeys::favourites);
    }
}

void ProgressStore::dismissBackfillSummary() {
    // Tests whether a value is present, not whether it is true: a stored false is cleared as well.
    if (!m_rank.backfillSummary) return;
    m_rank.backfillSummary.reset();
    emit rankChanged();
    writeRank();
}

// Gathers the completion records into one row per picture. Records whose key does not split are
// left out.
QList<FinishedPicture> ProgressStore::finishedPictures() const {
    QHash<QString, FinishedPicture> byPicture;
    for (auto it = m_completions.begin(); it != m_completions.end(); ++it) {
        const auto key = keyCutAtLastBar(it.key());
        if (!key) continue;
        FinishedPicture &row = byPicture[key->picture];
        row.id = key->picture;
        row.sizes.append({key->pieces, it.value()});
        // Keeps the latest date among the picture's sizes; a record without a date does not change
        // it.
        if (const auto &when = it.value().lastCompleted; when && (!row.last || *row.last < *when)) row.last = when;
    }
    QList<FinishedPicture> rows = byPicture.values();
    for (FinishedPicture &row : rows) {
        // largestPieces() takes the last element, so the sizes must be in ascending order.
        std::stable_sort(row.sizes.begin(), row.sizes.end(),
                         [](const auto &a, const auto &b) { return a.pieces < b.pieces; });
    }
    // Rows with a date come first, newest on top, and ties go by id. Ids are unique here, so the
    // result does not depend on the order in which the hash gave the rows.
    std::sort(rows.begin(), rows.end(), [](const FinishedPicture &a, const FinishedPicture &b) {
        if (bool(a.last) != bool(b.last)) return bool(a.last);
        if (a.last && *a.last != *b.last) return *a.last > *b.last;
        return codePointLess(a.id, b.id);
    });
    return rows;
}

// Lists the unfinished puzzles, the most complete first.
QList<PuzzleInProgress> ProgressStore::inProgress() const {
    QList<std::pair<double, PuzzleInProgress>> found;
    for (auto it = m_snapshots.begin(); it != m_snapshots.end(); ++it) {
        const auto key = keyCutAtEveryBar(it.key());
        if (!key) continue;
        const SessionSnapshot &s = it.value();
        const auto total = s.placed.size() + s.tray.size();
        // 30 pieces placed and 70 in the tray give 0.3. An empty snapshot counts as 0, since 0/0
        // would be NaN, which the sort cannot order.
        const double progress = total == 0 ? 0.0 : double(s.placed.size()) / double(total);
        found.append({progress, {*key, s}});
    }
    // Stable, so puzzles with equal progress keep the key order of the map.
    std::stable_sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QList<PuzzleInProgress> out;
    out.reserve(found.size());
    for (auto &entry : found) out.append(std::move(entry.second));
    return out;
}

} // namespace morrowick
