#include "play/puzzle_view.h"
#include "presentation/presentation_keys.h"
#include "play/play_keys.h"

#include "engine/bot_settings.h"
#include "engine/jigsaw_grid.h"
#include "engine/puzzle_session.h"
#include "engine/tray_tools.h"
#include "platform/haptics.h"
#include "platform/user_defaults.h"
#include "presentation/sound_player.h"

#include <algorithm>
#include <cmath>

namespace morrowick {

PuzzleView::PuzzleView(PuzzleSession &session, Services services, QObject *parent)
    : QObject(parent),
      m_session(session),
      m_defaults(services.defaults ? services.defaults : &UserDefaults::shared()),
      m_sound(services.sound ? services.sound : &SoundPlayer::shared()),
      m_bot(services.bot ? services.bot : &BotSettings::shared()),
      m_haptics(services.haptics ? services.haptics : &Haptics::shared()),
      m_frames(services.frames ? services.frames : &FrameDriver::shared()),
      m_camera(session, *m_frames),
      m_botDriver(*this),
      m_finish(*m_frames),
      m_motion(session, *m_frames) {
    connect(&m_camera, &PuzzleCamera::changed, this, &PuzzleView::cameraChanged);
    // The carried group keeps its place under the pointer while the edge pan moves the board.
    connect(&m_camera, &PuzzleCamera::edgePanned, this, [this](QPointF moved) {
        if (!m_tableDrag || m_tableDrag->byBot) return;
        m_tablePanOffset += moved;
        m_tableDrag->delta -= moved;
        emit carriedChanged();
    });
    connect(&m_botDriver, &BotDriver::changed, this, &PuzzleView::botChanged);
    connect(&m_finish, &FinishTimeline::changed, this, &PuzzleView::overlaysChanged);
    connect(&m_finish, &FinishTimeline::nextPuzzleDue, this, [this] {
        if (m_bot->isOn()) emit nextPuzzleRequested();
    });
    watchSession();
}

PuzzleView::~PuzzleView() {
    // A pending step holds its task; cancelling lets go of it while the scheduler still stands.
    if (m_stripTask) m_stripTask->cancel();
}

void PuzzleView::watchSession() {
    // Hooks fire for changes while the screen is shown, never for the values it starts with.
    connect(m_bot, &BotSettings::speedChanged, this, [this] { showStrip(); });
    connect(m_bot, &BotSettings::isOnChanged, this, &PuzzleView::botChanged);
    connect(m_sound, &SoundPlayer::mutedChanged, this, &PuzzleView::optionsChanged);
    connect(&m_session, &PuzzleSession::phaseChanged, this, &PuzzleView::handlePhaseChange);
    connect(&m_session, &PuzzleSession::completionChanged, this, &PuzzleView::handleCompletion);
    connect(&m_session, &PuzzleSession::tableOnChanged, this, &PuzzleView::tableModeChanged);
    // A new hint on a zoomed board is panned into view.
    connect(&m_session, &PuzzleSession::hintPieceChanged, this, [this] {
        if (const std::optional<int> hint = m_session.hintPiece()) ensureVisible(*hint);
    });
    for (auto signal : {&PuzzleSession::trayChanged, &PuzzleSession::puzzleChanged, &PuzzleSession::tableChanged}) {
        connect(&m_session, signal, this, &PuzzleView::checkFilterLeavesNothing);
    }
    const auto filterChanged = [this] {
        checkFilterLeavesNothing();
        emit trayFilterChanged();
    };
    m_defaults->follow(PlayKeys::edgesOnly, this, filterChanged);
    m_defaults->follow(PlayKeys::tabs, this, filterChanged);
    for (const BoolSetting &option : {PlayKeys::ghost, PresentationKeys::relax})
        m_defaults->follow(option, this, [this] { emit optionsChanged(); });
    m_filterHidesAll = filterHidesEveryTrayPiece();
}

// Stored settings.

bool PuzzleView::showGhost() const { return m_defaults->value(PlayKeys::ghost); }
void PuzzleView::setShowGhost(bool on) { m_defaults->set(PlayKeys::ghost, on); }
bool PuzzleView::edgesOnly() const { return m_defaults->value(PlayKeys::edgesOnly); }
void PuzzleView::setEdgesOnly(bool on) { m_defaults->set(PlayKeys::edgesOnly, on); }
bool PuzzleView::relax() const { return m_defaults->value(PresentationKeys::relax); }
void PuzzleView::setRelax(bool on) { m_defaults->set(PresentationKeys::relax, on); }
QString PuzzleView::tabsText() const { return m_defaults->value(PlayKeys::tabs); }
void PuzzleView::setTabsText(const QString &text) { m_defaults->set(PlayKeys::tabs, text); }

// Geometry.

QSizeF PuzzleView::boardSize() const { return geometry().boardSize(); }
QSizeF PuzzleView::tableMargin() const { return geometry().tableMargin(); }
QSizeF PuzzleView::worldSize() const { return geometry().worldSize(); }
double PuzzleView::boardScale() const { return geometry().boardScale(); }
QRectF PuzzleView::worldRect() const { return geometry().worldRect(); }
QRectF PuzzleView::boardRect() const { return geometry().boardRect(); }
QPointF PuzzleView::cellCenter(int piece, double dx, double dy) const { return geometry().cellCenter(piece, dx, dy); }

double PuzzleView::turnAngle(int piece) const {
    // The namespace is needed: inside the class the plain name finds this method, not the free
    // function.
    return morrowick::turnAngle(m_session.rotationOn(), m_session.turns(), piece);
}

int PuzzleView::quarterTurns(int piece) const {
    const std::vector<int> &turns = m_session.turns();
    if (!m_session.rotationOn() || piece < 0 || piece >= static_cast<int>(turns.size())) return 0;
    // Keeps the last two bits, the remainder by four: 5 turns give 1. turnAngle() keeps the full
    // 5, or 450 degrees, so the two agree in direction but not in number.
    return turns[static_cast<std::size_t>(piece)] & 3;
}

int PuzzleView::tabPad(int cell) { return static_cast<int>(JigsawGrid::tabPad(cell)); }

// The side of a tray slot whose cell part is trayCell wide, with room for tabs on both sides in
// the same proportion. If a cell of 100 had a pad of 25, the slot would be 1.5 times trayCell.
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
    // An empty set means no limit on tabs, not that no piece passes.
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
    // An empty tray has nothing to hide, and the filter doesn't count while the table is on.
    return isFilterActive() && !m_session.tray().empty() && !m_session.tableOn() && visiblePieces().empty();
}

// Clears the filter only at the moment it starts to hide everything. The new state is stored
// before clearing, because clearing writes the very settings whose changes lead back here; with
// the old state still in place, a nested call would clear again.
void PuzzleView::checkFilterLeavesNothing() {
    const bool hidesAll = filterHidesEveryTrayPiece();
    const bool became = hidesAll && !m_filterHidesAll;
    m_filterHidesAll = hidesAll;
    if (became) clearTrayFilter();
}

// Actions.

void PuzzleView::leave() {
    stopBot();
    emit leaveRequested();
}

void PuzzleView::toggleMute() { m_sound->setMuted(!m_sound->isMuted()); }

void PuzzleView::askHint() {
    m_sound->play(SoundPlayer::Effect::hint);
    m_session.requestHint();
}

void PuzzleView::togglePreview() {
    m_showPreview = !m_showPreview;
    emit overlaysChanged();
}

void PuzzleView::toggleOptions() { setShowOptions(!m_showOptions); }

void PuzzleView::setShowOptions(bool on) {
    if (on == m_showOptions) return;
    m_showOptions = on;
    emit overlaysChanged();
}

void PuzzleView::setShowFilter(bool on) {
    if (on == m_showFilter) return;
    m_showFilter = on;
    emit overlaysChanged();
}

void PuzzleView::setDrag(std::optional<DragInfo> drag) {
    m_drag = std::move(drag);
    emit carriedChanged();
}

void PuzzleView::setTableDrag(std::optional<TableDrag> drag) {
    m_tableDrag = std::move(drag);
    emit carriedChanged();
}

void PuzzleView::toggleBot() {
    if (m_bot->isOn())
        stopBot();
    else
        startBot();
}

void PuzzleView::retryLoad() { m_session.retry(); }

TaskHandle PuzzleView::newTask() { return std::make_shared<ScreenTask>(*m_frames, this); }

void PuzzleView::startBot() {
    if (m_session.phase() != PuzzleSession::Phase::ready || m_session.isComplete() || m_botDriver.isRunning()) return;
    m_bot->setOn(true);
    showStrip();
    m_session.setHintPiece(std::nullopt);
    m_botDriver.start();
}

void PuzzleView::stopBot() {
    m_botDriver.stop();
    m_finish.cancelNextPuzzle();
    m_bot->setOn(false);
    // Only what the bot carries goes back; a drag of the player's is left alone.
    putBackCarried(true);
}

std::optional<QRectF> PuzzleView::trayCellFrame(int piece) const {
    return m_trayCells ? m_trayCells(piece) : std::nullopt;
}

void PuzzleView::putBackCarried(bool byBot) {
    const QPointF lag = m_motion.carriedLag();
    if (m_drag && m_drag->byBot == byBot) {
        const int piece = m_drag->piece;
        const QPointF from = m_drag->location + lag;
        setDrag(std::nullopt);
        m_motion.flyBack(piece, from, pieceImageSize(carriedScale()));
    }
    if (m_tableDrag && m_tableDrag->byBot == byBot) {
        const TableDrag carried = *m_tableDrag;
        const double u = carriedScale() * m_session.cell();
        const PuzzleTable::Group *group = m_session.table().groupWithID(carried.group);
        setTableDrag(std::nullopt);
        if (group && u > 0) m_motion.settle(group->pieces, (carried.delta + lag) / u, PieceMotion::dropSpring());
    }
}

QPointF PuzzleView::botDelta(int group) const {
    const double s = boardScale() * zoom() * m_session.cell();
    const PuzzleTable::Group *found = m_session.table().groupWithID(group);
    const Vec2 offset = found ? found->offset : Vec2{};
    return {-offset.x * s, -offset.y * s};
}

void PuzzleView::showStrip() {
    m_stripShown = true;
    if (m_stripTask) m_stripTask->cancel();
    m_stripTask = newTask();
    hideStripLater();
    emit botChanged();
}

void PuzzleView::hideStripLater() {
    m_stripTask->sleep(stripHideMs, [this] {
        m_stripShown = false;
        emit botChanged();
    });
}

void PuzzleView::screenTapped() {
    if (m_bot->isOn()) showStrip();
}

void PuzzleView::turnTrayPiece(int piece) {
    if (!m_session.rotationOn()) return;
    animate(Motion::easeInOut(0.2), [&] { m_session.turnPiece(piece); });
    m_sound->play(SoundPlayer::Effect::click);
}

void PuzzleView::pickUp(int piece) {
    if (m_botDriver.isRunning()) stopBot();
    if (m_session.hintPiece() != piece) m_session.setHintPiece(std::nullopt);
    m_sound->play(SoundPlayer::Effect::click);
}

void PuzzleView::trayDragChanged(int piece, QPointF location) {
    if (!m_drag || m_drag->byBot) {
        pickUp(piece);
        // A piece still flying back to its cell is taken from where it is shown.
        const std::optional<QRectF> cell = trayCellFrame(piece);
        const std::optional<QRectF> shown = cell ? m_motion.flightRect(piece, *cell) : std::nullopt;
        m_motion.land(piece);
        m_motion.lift({}, shown ? shown->center() - location : QPointF(), PieceMotion::liftSpring());
        m_drag = DragInfo{piece, {}, false};
    }
    if (!m_drag || m_drag->piece != piece) return;
    m_drag->location = location;
    trackEdgePan(location);
    emit carriedChanged();
}

void PuzzleView::trayDragEnded(int piece) {
    stopEdgePan();
    if (m_drag && m_drag->piece == piece && !m_drag->byBot) dropPiece(piece, PlacedBy::player, m_drag->location);
}

void PuzzleView::trayDragCancelled(int piece) {
    stopEdgePan();
    if (m_drag && m_drag->piece == piece && !m_drag->byBot) putBackCarried(false);
}

PuzzleView::DropOutcome PuzzleView::dropPiece(int piece, PlacedBy by, QPointF location) {
    DropOutcome outcome = DropOutcome::nothing;
    const double s = boardScale() * zoom();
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
    // A piece that did not go onto the board flies back to its cell.
    if (outcome == DropOutcome::placed) {
        setDrag(std::nullopt);
    } else if (m_drag && m_drag->piece == piece) {
        putBackCarried(m_drag->byBot);
    } else {
        m_motion.flyBack(piece, location, pieceImageSize(s));
    }
    return outcome;
}

void PuzzleView::areaFrameChanged(const QRectF &frame) {
    if (frame.height() > 0) m_session.setTableAspect(frame.width() / frame.height());
    m_camera.setAreaFrame(frame);
}

void PuzzleView::handlePhaseChange() {
    if (m_session.phase() == PuzzleSession::Phase::ready && m_bot->isOn() && !m_botDriver.isRunning()) startBot();
}

void PuzzleView::handleCompletion() {
    if (!m_session.isComplete()) {
        // Started over: the cards go at once.
        m_finish.cleared();
        return;
    }
    m_haptics->perform(Haptics::Pattern::levelChange);
    m_sound->play(SoundPlayer::Effect::win);
    m_finish.finished(finishPromotes());
    if (m_bot->isOn()) scheduleNextPuzzle();
    emit completed();
}

void PuzzleView::switchRotation(bool on) {
    if (on == m_session.rotationOn()) return;
    animate(Motion::easeInOut(0.3), [&] { m_session.setRotation(on); });
}

void PuzzleView::switchTable(bool on) {
    if (on == m_session.tableOn()) return;
    emit tableSwitching();
    animate(Motion::easeInOut(0.3), [&] { m_session.setTableMode(on); });
}

void PuzzleView::bringAllPieces() {
    animate(Motion::easeInOut(0.5), [this] { m_session.bringAllToBoard(); });
    m_sound->play(SoundPlayer::Effect::restart);
    // The pieces now lie all round the board: the camera goes back to the whole table, so that they
    // do not seem to vanish from a zoomed-in view.
    if (isZoomed()) resetZoom(Motion::easeInOut(0.3));
}

bool PuzzleView::finishPromotes() const {
    const std::optional<RankSystem::Outcome> &outcome = m_session.rankOutcome();
    // True when the finish raised the rank's step or brought a new award. Without an outcome it is
    // false and no promotion card is planned.
    return outcome && (outcome->before.step() < outcome->after.step() || !outcome->newAwards.isEmpty());
}

void PuzzleView::scheduleNextPuzzle() { m_finish.scheduleNextPuzzle(); }

void PuzzleView::goToNextPuzzle() {
    m_finish.cancelNextPuzzle();
    emit nextPuzzleRequested();
}

void PuzzleView::replay() {
    m_finish.cancelNextPuzzle();
    m_finish.hideWin();
    m_sound->play(SoundPlayer::Effect::restart);
    m_session.startOver();
    if (m_bot->isOn()) startBot();
}

void PuzzleView::dismissPromotion() { m_finish.dismissPromotion(); }

void PuzzleView::tableModeChanged() {
    resetZoom(Motion::easeInOut(0.3));
    m_dragIsTable.reset();
    m_drag.reset();
    m_tableDrag.reset();
    checkFilterLeavesNothing();
    emit carriedChanged();
}

void PuzzleView::appear() { m_session.load(); }

void PuzzleView::cleanUp() {
    if (m_cleanedUp) return;
    m_cleanedUp = true;
    m_session.saveNow();
    m_session.stopTimer();
    m_botDriver.stop();
    m_finish.stopAll();
    if (m_stripTask) m_stripTask->cancel();
    stopEdgePan();
}

} // namespace morrowick
