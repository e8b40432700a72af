/*
 * Takes a puzzle from its picture file, local, cached or downloaded, through a background build to
 * a ready state, and runs its play clock. Control goes from load to buildFrom, then back on the
 * session's thread to takeBuild, which either fails the session or installs the result and starts
 * the clock. State changes are made inside a Batch: they set bits in m_pending, and announce turns
 * those into signals when the outermost Batch closes. Since changed() only records a bit, a change
 * made with no Batch open would stay unannounced until a later one ends.
 */
#include "engine/puzzle_session.h"

#include "platform/deliver_result.h"
#include "platform/split_mix64.h"
#include "platform/user_defaults.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRandomGenerator>

namespace morrowick {

namespace {

const char *const kCouldNotOpen = QT_TRANSLATE_NOOP("Morrowick", "This picture could not be opened.");
const char *const kCouldNotDownload =
    QT_TRANSLATE_NOOP("Morrowick", "The picture could not be downloaded. Check your connection and try again.");

// Fills only the members left empty, so a caller can replace one service and keep the rest.
PuzzleSessionServices withDefaults(PuzzleSessionServices services) {
    if (!services.defaults) services.defaults = &UserDefaults::shared();
    if (!services.scheduler) services.scheduler = &Scheduler::system();
    if (!services.clock) services.clock = &Clock::system();
    if (!services.random) services.random = [] { return QRandomGenerator::system()->generate64(); };
    if (!services.fetchFullPicture) {
        services.fetchFullPicture = [](const RemotePicture &remote, QObject *context, PictureCache::DoneCallback done,
                                       PictureCache::ProgressCallback progress) {
            PictureCache::shared().fullFile(remote, context, std::move(done), std::move(progress));
        };
    }
    if (!services.cachedFullPicture) {
        services.cachedFullPicture = [](const RemotePicture &remote) {
            return PictureCache::shared().cachedFullFile(remote);
        };
    }
    if (!services.builder) services.builder = &PuzzleBuilder::shared();
    return services;
}

} // namespace

// The key reads m_picture, not the parameter, which has been moved from by then. This relies on
// m_picture being declared before m_key.
PuzzleSession::PuzzleSession(PuzzlePicture picture, int pieceTarget, bool isDaily, ProgressStore &store,
                             PuzzleSessionServices services, QObject *parent)
    : QObject(parent),
      m_picture(std::move(picture)),
      m_pieceTarget(pieceTarget),
      m_isDaily(isDaily),
      m_store(store),
      m_key{m_picture.id, pieceTarget},
      m_services(withDefaults(std::move(services))),
      m_grid(JigsawGrid::placeholder()) {}

// Stopping only sets the build's flag and does not wait, so closing a puzzle is not held up by a
// piece still being drawn.
PuzzleSession::~PuzzleSession() {
    m_build.stop();
    stopTimer();
}

// The key is fixed at construction, so a retry cuts the same puzzle again.
std::uint64_t PuzzleSession::seed() const { return fnv1a64(m_key.storageKey()); }

// Sends one signal per changed field, however often it changed, with the phase last: a slot that
// sees the session become ready has already had the new grid and images announced. After a build,
// for example, puzzleChange (4) and phaseChange (1) are both pending, and puzzleChanged goes out
// first.
void PuzzleSession::announce() {
    // Taken first: a slot may start another operation.
    const unsigned pending = std::exchange(m_pending, 0U);
    const auto emitIf = [pending](unsigned change, auto emitter) {
        if (pending & change) emitter();
    };
    emitIf(puzzleChange, [this] { emit puzzleChanged(); });
    emitIf(trayChange, [this] { emit trayChanged(); });
    emitIf(placedChange, [this] { emit placedChanged(); });
    emitIf(turnsChange, [this] { emit turnsChanged(); });
    emitIf(rotationChange, [this] { emit rotationOnChanged(); });
    emitIf(tableOnChange, [this] { emit tableOnChanged(); });
    emitIf(tableChange, [this] { emit tableChanged(); });
    emitIf(elapsedChange, [this] { emit elapsedChanged(); });
    emitIf(hintsChange, [this] { emit hintsChanged(); });
    emitIf(mistakesChange, [this] { emit mistakesChanged(); });
    emitIf(hintPieceChange, [this] { emit hintPieceChanged(); });
    emitIf(assistedChange, [this] { emit assistedChanged(); });
    emitIf(completionChange, [this] { emit completionChanged(); });
    emitIf(pausedChange, [this] { emit isPausedChanged(); });
    emitIf(downloadChange, [this] { emit downloadProgressChanged(); });
    emitIf(phaseChange, [this] { emit phaseChanged(); });
}

void PuzzleSession::setMistakes(int mistakes) {
    if (mistakes == m_mistakes) return;
    Batch batch(*this);
    m_mistakes = mistakes;
    changed(mistakesChange);
}

void PuzzleSession::setHintPiece(std::optional<int> piece) {
    if (piece == m_hintPiece) return;
    Batch batch(*this);
    m_hintPiece = piece;
    changed(hintPieceChange);
}

void PuzzleSession::setPaused(bool paused) {
    if (paused == m_isPaused) return;
    Batch batch(*this);
    m_isPaused = paused;
    changed(pausedChange);
}

// The cast keeps the division from truncating: 12 of 48 pieces gives 0.25, not 0.
double PuzzleSession::placedFraction() const {
    const int n = pieceCount();
    return n <= 0 ? 0.0 : static_cast<double>(m_placed.size()) / n;
}

// The phase stays loading through the download and the build, so m_loadRunning is what turns away
// a second call meanwhile. It is cleared in fail and takeBuild.
void PuzzleSession::load() {
    if (m_phase != Phase::loading || m_loadRunning) return;
    Batch batch(*this);
    m_loadRunning = true;
    const std::optional<QString> file =
        m_picture.remote ? m_services.cachedFullPicture(*m_picture.remote) : m_picture.imageURL();
    if (file) {
        buildFrom(*file);
        return;
    }
    if (!m_picture.remote) {
        fail(kCouldNotOpen);
        return;
    }
    // Must be set before the fetch starts, because the progress callback drops reports while this
    // is empty.
    m_downloadProgress = 0.0;
    changed(downloadChange);
    QPointer<PuzzleSession> self(this);
    m_services.fetchFullPicture(
        *m_picture.remote, this,
        [this](const DownloadResult &result) {
            Batch done(*this);
            m_downloadProgress.reset();
            changed(downloadChange);
            if (!result.ok()) {
                fail(kCouldNotDownload);
                return;
            }
            buildFrom(result.file);
        },
        [self](double fraction) {
            PuzzleSession *session = self.data();
            // Reports that come after the end of the download are late, not news.
            if (session == nullptr || !session->m_downloadProgress) return;
            Batch report(*session);
            session->m_downloadProgress = fraction;
            session->changed(downloadChange);
        });
}

// The inner scope closes its Batch before load runs, so observers see loading even if load fails
// at once. Under one shared Batch the two phase changes would merge into a single signal that
// shows only failed.
void PuzzleSession::retry() {
    if (m_phase != Phase::failed) return;
    {
        Batch batch(*this);
        m_phase = Phase::loading;
        changed(phaseChange);
    }
    load();
}

// Callers hold a Batch, which announces the new phase. Clearing m_loadRunning is what lets the
// load made by retry get past its guard.
void PuzzleSession::fail(const char *reason) {
    m_loadRunning = false;
    m_failureReason = QString::fromUtf8(reason);
    m_phase = Phase::failed;
    changed(phaseChange);
}

void PuzzleSession::buildFrom(const QString &file) {
    m_build = m_services.builder->start(file, m_pieceTarget, seed());
    // A session gone before its build is told nothing: nothing of it is touched then, and the build
    // is stopped when the session goes.
    deliverResult(this, m_build.result(), [this](std::optional<PuzzleBuild> build) { takeBuild(std::move(build)); });
}

// The built data is installed before setUpBuiltPuzzle and the phase turns ready only after it,
// because tick and isPlayable go by the phase.
void PuzzleSession::takeBuild(std::optional<PuzzleBuild> build) {
    Batch batch(*this);
    if (!build) {
        fail(kCouldNotOpen);
        return;
    }
    m_loadRunning = false;
    m_grid = std::move(build->grid);
    m_cell = build->cell;
    m_boardImage = std::move(build->board);
    m_pieceImages = std::move(build->pieces);
    m_colours = std::move(build->colours);
    changed(puzzleChange);
    setUpBuiltPuzzle();
    m_phase = Phase::ready;
    changed(phaseChange);
    // Set-up can leave every piece already on the board; such a puzzle goes straight to finish and
    // its clock is not started.
    if (static_cast<int>(m_placed.size()) == pieceCount()) {
        finish();
    } else {
        startTimer();
    }
}

// Cancels any earlier timer first, since two running at once would count time double.
void PuzzleSession::startTimer() {
    stopTimer();
    m_timer = m_services.scheduler->every(500, this, [this] { tick(); });
}

void PuzzleSession::stopTimer() {
    if (m_timer) m_services.scheduler->cancel(*m_timer);
    m_timer.reset();
}

// The timer keeps beating during a pause and the beats are simply not counted. The 0.5 must match
// the 500 ms interval in startTimer: four counted beats add 2 seconds.
void PuzzleSession::tick() {
    if (m_phase != Phase::ready || m_isPaused || m_isComplete) return;
    Batch batch(*this);
    m_elapsed += 0.5;
    changed(elapsedChange);
}

std::uint64_t PuzzleSession::randomValue() const { return m_services.random(); }

// The bound must not be negative: the cast to unsigned would turn -1 into the largest 64-bit
// value.
int PuzzleSession::randomBelow(int bound) const {
    // The generator's own unbiased bound, fed from the random source.
    SplitMix64 draw(randomValue());
    return static_cast<int>(draw.nextBelow(static_cast<std::uint64_t>(bound)));
}

} // namespace morrowick
