#pragma once

#include "play/screen_task.h"
#include "ui/frame_driver.h"

#include <QObject>
#include <QPointF>
#include <QRectF>

#include <optional>

namespace morrowick {

class PuzzleView;

// The helping bot at play on the puzzle screen: it picks the next piece, thinks, turns the piece
// upright, lifts it, glides it to its place and lets it go, then picks again, until the puzzle is
// done, nothing is left or it is stopped. Each move is one pass through its stages, every wait timed
// on the screen's clock and the glide drawn on its frames; a stop ends the pending wait or the glide,
// and nothing of the move runs after it.
class BotDriver : public QObject {
    Q_OBJECT

public:
    explicit BotDriver(PuzzleView &view, QObject *parent = nullptr);
    ~BotDriver() override;

    static constexpr int liftRestMs = 160;
    static constexpr int dropRestMs = 60;
    static constexpr int pauseNapMs = 200;
    // How many quarter turns at most it gives a piece before it lifts it.
    static constexpr int mostTurns = 4;

    void start();
    void stop();
    [[nodiscard]] bool isRunning() const { return m_task != nullptr; }
    // The piece of the move on its way, if any.
    [[nodiscard]] const std::optional<int> &piece() const { return m_piece; }

    // Where the tray shows the bot's piece, in the screen's space (empty while it is not in view);
    // the glide starts there, or at the tray's centre.
    void setPieceFrame(const QRectF &frame) { m_pieceFrame = frame; }
    [[nodiscard]] const QRectF &pieceFrame() const { return m_pieceFrame; }
    void setTrayFrame(const QRectF &frame) { m_trayFrame = frame; }

    // How long it thinks before a move at the present speed, in ms (drawn afresh each time), how long
    // its glide takes and how long it rests after each turn.
    [[nodiscard]] int thinkMs() const;
    [[nodiscard]] int glideMs() const;
    [[nodiscard]] int turnPauseMs() const;

signals:
    // The move's piece changed, or the bot stopped.
    void changed();

private:
    // The piece is thought over in the wait before its first turn.
    enum class Stage { choose, turn, lift, glide, drop };

    // Runs the stage the move is at; each stage ends by waiting for the next one, or the loop's end.
    void run();
    void choose();
    void turn();
    void lift();
    void glide();
    // One frame of the glide; false once it has landed.
    bool glideFrame(double now);
    void drop();
    void waitThen(int ms, Stage next);
    void finish();

    PuzzleView &m_view;
    TaskHandle m_task;
    Stage m_stage = Stage::choose;
    std::optional<int> m_piece;
    std::optional<int> m_last;
    bool m_onTable = false;
    int m_group = 0;
    int m_turnsLeft = 0;
    double m_glideStartTime = 0;
    int m_glideMs = 0;
    FrameSubscription m_glide;
    QPointF m_glideStart;
    QRectF m_pieceFrame;
    QRectF m_trayFrame;
};

} // namespace morrowick
