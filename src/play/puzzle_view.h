#pragma once

#include "engine/puzzle_table.h"
#include "play/play_geometry.h"
#include "play/screen_task.h"
#include "ui/motion.h"

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace morrowick {

class BotSettings;
class Haptics;
class PuzzleSession;
class Scheduler;
class SoundPlayer;
class UserDefaults;

// What the puzzle screen uses from outside; anything left empty is the game's own.
struct PuzzleViewServices {
    UserDefaults *defaults = nullptr;
    SoundPlayer *sound = nullptr;
    BotSettings *bot = nullptr;
    Haptics *haptics = nullptr;
    Scheduler *scheduler = nullptr;
    // Seconds on a clock that never goes back (the edge auto-pan measures its steps with it).
    std::function<double()> monotonic;
};

// The puzzle screen's model: everything the screen knows beyond its session, with the geometry that
// maps the puzzle's cells onto the screen and the actions of its controls. It has no widgets, so every
// rule of the screen can be tested without pixels. Positions are in the screen widget's own
// coordinates (the "puzzle" space).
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
    static constexpr double lift = 0;       // how far a carried piece sits above the pointer
    static constexpr double boardPad = PlayGeometry::boardPad; // wood round the board in the play area
    static constexpr double edgeBand = 48;  // width of the edge auto-pan band
    static constexpr int stripHideMs = 4000;

    PuzzleView(PuzzleSession &session, std::function<void()> onClose, std::function<void()> onNext,
               Services services = {}, QObject *parent = nullptr);
    ~PuzzleView() override;

    [[nodiscard]] PuzzleSession &session() const { return m_session; }
    [[nodiscard]] SoundPlayer &sound() const { return *m_sound; }
    [[nodiscard]] BotSettings &bot() const { return *m_bot; }
    [[nodiscard]] Haptics &haptics() const { return *m_haptics; }
    [[nodiscard]] Scheduler &scheduler() const { return *m_scheduler; }
    [[nodiscard]] UserDefaults &defaults() const { return *m_defaults; }

    // Stored settings, shared with every screen that shows them; written at once.
    [[nodiscard]] bool showGhost() const;
    void setShowGhost(bool on);
    [[nodiscard]] bool edgesOnly() const;
    void setEdgesOnly(bool on);
    [[nodiscard]] bool relax() const;
    void setRelax(bool on);
    [[nodiscard]] QString tabsText() const;
    void setTabsText(const QString &text);

    // Per-screen state. Set through the setters so that the screen hears of every change.
    std::optional<DragInfo> drag;
    std::optional<TableDrag> tableDrag;
    std::optional<bool> dragIsTable;
    bool showOptions = false;
    bool showFilter = false;
    TaskHandle edgePanTask;
    std::optional<QPointF> edgePointer;
    bool edgeArmed = false;
    QPointF tablePanOffset;
    bool showPreview = false;
    bool showWin = false;
    bool showPromotion = false;
    QRectF areaFrame;
    double zoom = 1;
    QPointF pan;
    std::optional<double> gestureZoomStart;
    std::optional<QPointF> gesturePanStart;
    TaskHandle botTask;
    std::optional<int> botPiece;
    QRectF botPieceFrame;
    QRectF trayFrame;
    bool stripShown = true;
    TaskHandle stripTask;
    TaskHandle nextTask;

    // Tells the screen that state it shows changed (call after writing the fields above).
    void notify() { emit changed(); }

    // Geometry. Each reads the present state and changes nothing.
    [[nodiscard]] PlayGeometry geometry() const;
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

    // The bot: its switch, its play loop and its moves, each timed on the screen's scheduler.
    void startBot();
    void stopBot();
    // How long the bot thinks before a move at the present speed, in ms (drawn afresh each time).
    [[nodiscard]] int thinkMs() const;
    [[nodiscard]] int glideMs() const;
    [[nodiscard]] int turnPauseMs() const;
    // The drag delta that carries a table group onto its solved place, in screen points.
    [[nodiscard]] QPointF botDelta(int group) const;
    static constexpr int botLiftRestMs = 160;
    static constexpr int botDropRestMs = 60;
    static constexpr int botPauseNapMs = 200;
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

    // Edge auto-pan follows the pointer of a drag.
    void trackEdgePan(QPointF pointer);
    void stopEdgePan();

    // Pointer positions near the play area's edges: each axis in -1...1, positive where the board
    // must move right or down to show what lies beyond the left or top edge.
    [[nodiscard]] QPointF edgeVelocity(QPointF point) const;
    // One step of the edge auto-pan loop, `seconds` after the last.
    void edgePanStep(double seconds);
    static constexpr int edgeStepMs = 16;
    static constexpr double edgeTopSpeed = 520; // points a second on each axis
    static constexpr double edgeLongestStep = 0.05; // a stalled frame pans no more than this many seconds

    // Zoom and pan of the board world. Areas are the play area's size; locations are in its own
    // coordinates unless they say "screen".
    [[nodiscard]] bool isZoomed() const { return zoom > 1.001; }
    [[nodiscard]] double maxZoom() const;
    [[nodiscard]] static double maxZoomFor(double cellOnScreen);
    [[nodiscard]] QPointF panLimits(double atZoom, QSizeF area) const;
    [[nodiscard]] QPointF clampedPan(QPointF proposed, double atZoom, QSizeF area) const;
    void pinchChanged(double magnification, QPointF start, QSizeF area);
    void pinchEnded();
    // A drag on the play area: where it began, where the pointer is, and the area's size.
    void dragChanged(QPointF start, QPointF location, QSizeF area);
    void dragEnded();
    // A drag on the play area is given up (Escape, the pointer taken away): a carried group goes
    // back where it lay.
    void dragCancelled();
    void handleDoubleTap(QPointF location, QSizeF area);
    void handleTap(QPointF location);
    void toggleZoom(QPointF location, QSizeF area);
    // The wheel or a trackpad's scroll moves a zoomed board by this much.
    void panBy(QPointF delta, QSizeF area);
    void resetZoom();
    // Pans a zoomed board so that a point (in cells from the board's top-left corner) is well in view.
    void reveal(double column, double row);
    void ensureVisible(int piece);
    // Brings a point of the world (in world points at the fit scale) to the area's centre.
    void centerOn(QPointF point);
    // How the shown zoom and pan follow the next change of the values; the play area takes it.
    Motion viewMotion;
    [[nodiscard]] Motion takeViewMotion() { return std::exchange(viewMotion, Motion::instant()); }

    // Table groups, at points of the screen.
    [[nodiscard]] std::optional<int> hitGroup(QPointF point) const;
    void pickUpGroup(int group);
    void updateTableDrag(QPointF translation, QPointF pointer);
    // Lets a carried group go; none when there was nothing to drop.
    std::optional<PuzzleTable::SettleResult> dropGroup(int group, PlacedBy by, QPointF delta);
    // A click on a lone table piece turns it while turning is on; says whether the click was used.
    bool turnLoneTablePiece(QPointF location, int quarterTurns);

    // The play area was laid out again: its frame in the screen, and the shape the table follows.
    void areaFrameChanged(const QRectF &frame);
    void areaSizeChanged(QSizeF size);

    // The table bar's "Bring all pieces to the board".
    void bringAllPieces();

    // The finish: the win card, the promotion card and, with the bot on, the next puzzle.
    static constexpr int winCardDelayMs = 1100;
    static constexpr int promotionDelayMs = 2400;
    static constexpr int nextPuzzleDelayMs = 5000;
    // Whether the finish's outcome shows the promotion card: a higher standing, or new awards.
    [[nodiscard]] bool finishPromotes() const;
    void scheduleNextPuzzle();
    void goToNextPuzzle();
    void replay();
    void dismissPromotion();
    [[nodiscard]] bool isWinShown() const { return showWin; }

    // The screen appeared: the puzzle loads.
    void appear();
    // The screen goes for good (closed, replaced, its window closed or the game quitting): saves the
    // puzzle, stops its clock and cancels the screen's timed work. Runs once.
    void cleanUp();
    [[nodiscard]] bool isCleanedUp() const { return m_cleanedUp; }

signals:
    void changed();
    // A stored setting the board shows changed: the guide picture or the tray filter.
    void boardSettingsChanged();
    // The celebration begins (the screen shows the win card and what goes with it).
    void completed();
    // The bot moves this piece next: the tray scrolls its cell into view.
    void botScrollRequested(int piece);

private:
    void watchSession();
    void handlePhaseChange();
    void handleCompletion();
    void tableModeChanged();
    void checkFilterLeavesNothing();
    [[nodiscard]] bool filterHidesEveryTrayPiece() const;
    [[nodiscard]] bool isBorderPiece(int piece) const;
    void hideStripLater();
    void scheduleEdgePass(const TaskHandle &task);
    // The play loop, one pass at a time; a loop that ends clears only its own handle.
    void playPass(const TaskHandle &task);
    void endLoop(const TaskHandle &task);
    using Then = std::function<void()>;
    void botTrayMove(const TaskHandle &task, int piece, Then done);
    void botTableMove(const TaskHandle &task, int piece, Then done);
    void turnUpright(const TaskHandle &task, int piece, int stepsLeft, Then done);
    // Moves a carried piece or group from where it is to its place over the glide time, a frame at a time.
    void glide(const TaskHandle &task, int elapsedMs, int totalMs, std::function<void(double)> step, Then done);
    std::optional<int> m_botLast;
    TaskHandle m_winTask;
    TaskHandle m_promotionTask;
    [[nodiscard]] TaskHandle newTask();

    PuzzleSession &m_session;
    std::function<void()> m_onClose;
    std::function<void()> m_onNext;
    UserDefaults *m_defaults;
    SoundPlayer *m_sound;
    BotSettings *m_bot;
    Haptics *m_haptics;
    Scheduler *m_scheduler;
    std::function<double()> m_monotonic;
    double m_lastEdgeStep = 0;
    bool m_filterHidesAll = false;
    bool m_cleanedUp = false;
};

} // namespace morrowick
