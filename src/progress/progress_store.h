#pragma once

#include "platform/scheduler.h"
#include "platform/user_defaults.h"
#include "progress/progress_keys.h"
#include "progress/progress_records.h"
#include "progress/rank_system.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>

#include <functional>
#include <optional>

namespace morrowick {

using TextSet = QSet<QString>;

// Everything that outlives one puzzle: saved puzzles, completion records, the days of finished daily
// puzzles, favourite pictures and the rank state. Each change is written at once under its own key,
// and only that key is written. Main thread only.
class ProgressStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(morrowick::SnapshotMap snapshots READ snapshots NOTIFY snapshotsChanged)
    Q_PROPERTY(morrowick::CompletionMap completions READ completions NOTIFY completionsChanged)
    Q_PROPERTY(morrowick::TextSet dailyDone READ dailyDone NOTIFY dailyDoneChanged)
    Q_PROPERTY(morrowick::TextSet favourites READ favourites NOTIFY favouritesChanged)
    Q_PROPERTY(morrowick::RankSystem::State rank READ rank NOTIFY rankChanged)

public:
    // Loads the five keys; rebuilds the rank state from the completion records when none is stored.
    explicit ProgressStore(UserDefaults &defaults, const Clock &clock = Clock::system(), QObject *parent = nullptr);

    // The game's one store, over the shared settings store, made on first use.
    [[nodiscard]] static ProgressStore &shared();

    [[nodiscard]] const SnapshotMap &snapshots() const { return m_snapshots; }
    [[nodiscard]] const CompletionMap &completions() const { return m_completions; }
    [[nodiscard]] const TextSet &dailyDone() const { return m_dailyDone; }
    [[nodiscard]] const TextSet &favourites() const { return m_favourites; }
    [[nodiscard]] const RankSystem::State &rank() const { return m_rank; }

    // Called right after every write; nothing in the game needs it, tests do.
    std::function<void()> onChange;

    void saveSnapshot(const SessionSnapshot &snapshot, const QString &pictureId, qint64 pieces);
    void clearSnapshot(const QString &pictureId, qint64 pieces);
    // Returns once every record written so far is on disk.
    void sync() { m_defaults.sync(); }
    // True when this finish beat the previous best time (the first finish always does).
    bool recordCompletion(const QString &pictureId, qint64 pieces, int stars, double seconds);
    void markDailyDone(const QDateTime &date);
    // Consecutive done days ending at the date's day, or at the day before when that is not done.
    [[nodiscard]] int dailyStreak(const QDateTime &date) const;
    RankSystem::Outcome recordFinish(const RankSystem::Finish &finish);
    void setFavourite(const QString &pictureId, bool on);
    // Drops a picture's saved puzzles, records and favourite mark; rank progress stays.
    void forget(const QString &pictureId);
    void dismissBackfillSummary();

    // Newest first; pictures with no date last, by id.
    [[nodiscard]] QList<FinishedPicture> finishedPictures() const;
    // The furthest advanced first.
    [[nodiscard]] QList<PuzzleInProgress> inProgress() const;

signals:
    void snapshotsChanged();
    void completionsChanged();
    void dailyDoneChanged();
    void favouritesChanged();
    void rankChanged();

private:
    void loadSnapshots();
    void loadCompletions();
    [[nodiscard]] TextSet loadTextSet(const QString &key);
    void loadOrRebuildRank();
    // The stored data of key; a value of another type reads as none, and is kept aside like damage.
    [[nodiscard]] std::optional<QByteArray> storedData(const QString &key);
    void rememberUnreadable(const QString &key, const QByteArray &raw);

    void writeSnapshots();
    void writeCompletions();
    void writeTextSet(const TextSet &set, const QString &key);
    void writeRank();
    void saveJSON(const std::optional<QByteArray> &json, const QString &key);
    void changed();

    UserDefaults &m_defaults;
    const Clock &m_clock;
    SnapshotMap m_snapshots;
    CompletionMap m_completions;
    TextSet m_dailyDone;
    TextSet m_favourites;
    RankSystem::State m_rank;
    // Raw values of keys that did not read whole, kept aside before they are first written over.
    QHash<QString, QByteArray> m_unreadable;
};

} // namespace morrowick
