#pragma once

#include "play/piece_sprites.h"
#include "ui/animated_value.h"
#include "ui/frame_driver.h"
#include "ui/lag.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <optional>
#include <unordered_map>
#include <vector>

class QPainter;

namespace morrowick {

class PuzzleView;

// The tray's scrolling strip of pieces, painted in one widget: a cell per visible piece, side by side.
// A tap turns a piece, a drag carries it to the board; the wheel scrolls it (not while a piece is
// carried).
class TrayStrip : public QWidget {
    Q_OBJECT

public:
    explicit TrayStrip(PuzzleView &view, QWidget *parent = nullptr);
    ~TrayStrip() override;

    [[nodiscard]] double slotSide() const;
    // Where a piece's cell is, in the strip's own coordinates (none when the strip does not show it).
    [[nodiscard]] std::optional<QRectF> cellRect(int piece) const;
    [[nodiscard]] std::optional<int> pieceAt(QPointF point) const;
    [[nodiscard]] double scrollOffset() const { return m_offset.value(); }
    // How far a cell has faded in (1 when it shows whole) and how far a hinted piece has grown into its glow.
    [[nodiscard]] double cellOpacity(int piece) const;
    [[nodiscard]] double hintGrowth(int piece) const;
    [[nodiscard]] double maximumScroll() const;
    void scrollTo(double offset, bool animated);
    // Puts a piece's cell in the middle, as far as the strip allows.
    void scrollToPiece(int piece);

    static constexpr double spacing = 2;
    static constexpr double sidePadding = 10;
    static constexpr int dragStart = 4;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void paintPieces(QPainter &painter);
    [[nodiscard]] const Sprite &glowSprite(int piece, int quarters, int pixels, double dpr);
    // How far in from a scrolled end the pieces fade out.
    static constexpr double fadeBand = 22;
    void piecesChanged();
    void piecesMoved();
    void hintChanged();
    // Runs the cells' own motions (a new order or filter, the hint growing) while any is left.
    void runCells();
    [[nodiscard]] double cellLag(int piece) const;
    void modelChanged();
    // Gives up a drag in progress: the piece goes back to its cell.
    void cancelDrag();
    [[nodiscard]] QRectF cellRectAt(std::size_t index) const;
    [[nodiscard]] double contentLeft(std::size_t index) const;
    void reportBotPieceFrame();
    [[nodiscard]] QPointF toScreen(QPointF local) const;

    PuzzleView &m_view;
    std::vector<int> m_pieces;
    AnimatedValue m_offset;
    std::optional<int> m_pressed;
    QPoint m_pressPoint;
    bool m_dragging = false;
    bool m_cancelled = false;
    std::optional<int> m_shownCarried;
    // Cells on their way to a new place (points along the strip), pieces fading in and fading out.
    std::unordered_map<int, Lag> m_cellLags;
    std::unordered_map<int, Lag> m_fadingIn;
    struct Leaving {
        int piece = 0;
        double left = 0; // in the strip's content
        Lag shown;       // its opacity, on x
    };
    std::vector<Leaving> m_leaving;
    FrameSubscription m_cellTicks;
    // The hinted piece grows into its glow, and the one before shrinks back.
    std::optional<int> m_hint;
    AnimatedValue m_hintGrow;
    std::optional<int> m_lastHint;
    AnimatedValue m_lastHintGrow;
    bool m_piecesMoving = false;
    struct Glow {
        int piece = -1;
        int quarters = 0;
        int pixels = 0;
        Sprite sprite;
    };
    Glow m_glow;
    PieceSprites m_sprites;
    QImage m_layer; // the pieces, for fading the ends while scrolled
};

} // namespace morrowick
