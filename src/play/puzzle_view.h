#pragma once

#include "play/play_geometry.h"
#include "play/screen_task.h"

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

    static constexpr auto ghostKey = "board.ghost";
    static constexpr auto edgesOnlyKey = "tray.edgesOnly";
    static constexpr auto relaxKey = "play.relax";
    static constexpr auto tabsKey = "tray.tabs";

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

    // The bot's switch. The play loop itself lives with the bot's moves.
    void startBot();
    void stopBot();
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
    // Judges a tray piece let go at `location`, for the player and the bot alike.
    DropOutcome dropPiece(int piece, bool byBot, QPointF location);

    // Edge auto-pan follows the pointer of a drag.
    void trackEdgePan(QPointF pointer);
    void stopEdgePan();

    void resetZoom();
    // The play area was laid out again: its frame in the screen, and the shape the table follows.
    void areaFrameChanged(const QRectF &frame);

    // The screen appeared: the puzzle loads.
    void appear();
    // The screen goes for good (closed, replaced, its window closed or the game quitting): saves the
    // puzzle, stops its clock and cancels the screen's timed work. Runs once.
    void cleanUp();
    [[nodiscard]] bool isCleanedUp() const { return m_cleanedUp; }

signals:
    void changed();
    // The celebration begins (the screen shows the win card and what goes with it).
    void completed();

private:
    void watchSession();
    void handlePhaseChange();
    void handleCompletion();
    void tableModeChanged();
    void checkFilterLeavesNothing();
    [[nodiscard]] bool filterHidesEveryTrayPiece() const;
    [[nodiscard]] bool isBorderPiece(int piece) const;
    void hideStripLater();
    [[nodiscard]] TaskHandle newTask();

    PuzzleSession &m_session;
    std::function<void()> m_onClose;
    std::function<void()> m_onNext;
    UserDefaults *m_defaults;
    SoundPlayer *m_sound;
    BotSettings *m_bot;
    Haptics *m_haptics;
    Scheduler *m_scheduler;
    bool m_filterHidesAll = false;
    bool m_cleanedUp = false;
};

} // namespace morrowick
