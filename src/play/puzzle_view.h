#pragma once

#include "engine/puzzle_table.h"
#include "play/bot_driver.h"
#include "play/finish_timeline.h"
#include "play/piece_motion.h"
#include "play/play_geometry.h"
#include "play/puzzle_camera.h"
#include "play/screen_task.h"
#include "ui/frame_driver.h"
#include "ui/motion.h"

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace morrowick {

class BotSettings;
class FrameDriver;
class Haptics;
class PuzzleSession;
class SoundPlayer;
class UserDefaults;

// What the puzzle screen uses from outside; anything left empty is the game's own.
struct PuzzleViewServices {
    UserDefaults *defaults = nullptr;
    SoundPlayer *sound = nullptr;
    BotSettings *bot = nullptr;
    Haptics *haptics = nullptr;
    // The one clock of the screen: its frames drive what moves, its timers the timed steps.
    FrameDriver *frames = nullptr;
};

// The puzzle screen's model: everything the screen knows beyond its session, with the geometry that
// maps the puzzle's cells onto the screen and the actions of its controls. It has no widgets, so every
// rule of the screen can be tested without pixels. Positions are in the screen widget's own
// coordinates (the "puzzle" space). Its state is its own: widgets change it through its operations,
// and each part tells of its changes with a signal of its own (what is carried, the camera, the
// overlays and cards, the bot, the tray filter and the options).
class PuzzleView : public QObject {
    Q_OBJECT

public:
    // The carried tray piece, by the player or the bot.
    struct DragInfo {
        int piece = 0;
        QPointF location; // the pointer; the piece is centred and judged there
        bool byBot = false;
        friend bool operator==(const DragInfo &, const DragInfo &) = default;
    };

    // The carried table group: how far it is shown from where its pieces lie, in screen points.
    struct TableDrag {
        int group = 0;
        QPointF delta;
        bool byBot = false;
        friend bool operator==(const TableDrag &, const TableDrag &) = default;
    };

    using Services = PuzzleViewServices;

    static constexpr double trayCell = 70;  // a piece body's side in the tray
    static constexpr double boardPad = PlayGeometry::boardPad; // wood round the board in the play area
    static constexpr double edgeBand = PuzzleCamera::edgeBand;
    static constexpr int stripHideMs = 4000;

    explicit PuzzleView(PuzzleSession &session, Services services = {}, QObject *parent = nullptr);
    ~PuzzleView() override;

    [[nodiscard]] PuzzleSession &session() const { return m_session; }
    [[nodiscard]] SoundPlayer &sound() const { return *m_sound; }
    [[nodiscard]] BotSettings &bot() const { return *m_bot; }
    [[nodiscard]] Haptics &haptics() const { return *m_haptics; }
    [[nodiscard]] FrameDriver &frames() const { return *m_frames; }
    [[nodiscard]] UserDefaults &defaults() const { return *m_defaults; }
    [[nodiscard]] PuzzleCamera &camera() { return m_camera; }
    [[nodiscard]] const PuzzleCamera &camera() const { return m_camera; }
    [[nodiscard]] BotDriver &botDriver() { return m_botDriver; }
    [[nodiscard]] const BotDriver &botDriver() const { return m_botDriver; }
    [[nodiscard]] const FinishTimeline &finishTimeline() const { return m_finish; }
    // How the pieces are shown on their way (turns, glides, lifts and flights back to the tray).
    [[nodiscard]] PieceMotion &motion() { return m_motion; }
    [[nodiscard]] const PieceMotion &motion() const { return m_motion; }
    // Runs `changes`, showing what they change with `motion`.
    void animate(const Motion &motion, const std::function<void()> &changes) { m_motion.animate(motion, changes); }
    // Where the tray shows a piece's cell, in the screen (the tray tells; none while it does not show it).
    using TrayCellLocator = std::function<std::optional<QRectF>(int piece)>;
    void setTrayCellLocator(TrayCellLocator locator) { m_trayCells = std::move(locator); }
    [[nodiscard]] std::optional<QRectF> trayCellFrame(int piece) const;

    // Stored settings, shared with every screen that shows them; written at once.
    [[nodiscard]] bool showGhost() const;
    void setShowGhost(bool on);
    [[nodiscard]] bool edgesOnly() const;
    void setEdgesOnly(bool on);
    [[nodiscard]] bool relax() const;
    void setRelax(bool on);
    [[nodiscard]] QString tabsText() const;
    void setTabsText(const QString &text);

    // What is carried: a tray piece or a table group, by the player or the bot.
    [[nodiscard]] const std::optional<DragInfo> &drag() const { return m_drag; }
    [[nodiscard]] const std::optional<TableDrag> &tableDrag() const { return m_tableDrag; }
    void setDrag(std::optional<DragInfo> drag);
    void setTableDrag(std::optional<TableDrag> drag);
    // Whether the drag on the play area carries a group (none until it is known).
    [[nodiscard]] const std::optional<bool> &dragIsTable() const { return m_dragIsTable; }

    // The overlays and cards.
    [[nodiscard]] bool showPreview() const { return m_showPreview; }
    [[nodiscard]] bool showOptions() const { return m_showOptions; }
    void setShowOptions(bool on);
    [[nodiscard]] bool showFilter() const { return m_showFilter; }
    void setShowFilter(bool on);
    [[nodiscard]] bool showWin() const { return m_finish.showWin(); }
    [[nodiscard]] bool showPromotion() const { return m_finish.showPromotion(); }
    [[nodiscard]] bool isWinShown() const { return showWin(); }

    // The bot's strip of controls and the piece it moves.
    [[nodiscard]] bool stripShown() const { return m_stripShown; }
    [[nodiscard]] const std::optional<int> &botPiece() const { return m_botDriver.piece(); }
    [[nodiscard]] bool isBotRunning() const { return m_botDriver.isRunning(); }
    void setBotPieceFrame(const QRectF &frame) { m_botDriver.setPieceFrame(frame); }
    void setTrayFrame(const QRectF &frame) { m_botDriver.setTrayFrame(frame); }
    // The bot moves this piece next: the tray scrolls its cell into view.
    void requestTrayScroll(int piece) { emit botScrollRequested(piece); }

    // The camera's state, as the screen reads it most.
    [[nodiscard]] double zoom() const { return m_camera.zoom(); }
    [[nodiscard]] QPointF pan() const { return m_camera.pan(); }
    [[nodiscard]] const QRectF &areaFrame() const { return m_camera.areaFrame(); }
    [[nodiscard]] bool isZoomed() const { return m_camera.isZoomed(); }
    [[nodiscard]] Motion takeViewMotion() { return m_camera.takeViewMotion(); }

    // Geometry. Each reads the present state and changes nothing.
    [[nodiscard]] PlayGeometry geometry() const { return m_camera.geometry(); }
    [[nodiscard]] QSizeF boardSize() const;
    [[nodiscard]] QSizeF tableMargin() const;
    [[nodiscard]] QSizeF worldSize() const;
    [[nodiscard]] double boardScale() const;
    [[nodiscard]] QRectF worldRect() const;
    [[nodiscard]] QRectF boardRect() const;
    [[nodiscard]] QPointF cellCenter(int piece, double dx, double dy) const;
    [[nodiscard]] QPointF screenTarget(int piece) const { return cellCenter(piece, 0, 0); }
    [[nodiscard]] double turnAngle(int piece) const; // radians
    // The same as whole quarter turns, 0 to 3: how a piece's sprite is turned.
    [[nodiscard]] int quarterTurns(int piece) const;
    // Tab room on each side of a piece image, in model points; the same expression as the session's.
    [[nodiscard]] static int tabPad(int cell);
    // The side of a tray slot: a piece image scaled so that its body is trayCell.
    [[nodiscard]] static double traySlotSide(int cell);
    [[nodiscard]] double traySlotSide() const;
    [[nodiscard]] static double trayPanelHeight(int cell) { return traySlotSide(cell) + 16; }
    // The side of a piece image (its cell and tab room) drawn at a scale.
    [[nodiscard]] double pieceImageSize(double scale) const;

    // The tray filter: the stored settings as they stand now.
    struct TrayFilter {
        bool edgesOnly = false;
        std::set<int> allowed; // outward tab counts; empty allows any
        [[nodiscard]] bool isActive() const { return edgesOnly || !allowed.empty(); }
    };
    [[nodiscard]] TrayFilter trayFilter() const;
    [[nodiscard]] bool passes(const TrayFilter &filter, int piece) const;
    [[nodiscard]] bool isFilterActive() const;
    [[nodiscard]] bool passesFilter(int piece) const;
    [[nodiscard]] std::vector<int> visiblePieces() const;
    void clearTrayFilter();

    // The top bar's actions.
    void leave();
    void toggleMute();
    void askHint();
    void togglePreview();
    void toggleOptions();
    void toggleBot();
    void retryLoad();

    // The bot: its switch and its play loop (see BotDriver).
    void startBot();
    void stopBot();
    // The drag delta that carries a table group onto its solved place, in screen points.
    [[nodiscard]] QPointF botDelta(int group) const;
    void showStrip();
    void screenTapped();

    // The tray.
    enum class DropOutcome { placed, refused, mistake, nothing };
    // A tap on a tray piece: a quarter turn while turning is on.
    void turnTrayPiece(int piece);
    // A player's pick-up of a tray piece or of a table group (with its first piece).
    void pickUp(int piece);
    void trayDragChanged(int piece, QPointF location);
    void trayDragEnded(int piece);
    // The drag is given up (Escape, the pointer taken away): the piece goes back to its cell.
    void trayDragCancelled(int piece);
    // Judges a tray piece let go at `location`, for the player and the bot alike.
    DropOutcome dropPiece(int piece, PlacedBy by, QPointF location);

    // Edge auto-pan follows the pointer of a drag (see PuzzleCamera).
    void trackEdgePan(QPointF pointer) { m_camera.trackEdgePan(pointer); }
    void stopEdgePan() { m_camera.stopEdgePan(); }
    [[nodiscard]] bool isEdgePanning() const { return m_camera.isEdgePanning(); }
    [[nodiscard]] bool isEdgeArmed() const { return m_camera.isEdgeArmed(); }
    [[nodiscard]] const std::optional<QPointF> &edgePointer() const { return m_camera.edgePointer(); }
    // How far the edge auto-pan has moved the board under the carried group since it was picked up.
    [[nodiscard]] QPointF tablePanOffset() const { return m_tablePanOffset; }

    [[nodiscard]] QPointF edgeVelocity(QPointF point) const { return m_camera.edgeVelocity(point); }
    void edgePanStep(double seconds) { m_camera.edgePanStep(seconds); }
    static constexpr double edgeTopSpeed = PuzzleCamera::edgeTopSpeed;
    static constexpr double edgeLongestStep = PuzzleCamera::edgeLongestStep;

    // Gestures on the board world; see PuzzleCamera for the zoom and pan themselves.
    [[nodiscard]] double maxZoom() const { return m_camera.maxZoom(); }
    [[nodiscard]] static double maxZoomFor(double cellOnScreen) { return PuzzleCamera::maxZoomFor(cellOnScreen); }
    [[nodiscard]] QPointF panLimits(double atZoom, QSizeF area) const { return m_camera.panLimits(atZoom, area); }
    [[nodiscard]] QPointF clampedPan(QPointF proposed, double atZoom, QSizeF area) const {
        return m_camera.clampedPan(proposed, atZoom, area);
    }
    void pinchChanged(double magnification, QPointF start, QSizeF area) { m_camera.pinchChanged(magnification, start, area); }
    void pinchEnded() { m_camera.pinchEnded(); }
    // A drag on the play area: where it began, where the pointer is, and the area's size.
    void dragChanged(QPointF start, QPointF location, QSizeF area);
    void dragEnded();
    // A drag on the play area is given up (Escape, the pointer taken away): a carried group goes
    // back where it lay.
    void dragCancelled();
    void handleDoubleTap(QPointF location, QSizeF area);
    void handleTap(QPointF location);
    void toggleZoom(QPointF location, QSizeF area) { m_camera.toggleZoom(location, area, Motion::instant()); }
    void panBy(QPointF delta, QSizeF area) { m_camera.panBy(delta, area); }
    void resetZoom(Motion motion = Motion::instant()) { m_camera.resetZoom(motion); }
    void reveal(double column, double row) { m_camera.reveal(column, row); }
    void ensureVisible(int piece);
    void centerOn(QPointF point) { m_camera.centerOn(point); }

    // Table groups, at points of the screen.
    [[nodiscard]] std::optional<int> hitGroup(QPointF point) const;
    void pickUpGroup(int group);
    // Carries a group (for the player or the bot), lifted from where it is shown.
    void liftGroup(int group, bool byBot);
    void updateTableDrag(QPointF translation, QPointF pointer);
    // Lets a carried group go; none when there was nothing to drop.
    std::optional<PuzzleTable::SettleResult> dropGroup(int group, PlacedBy by, QPointF delta);
    // A click on a lone table piece turns it while turning is on; says whether the click was used.
    bool turnLoneTablePiece(QPointF location, int quarterTurns);

    // The play area was laid out again: its frame in the screen, and the shape the table follows.
    void areaFrameChanged(const QRectF &frame);
    void areaSizeChanged(QSizeF size) { m_camera.areaSizeChanged(size); }

    // The options' switches of the puzzle: turning pieces and the table, each shown over 0.3 s.
    void switchRotation(bool on);
    void switchTable(bool on);

    // The table bar's "Bring all pieces to the board".
    void bringAllPieces();

    // The finish: the win card, the promotion card and, with the bot on, the next puzzle.
    // Whether the finish's outcome shows the promotion card: a higher standing, or new awards.
    [[nodiscard]] bool finishPromotes() const;
    void scheduleNextPuzzle();
    void goToNextPuzzle();
    void replay();
    void dismissPromotion();

    // The screen appeared: the puzzle loads.
    void appear();
    // The screen goes for good (closed, replaced, its window closed or the game quitting): saves the
    // puzzle, stops its clock and cancels the screen's timed work. Runs once.
    void cleanUp();
    [[nodiscard]] bool isCleanedUp() const { return m_cleanedUp; }

signals:
    // What is carried, or where, changed.
    void carriedChanged();
    // The zoom, the pan or the play area's frame changed.
    void cameraChanged();
    // The picture preview, a popover or a card came or went.
    void overlaysChanged();
    // The bot was switched, moves another piece, or its strip shows or fades.
    void botChanged();
    // The tray filter's stored settings changed.
    void trayFilterChanged();
    // Another option shown on the screen changed: the guide picture, relax mode or the sound.
    void optionsChanged();
    // The celebration begins (the screen shows the win card and what goes with it).
    void completed();
    // The bot moves this piece next: the tray scrolls its cell into view.
    void botScrollRequested(int piece);
    // The table is about to be switched on or off: what shows now can be kept to fade from.
    void tableSwitching();
    // The player leaves the puzzle; the bot's time to go to the next one came (or the player asked).
    void leaveRequested();
    void nextPuzzleRequested();

private:
    void watchSession();
    void handlePhaseChange();
    void handleCompletion();
    void tableModeChanged();
    void checkFilterLeavesNothing();
    [[nodiscard]] bool filterHidesEveryTrayPiece() const;
    [[nodiscard]] bool isBorderPiece(int piece) const;
    void hideStripLater();
    // What is carried goes back where it came from: a tray piece flies to its cell, a group settles
    // where it lies.
    void putBackCarried(bool byBot);
    [[nodiscard]] double carriedScale() const { return boardScale() * zoom(); }
    [[nodiscard]] TaskHandle newTask();

    PuzzleSession &m_session;
    UserDefaults *m_defaults;
    SoundPlayer *m_sound;
    BotSettings *m_bot;
    Haptics *m_haptics;
    FrameDriver *m_frames;
    PuzzleCamera m_camera;
    BotDriver m_botDriver;
    FinishTimeline m_finish;
    PieceMotion m_motion;
    TrayCellLocator m_trayCells;

    std::optional<DragInfo> m_drag;
    std::optional<TableDrag> m_tableDrag;
    std::optional<bool> m_dragIsTable;
    bool m_showOptions = false;
    bool m_showFilter = false;
    bool m_showPreview = false;
    bool m_stripShown = true;
    TaskHandle m_stripTask;
    QPointF m_tablePanOffset;
    bool m_filterHidesAll = false;
    bool m_cleanedUp = false;
};

} // namespace morrowick
