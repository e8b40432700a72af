#include "play/puzzle_view.h"
#include "presentation/presentation_keys.h"
#include "play/play_keys.h"

#include "engine/bot_settings.h"
#include "engine/puzzle_bot.h"
#include "engine/jigsaw_grid.h"
#include "engine/puzzle_session.h"
#include "engine/tray_tools.h"
#include "platform/haptics.h"
#include "platform/scheduler.h"
#include "platform/user_defaults.h"
#include "presentation/sound_player.h"

#include <QRandomGenerator>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace morrowick {

namespace {

double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

PuzzleView::PuzzleView(PuzzleSession &session, std::function<void()> onClose, std::function<void()> onNext,
                       Services services, QObject *parent)
    : QObject(parent),
      m_session(session),
      m_onClose(std::move(onClose)),
      m_onNext(std::move(onNext)),
      m_defaults(services.defaults ? services.defaults : &UserDefaults::shared()),
      m_sound(services.sound ? services.sound : &SoundPlayer::shared()),
      m_bot(services.bot ? services.bot : &BotSettings::shared()),
      m_haptics(services.haptics ? services.haptics : &Haptics::shared()),
      m_scheduler(services.scheduler ? services.scheduler : &Scheduler::system()),
      m_monotonic(services.monotonic ? std::move(services.monotonic) : steadySeconds) {
    watchSession();
}

PuzzleView::~PuzzleView() {
    // A pending step holds its task; cancelling lets go of it while the scheduler still stands.
    for (const TaskHandle &task : {botTask, nextTask, stripTask, edgePanTask, m_winTask, m_promotionTask}) {
        if (task) task->cancel();
    }
}

void PuzzleView::watchSession() {
    // Hooks fire for changes while the screen is shown, never for the values it starts with.
    connect(m_bot, &BotSettings::speedChanged, this, [this] { showStrip(); });
    connect(m_bot, &BotSettings::isOnChanged, this, &PuzzleView::changed);
    connect(m_sound, &SoundPlayer::mutedChanged, this, &PuzzleView::changed);
    connect(&m_session, &PuzzleSession::phaseChanged, this, [this] {
        handlePhaseChange();
        emit changed();
    });
    connect(&m_session, &PuzzleSession::completionChanged, this, &PuzzleView::handleCompletion);
    connect(&m_session, &PuzzleSession::tableOnChanged, this, &PuzzleView::tableModeChanged);
    // A new hint on a zoomed board is panned into view.
    connect(&m_session, &PuzzleSession::hintPieceChanged, this, [this] {
        if (const std::optional<int> hint = m_session.hintPiece()) ensureVisible(*hint);
    });
    for (auto signal : {&PuzzleSession::trayChanged, &PuzzleSession::puzzleChanged, &PuzzleSession::tableChanged}) {
        connect(&m_session, signal, this, &PuzzleView::checkFilterLeavesNothing);
    }
    connect(m_defaults, &UserDefaults::changed, this, [this](const QString &changedKey) {
        if (changedKey == PlayKeys::edgesOnly || changedKey == PlayKeys::tabs) checkFilterLeavesNothing();
        const bool shownOnBoard = changedKey == PlayKeys::ghost || changedKey == PlayKeys::edgesOnly || changedKey == PlayKeys::tabs;
        if (shownOnBoard) emit boardSettingsChanged();
        if (shownOnBoard || changedKey == PresentationKeys::relax) emit changed();
    });
    m_filterHidesAll = filterHidesEveryTrayPiece();
}

// Stored settings.

bool PuzzleView::showGhost() const { return m_defaults->boolValue(PlayKeys::ghost).value_or(true); }
void PuzzleView::setShowGhost(bool on) { m_defaults->setBool(PlayKeys::ghost, on); }
bool PuzzleView::edgesOnly() const { return m_defaults->boolValue(PlayKeys::edgesOnly).value_or(false); }
void PuzzleView::setEdgesOnly(bool on) { m_defaults->setBool(PlayKeys::edgesOnly, on); }
bool PuzzleView::relax() const { return m_defaults->boolValue(PresentationKeys::relax).value_or(false); }
void PuzzleView::setRelax(bool on) { m_defaults->setBool(PresentationKeys::relax, on); }
QString PuzzleView::tabsText() const { return m_defaults->text(PlayKeys::tabs).value_or(QString()); }
void PuzzleView::setTabsText(const QString &text) { m_defaults->setText(PlayKeys::tabs, text); }

// Geometry.

PlayGeometry PuzzleView::geometry() const {
    PlayGeometry g;
    g.rows = m_session.grid().rows;
    g.cols = m_session.grid().cols;
    g.cell = m_session.cell();
    g.tableOn = m_session.tableOn();
    g.insetX = m_session.table().inset.x;
    g.insetY = m_session.table().inset.y;
    g.area = areaFrame;
    g.zoom = zoom;
    g.pan = pan;
    return g;
}

QSizeF PuzzleView::boardSize() const { return geometry().boardSize(); }
QSizeF PuzzleView::tableMargin() const { return geometry().tableMargin(); }
QSizeF PuzzleView::worldSize() const { return geometry().worldSize(); }
double PuzzleView::boardScale() const { return geometry().boardScale(); }
QRectF PuzzleView::worldRect() const { return geometry().worldRect(); }
QRectF PuzzleView::boardRect() const { return geometry().boardRect(); }
QPointF PuzzleView::cellCenter(int piece, double dx, double dy) const { return geometry().cellCenter(piece, dx, dy); }

double PuzzleView::turnAngle(int piece) const {
    return morrowick::turnAngle(m_session.rotationOn(), m_session.turns(), piece);
}

int PuzzleView::quarterTurns(int piece) const {
    const std::vector<int> &turns = m_session.turns();
    if (!m_session.rotationOn() || piece < 0 || piece >= static_cast<int>(turns.size())) return 0;
    return turns[static_cast<std::size_t>(piece)] & 3;
}

int PuzzleView::tabPad(int cell) { return static_cast<int>(JigsawGrid::tabPad(cell)); }

double PuzzleView::traySlotSide(int cell) {
    const auto c = static_cast<double>(cell);
    return trayCell / c * (c + 2 * tabPad(cell));
}

double PuzzleView::traySlotSide() const { return traySlotSide(m_session.cell()); }

double PuzzleView::pieceImageSize(double scale) const {
    const int cell = m_session.cell();
    return scale * (cell + 2 * tabPad(cell));
}

// The tray filter.

bool PuzzleView::isBorderPiece(int piece) const {
    return pieceKind(piece, m_session.grid().rows, m_session.grid().cols) != PieceKind::inside;
}

PuzzleView::TrayFilter PuzzleView::trayFilter() const {
    return {edgesOnly(), TrayTools::parseTabFilter(tabsText())};
}

bool PuzzleView::passes(const TrayFilter &filter, int piece) const {
    if (filter.edgesOnly && !isBorderPiece(piece)) return false;
    return filter.allowed.empty() || filter.allowed.contains(m_session.grid().outwardTabCount(piece));
}

bool PuzzleView::isFilterActive() const { return trayFilter().isActive(); }

bool PuzzleView::passesFilter(int piece) const { return passes(trayFilter(), piece); }

std::vector<int> PuzzleView::visiblePieces() const {
    const std::vector<int> &tray = m_session.tray();
    // Read and parsed once for the whole tray, not once a piece.
    const TrayFilter filter = trayFilter();
    if (!filter.isActive()) return tray;
    std::vector<int> shown;
    std::copy_if(tray.begin(), tray.end(), std::back_inserter(shown),
                 [this, &filter](int piece) { return passes(filter, piece); });
    return shown;
}

void PuzzleView::clearTrayFilter() {
    setEdgesOnly(false);
    setTabsText(QString());
}

bool PuzzleView::filterHidesEveryTrayPiece() const {
    return isFilterActive() && !m_session.tray().empty() && !m_session.tableOn() && visiblePieces().empty();
}

void PuzzleView::checkFilterLeavesNothing() {
    const bool hidesAll = filterHidesEveryTrayPiece();
    const bool became = hidesAll && !m_filterHidesAll;
    m_filterHidesAll = hidesAll;
    if (became) clearTrayFilter();
}

// Actions.

void PuzzleView::leave() {
    stopBot();
    if (m_onClose) m_onClose();
}

void PuzzleView::toggleMute() { m_sound->setMuted(!m_sound->isMuted()); }

void PuzzleView::askHint() {
    m_sound->play(SoundPlayer::Effect::hint);
    m_session.requestHint();
}

void PuzzleView::togglePreview() {
    showPreview = !showPreview;
    notify();
}

void PuzzleView::toggleOptions() {
    showOptions = !showOptions;
    notify();
}

void PuzzleView::toggleBot() {
    if (m_bot->isOn())
        stopBot();
    else
        startBot();
}

void PuzzleView::retryLoad() { m_session.retry(); }

TaskHandle PuzzleView::newTask() { return std::make_shared<ScreenTask>(*m_scheduler, this); }

void PuzzleView::startBot() {
    if (m_session.phase() != PuzzleSession::Phase::ready || m_session.isComplete() || botTask) return;
    m_bot->setOn(true);
    showStrip();
    m_session.setHintPiece(std::nullopt);
    botTask = newTask();
    m_botLast.reset();
    const TaskHandle task = botTask;
    notify();
    playPass(task);
}

void PuzzleView::stopBot() {
    if (botTask) botTask->cancel();
    botTask.reset();
    if (nextTask) nextTask->cancel();
    nextTask.reset();
    m_bot->setOn(false);
    botPiece.reset();
    // Only what the bot carries goes back; a drag of the player's is left alone.
    if (drag && drag->byBot) drag.reset();
    if (tableDrag && tableDrag->byBot) tableDrag.reset();
    notify();
}

void PuzzleView::endLoop(const TaskHandle &task) {
    // A stop and a quick start may have put a new loop in place: it is not this loop's to clear.
    if (botTask != task) return;
    botTask.reset();
    botPiece.reset();
    notify();
}

void PuzzleView::playPass(const TaskHandle &task) {
    if (task->isCancelled() || m_session.isComplete()) {
        endLoop(task);
        return;
    }
    if (m_session.isPaused()) {
        task->sleep(botPauseNapMs, [this, task] { playPass(task); });
        return;
    }
    std::vector<int> candidates = m_session.tableOn() ? m_session.tray() : visiblePieces();
    if (candidates.empty()) {
        // The filter hides every piece left: it is cleared for good and the bot takes them all.
        clearTrayFilter();
        candidates = m_session.tray();
    }
    const std::vector<int> placed(m_session.placed().begin(), m_session.placed().end());
    const std::optional<int> piece =
        PuzzleBot::nextPiece(m_session.grid().rows, m_session.grid().cols, placed, candidates, m_botLast);
    if (!piece) {
        endLoop(task);
        return;
    }
    const int chosen = *piece;
    auto next = [this, task, chosen] {
        m_botLast = chosen;
        playPass(task);
    };
    if (m_session.tableOn())
        botTableMove(task, chosen, std::move(next));
    else
        botTrayMove(task, chosen, std::move(next));
}

namespace {

struct BotPace {
    int thinkLow;
    int thinkHigh;
    int glide;
    int turnPause;
};

BotPace paceOf(BotSettings::Speed speed) {
    switch (speed) {
    case BotSettings::Speed::slow: return {1400, 2200, 1100, 440};
    case BotSettings::Speed::medium: return {500, 800, 500, 200};
    case BotSettings::Speed::fast: return {120, 200, 200, 120};
    }
    return {500, 800, 500, 200};
}

double easeInOutProgress(double t) {
    // The standard ease-in-out curve, as every timed motion of the screen uses.
    return morrowick::easeInOut(t);
}

} // namespace

int PuzzleView::thinkMs() const {
    const BotPace pace = paceOf(m_bot->speed());
    // The system's random source, not the puzzle's seeded one.
    return static_cast<int>(QRandomGenerator::global()->bounded(pace.thinkLow, pace.thinkHigh + 1));
}

int PuzzleView::glideMs() const { return paceOf(m_bot->speed()).glide; }

int PuzzleView::turnPauseMs() const { return paceOf(m_bot->speed()).turnPause; }

QPointF PuzzleView::botDelta(int group) const {
    const double s = boardScale() * zoom * m_session.cell();
    const PuzzleTable::Group *found = m_session.table().groupWithID(group);
    const Vec2 offset = found ? found->offset : Vec2{};
    return {-offset.x * s, -offset.y * s};
}

void PuzzleView::turnUpright(const TaskHandle &task, int piece, int stepsLeft, Then done) {
    if (stepsLeft <= 0 || !m_session.rotationOn() || m_session.isUpright(piece) || task->isCancelled()) {
        done();
        return;
    }
    m_session.turnPiece(piece);
    m_sound->play(SoundPlayer::Effect::click);
    task->sleep(turnPauseMs(), [this, task, piece, stepsLeft, done = std::move(done)]() mutable {
        turnUpright(task, piece, stepsLeft - 1, std::move(done));
    });
}

void PuzzleView::glide(const TaskHandle &task, int elapsedMs, int totalMs, std::function<void(double)> step, Then done) {
    const double t = totalMs > 0 ? std::clamp(double(elapsedMs) / totalMs, 0.0, 1.0) : 1.0;
    step(easeInOutProgress(t));
    if (elapsedMs >= totalMs) {
        done();
        return;
    }
    const int frame = std::min(16, totalMs - elapsedMs);
    task->sleep(frame, [this, task, elapsedMs, totalMs, frame, step = std::move(step), done = std::move(done)]() mutable {
        glide(task, elapsedMs + frame, totalMs, std::move(step), std::move(done));
    });
}

void PuzzleView::botTrayMove(const TaskHandle &task, int piece, Then done) {
    botPiece = piece;
    emit botScrollRequested(piece);
    notify();
    task->sleep(thinkMs(), [this, task, piece, done = std::move(done)]() mutable {
        turnUpright(task, piece, 4, [this, task, piece, done = std::move(done)]() mutable {
            if (task->isCancelled()) return;
            const QPointF start = !botPieceFrame.isEmpty() ? botPieceFrame.center() : trayFrame.center();
            drag = DragInfo{piece, start + QPointF(0, lift), true};
            m_sound->play(SoundPlayer::Effect::click);
            ensureVisible(piece);
            notify();
            task->sleep(botLiftRestMs, [this, task, piece, start, done = std::move(done)]() mutable {
                const int glideTime = glideMs();
                // The target is read on every frame: a zoom or pan during the glide still lands it.
                auto step = [this, piece, start](double progress) {
                    if (!drag || !drag->byBot || drag->piece != piece) return;
                    drag->location = start + (screenTarget(piece) - start) * progress;
                    notify();
                };
                glide(task, 0, glideTime, std::move(step), [this, task, piece, done = std::move(done)]() mutable {
                    task->sleep(botDropRestMs, [this, piece, done = std::move(done)] {
                        if (drag && drag->byBot && drag->piece == piece) dropPiece(piece, PlacedBy::bot, screenTarget(piece));
                        done();
                    });
                });
            });
        });
    });
}

void PuzzleView::botTableMove(const TaskHandle &task, int piece, Then done) {
    botPiece = piece;
    const int cols = std::max(1, m_session.grid().cols);
    if (const std::optional<Vec2> centre = m_session.table().pieceCentre(piece, cols)) reveal(centre->x, centre->y);
    notify();
    task->sleep(thinkMs(), [this, task, piece, done = std::move(done)]() mutable {
        turnUpright(task, piece, 4, [this, task, piece, done = std::move(done)]() mutable {
            if (task->isCancelled()) return;
            const PuzzleTable::Group *group = m_session.table().groupContaining(piece);
            if (!group) {
                done();
                return;
            }
            const int id = group->id;
            m_session.bringGroupToFront(id);
            tableDrag = TableDrag{id, QPointF(0, lift), true};
            m_sound->play(SoundPlayer::Effect::click);
            ensureVisible(piece);
            notify();
            task->sleep(botLiftRestMs, [this, task, id, done = std::move(done)]() mutable {
                auto step = [this, id](double progress) {
                    if (!tableDrag || !tableDrag->byBot || tableDrag->group != id) return;
                    tableDrag->delta = QPointF(0, lift) + (botDelta(id) - QPointF(0, lift)) * progress;
                    notify();
                };
                glide(task, 0, glideMs(), std::move(step), [this, task, id, done = std::move(done)]() mutable {
                    task->sleep(botDropRestMs, [this, id, done = std::move(done)] {
                        if (tableDrag && tableDrag->byBot && tableDrag->group == id) dropGroup(id, PlacedBy::bot, botDelta(id));
                        done();
                    });
                });
            });
        });
    });
}

void PuzzleView::showStrip() {
    stripShown = true;
    if (stripTask) stripTask->cancel();
    stripTask = newTask();
    hideStripLater();
    notify();
}

void PuzzleView::hideStripLater() {
    stripTask->sleep(stripHideMs, [this] {
        stripShown = false;
        notify();
    });
}

void PuzzleView::screenTapped() {
    if (m_bot->isOn()) showStrip();
}

void PuzzleView::turnTrayPiece(int piece) {
    if (!m_session.rotationOn()) return;
    m_session.turnPiece(piece);
    m_sound->play(SoundPlayer::Effect::click);
}

void PuzzleView::pickUp(int piece) {
    if (botTask) stopBot();
    if (m_session.hintPiece() != piece) m_session.setHintPiece(std::nullopt);
    m_sound->play(SoundPlayer::Effect::click);
}

void PuzzleView::trayDragChanged(int piece, QPointF location) {
    if (!drag || drag->byBot) {
        pickUp(piece);
        drag = DragInfo{piece, {}, false};
    }
    if (!drag || drag->piece != piece) return;
    drag->location = location + QPointF(0, lift);
    trackEdgePan(location);
    notify();
}

void PuzzleView::trayDragEnded(int piece) {
    stopEdgePan();
    if (drag && drag->piece == piece && !drag->byBot) dropPiece(piece, PlacedBy::player, drag->location);
}

void PuzzleView::trayDragCancelled(int piece) {
    stopEdgePan();
    if (drag && drag->piece == piece && !drag->byBot) {
        drag.reset();
        notify();
    }
}

PuzzleView::DropOutcome PuzzleView::dropPiece(int piece, PlacedBy by, QPointF location) {
    DropOutcome outcome = DropOutcome::nothing;
    const double s = boardScale() * zoom;
    if (s > 0) {
        const QPointF target = screenTarget(piece);
        const double tol = s * m_session.cell();
        const QPointF offset = location - target;
        const double d = std::hypot(offset.x(), offset.y());
        if (d < 0.6 * tol) {
            if (m_session.isUpright(piece)) {
                m_session.place(piece, by);
                m_haptics->perform(Haptics::Pattern::alignment);
                m_sound->play(SoundPlayer::Effect::match);
                outcome = DropOutcome::placed;
            } else {
                m_haptics->perform(Haptics::Pattern::generic);
                m_sound->play(SoundPlayer::Effect::error);
                outcome = DropOutcome::refused;
            }
        } else {
            const double band = 0.5 * tol;
            if (boardRect().adjusted(-band, -band, band, band).contains(location)) {
                m_session.setMistakes(m_session.mistakes() + 1);
                m_haptics->perform(Haptics::Pattern::generic);
                m_sound->play(SoundPlayer::Effect::error);
                outcome = DropOutcome::mistake;
            }
        }
    }
    drag.reset();
    notify();
    return outcome;
}

void PuzzleView::areaFrameChanged(const QRectF &frame) {
    areaFrame = frame;
    if (frame.height() > 0) m_session.setTableAspect(frame.width() / frame.height());
    notify();
}

void PuzzleView::handlePhaseChange() {
    if (m_session.phase() == PuzzleSession::Phase::ready && m_bot->isOn() && !botTask) startBot();
}

void PuzzleView::handleCompletion() {
    for (TaskHandle *task : {&m_winTask, &m_promotionTask}) {
        if (*task) (*task)->cancel();
        task->reset();
    }
    if (!m_session.isComplete()) {
        // Started over: the cards go at once.
        showWin = false;
        showPromotion = false;
        notify();
        return;
    }
    m_haptics->perform(Haptics::Pattern::levelChange);
    m_sound->play(SoundPlayer::Effect::win);
    m_winTask = newTask();
    m_winTask->sleep(winCardDelayMs, [this] {
        showWin = true;
        notify();
    });
    if (finishPromotes()) {
        m_promotionTask = newTask();
        m_promotionTask->sleep(promotionDelayMs, [this] {
            showPromotion = true;
            notify();
        });
    }
    if (m_bot->isOn()) scheduleNextPuzzle();
    emit completed();
    notify();
}

void PuzzleView::bringAllPieces() {
    m_session.bringAllToBoard();
    m_sound->play(SoundPlayer::Effect::restart);
    // The pieces now lie all round the board: the camera goes back to the whole table, so that they
    // do not seem to vanish from a zoomed-in view.
    if (isZoomed()) {
        viewMotion = Motion::easeInOut(0.3);
        resetZoom();
    }
}

bool PuzzleView::finishPromotes() const {
    const std::optional<RankSystem::Outcome> &outcome = m_session.rankOutcome();
    return outcome && (outcome->before.step() < outcome->after.step() || !outcome->newAwards.isEmpty());
}

void PuzzleView::scheduleNextPuzzle() {
    if (nextTask) nextTask->cancel();
    nextTask = newTask();
    nextTask->sleep(nextPuzzleDelayMs, [this] {
        if (m_bot->isOn() && m_onNext) m_onNext();
    });
}

void PuzzleView::goToNextPuzzle() {
    if (nextTask) nextTask->cancel();
    if (m_onNext) m_onNext();
}

void PuzzleView::replay() {
    if (nextTask) nextTask->cancel();
    showWin = false;
    notify();
    m_sound->play(SoundPlayer::Effect::restart);
    m_session.startOver();
    if (m_bot->isOn()) startBot();
}

void PuzzleView::dismissPromotion() {
    showPromotion = false;
    notify();
}

void PuzzleView::tableModeChanged() {
    viewMotion = Motion::easeInOut(0.3);
    resetZoom();
    dragIsTable.reset();
    drag.reset();
    tableDrag.reset();
    checkFilterLeavesNothing();
    notify();
}

void PuzzleView::appear() { m_session.load(); }

void PuzzleView::cleanUp() {
    if (m_cleanedUp) return;
    m_cleanedUp = true;
    m_session.saveNow();
    m_session.stopTimer();
    // The handles stay: only what they run is stopped.
    for (const TaskHandle &task : {botTask, nextTask, stripTask, m_winTask, m_promotionTask}) {
        if (task) task->cancel();
    }
    stopEdgePan();
}

} // namespace morrowick
