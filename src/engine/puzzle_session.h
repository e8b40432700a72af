#pragma once

#include "engine/jigsaw_grid.h"
#include "engine/piece_colour.h"
#include "engine/puzzle_build.h"
#include "engine/puzzle_builder.h"
#include "engine/puzzle_table.h"
#include "engine/tray_tools.h"
#include "pictures/picture_cache.h"
#include "pictures/picture_records.h"
#include "platform/scheduler.h"
#include "progress/progress_store.h"
#include "progress/puzzle_key.h"
#include "progress/rank_system.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace morrowick {

class UserDefaults;

// What a session uses from outside, so that tests can give it their own. Anything left empty is the
// game's own: the shared settings, the system clock and timers, the system's random source, the
// shared picture cache and the high-priority build pool.
struct PuzzleSessionServices {
    using FetchFullPicture = std::function<void(const RemotePicture &, QObject *context,
                                                PictureCache::DoneCallback, PictureCache::ProgressCallback)>;
    // The feed picture's file when it is already downloaded (a hit counts as a use).
    using CachedFullPicture = std::function<std::optional<QString>(const RemotePicture &)>;

    UserDefaults *defaults = nullptr;
    Scheduler *scheduler = nullptr;
    const Clock *clock = nullptr;
    std::function<std::uint64_t()> random;
    FetchFullPicture fetchFullPicture;
    CachedFullPicture cachedFullPicture;
    PuzzleBuilder *builder = nullptr;
};

// One puzzle being played: one picture at one requested piece count. It loads and builds the picture,
// keeps the tray, the board, the table and the counters, runs the clock, saves itself to the progress
// store as it is played and records the finish. Main thread only; the build runs off it and its
// result is taken back on the main thread, all at once.
class PuzzleSession : public QObject {
    Q_OBJECT
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(std::optional<QString> failureReason READ failureReason NOTIFY phaseChanged)
    Q_PROPERTY(std::optional<double> downloadProgress READ downloadProgress NOTIFY downloadProgressChanged)
    // The cut and its images change together, once, when the build is taken in.
    Q_PROPERTY(morrowick::JigsawGrid grid READ grid NOTIFY puzzleChanged)
    Q_PROPERTY(int cell READ cell NOTIFY puzzleChanged)
    Q_PROPERTY(QImage boardImage READ boardImage NOTIFY puzzleChanged)
    Q_PROPERTY(QList<QImage> pieceImages READ pieceImages NOTIFY puzzleChanged)
    Q_PROPERTY(std::vector<int> tray READ tray NOTIFY trayChanged)
    Q_PROPERTY(std::set<int> placed READ placed NOTIFY placedChanged)
    Q_PROPERTY(double elapsed READ elapsed NOTIFY elapsedChanged)
    Q_PROPERTY(int hints READ hints NOTIFY hintsChanged)
    Q_PROPERTY(int mistakes READ mistakes WRITE setMistakes NOTIFY mistakesChanged)
    Q_PROPERTY(std::optional<int> hintPiece READ hintPiece WRITE setHintPiece NOTIFY hintPieceChanged)
    // The finish: these four change together.
    Q_PROPERTY(bool isComplete READ isComplete NOTIFY completionChanged)
    Q_PROPERTY(int stars READ stars NOTIFY completionChanged)
    Q_PROPERTY(bool isNewBest READ isNewBest NOTIFY completionChanged)
    Q_PROPERTY(std::optional<morrowick::RankSystem::Outcome> rankOutcome READ rankOutcome NOTIFY completionChanged)
    Q_PROPERTY(bool assisted READ assisted NOTIFY assistedChanged)
    Q_PROPERTY(std::vector<int> turns READ turns NOTIFY turnsChanged)
    Q_PROPERTY(bool rotationOn READ rotationOn NOTIFY rotationOnChanged)
    Q_PROPERTY(bool tableOn READ tableOn NOTIFY tableOnChanged)
    Q_PROPERTY(morrowick::PuzzleTable table READ table NOTIFY tableChanged)
    Q_PROPERTY(bool isPaused READ isPaused WRITE setPaused NOTIFY isPausedChanged)

public:
    enum class Phase { loading, ready, failed };
    Q_ENUM(Phase)

    // The switches that new puzzles start with.

    PuzzleSession(PuzzlePicture picture, int pieceTarget, bool isDaily, ProgressStore &store,
                  PuzzleSessionServices services = {}, QObject *parent = nullptr);
    ~PuzzleSession() override;

    [[nodiscard]] const PuzzlePicture &picture() const { return m_picture; }
    [[nodiscard]] int pieceTarget() const { return m_pieceTarget; }
    [[nodiscard]] bool isDaily() const { return m_isDaily; }
    [[nodiscard]] const PuzzleKey &key() const { return m_key; }
    // fnv1a64 of the key's text: the seed of the cut and of a new game's tray and table.
    [[nodiscard]] std::uint64_t seed() const;

    [[nodiscard]] Phase phase() const { return m_phase; }
    // Why the puzzle failed, as its English text: the screen translates it when it shows it, so a
    // change of language reaches it too.
    [[nodiscard]] const std::optional<QString> &failureReason() const { return m_failureReason; }
    [[nodiscard]] const std::optional<double> &downloadProgress() const { return m_downloadProgress; }
    [[nodiscard]] const JigsawGrid &grid() const { return m_grid; }
    [[nodiscard]] int cell() const { return m_cell; }
    [[nodiscard]] const QImage &boardImage() const { return m_boardImage; }
    // One per piece; a null image where a piece's bitmap could not be made.
    [[nodiscard]] const QList<QImage> &pieceImages() const { return m_pieceImages; }
    [[nodiscard]] const std::vector<PieceColour> &colours() const { return m_colours; }
    [[nodiscard]] const std::vector<int> &tray() const { return m_tray; }
    [[nodiscard]] const std::set<int> &placed() const { return m_placed; }
    [[nodiscard]] double elapsed() const { return m_elapsed; }
    [[nodiscard]] int hints() const { return m_hints; }
    [[nodiscard]] int mistakes() const { return m_mistakes; }
    [[nodiscard]] const std::optional<int> &hintPiece() const { return m_hintPiece; }
    [[nodiscard]] bool isComplete() const { return m_isComplete; }
    [[nodiscard]] int stars() const { return m_stars; }
    [[nodiscard]] bool isNewBest() const { return m_isNewBest; }
    [[nodiscard]] const std::optional<RankSystem::Outcome> &rankOutcome() const { return m_rankOutcome; }
    [[nodiscard]] bool assisted() const { return m_assisted; }
    [[nodiscard]] const std::vector<int> &turns() const { return m_turns; }
    [[nodiscard]] bool rotationOn() const { return m_rotationOn; }
    [[nodiscard]] bool tableOn() const { return m_tableOn; }
    [[nodiscard]] const PuzzleTable &table() const { return m_table; }
    [[nodiscard]] bool isPaused() const { return m_isPaused; }
    [[nodiscard]] double tableAspect() const { return m_tableAspect; }

    // Written by the play screen and the root view.
    void setMistakes(int mistakes);
    void setHintPiece(std::optional<int> piece);
    void setTableAspect(double aspect) { m_tableAspect = aspect; }
    void setPaused(bool paused);

    // Placed pieces over rows x cols; 0 for an empty grid.
    [[nodiscard]] double placedFraction() const;

    // Finds, downloads when needed, and builds the picture, then sets the puzzle up and makes it
    // ready; on failure the phase becomes failed with a reason to show. Returns at once; the phase
    // tells how it went. Does nothing unless loading, nor while a load is already running.
    void load();
    // A failed puzzle loads again.
    void retry();

    // Stops the clock for good (the screen, when it goes). The clock beats every half second and
    // counts while ready, not paused and not complete.
    void stopTimer();
    [[nodiscard]] bool isTimerRunning() const { return m_timer.has_value(); }

    // Play.
    void place(int piece, PlacedBy by);
    [[nodiscard]] bool isUpright(int piece) const;
    void turnPiece(int piece);
    void setRotation(bool on);
    void setTableMode(bool on);
    void bringAllToBoard();
    PuzzleTable::SettleResult moveGroup(int groupID, PlacedBy by, double x, double y);
    // A picked-up group is drawn above all others from then on.
    void bringGroupToFront(int groupID);
    void arrangeTray(TrayTools::Arrangement arrangement);
    void requestHint();
    void startOver();

    // Stores the unfinished puzzle when it is ready and has progress; safe to call at any time.
    void save();
    // save(), and returns once everything stored is on disk: when play pauses or is left.
    void saveNow();

signals:
    void phaseChanged();
    void downloadProgressChanged();
    void puzzleChanged();
    void trayChanged();
    void placedChanged();
    void elapsedChanged();
    void hintsChanged();
    void mistakesChanged();
    void hintPieceChanged();
    void completionChanged();
    void assistedChanged();
    void turnsChanged();
    void rotationOnChanged();
    void tableOnChanged();
    void tableChanged();
    void isPausedChanged();

private:
    // Which published fields an operation changed; announced together once it is done.
    enum Change : unsigned {
        phaseChange = 1U << 0,
        downloadChange = 1U << 1,
        puzzleChange = 1U << 2,
        trayChange = 1U << 3,
        placedChange = 1U << 4,
        elapsedChange = 1U << 5,
        hintsChange = 1U << 6,
        mistakesChange = 1U << 7,
        hintPieceChange = 1U << 8,
        completionChange = 1U << 9,
        assistedChange = 1U << 10,
        turnsChange = 1U << 11,
        rotationChange = 1U << 12,
        tableOnChange = 1U << 13,
        tableChange = 1U << 14,
        pausedChange = 1U << 15,
    };
    // Holds the announcements of an operation back until the outermost one is done, so that observers
    // only ever see a consistent session (never a grid without its pieces, a tray without its table).
    class Batch {
    public:
        explicit Batch(PuzzleSession &session) : m_session(session) { ++m_session.m_batchDepth; }
        ~Batch() {
            if (--m_session.m_batchDepth == 0) m_session.announce();
        }
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        PuzzleSession &m_session;
    };
    void changed(unsigned changes) { m_pending |= changes; }
    void announce();

    void startTimer();
    void tick();
    void finish();
    void setUpLayout(std::uint64_t seed);
    void scrambleTurns();
    void fail(const char *reason);
    void buildFrom(const QString &file);
    void takeBuild(std::optional<PuzzleBuild> build);
    void setUpBuiltPuzzle();
    [[nodiscard]] bool restore(const SessionSnapshot &snapshot);
    void layOutTableAfresh(std::uint64_t seed);
    void putOnBoard(int piece);
    // After pieces went onto the board: a bot's move marks the puzzle assisted, then a full board
    // finishes it and anything less is saved.
    void afterPlacing(PlacedBy by);
    void clearHintIf(int piece);
    [[nodiscard]] int pieceCount() const { return m_grid.pieceCount(); }
    [[nodiscard]] bool isPlayable() const { return m_phase == Phase::ready && !m_isComplete; }
    [[nodiscard]] std::uint64_t randomValue() const;
    [[nodiscard]] int randomBelow(int bound) const;
    [[nodiscard]] SessionSnapshot snapshot() const;

    const PuzzlePicture m_picture;
    const int m_pieceTarget;
    const bool m_isDaily;
    ProgressStore &m_store;
    const PuzzleKey m_key;
    PuzzleSessionServices m_services;

    Phase m_phase = Phase::loading;
    JigsawGrid m_grid;
    int m_cell = 100;
    QList<QImage> m_pieceImages;
    QImage m_boardImage;
    std::vector<int> m_tray;
    std::set<int> m_placed;
    double m_elapsed = 0;
    int m_hints = 0;
    int m_mistakes = 0;
    std::optional<int> m_hintPiece;
    bool m_isComplete = false;
    int m_stars = 0;
    bool m_isNewBest = false;
    std::optional<RankSystem::Outcome> m_rankOutcome;
    bool m_assisted = false;
    std::vector<int> m_turns;
    bool m_rotationOn = false;
    bool m_tableOn = false;
    PuzzleTable m_table;
    std::vector<PieceColour> m_colours;
    double m_tableAspect = 1.0;
    bool m_isPaused = false;
    std::optional<double> m_downloadProgress;
    std::optional<QString> m_failureReason;
    std::optional<Scheduler::TimerId> m_timer;

    bool m_loadRunning = false;
    PuzzleBuilder::Ticket m_build;
    unsigned m_pending = 0;
    int m_batchDepth = 0;
};

} // namespace morrowick
