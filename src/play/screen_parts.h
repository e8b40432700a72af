#pragma once

#include <QImage>
#include <QWidget>

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace morrowick {

class PuzzleView;
class TrayStrip;

// The wooden tray along the bottom of the screen: the tools column and the strip of pieces. Its
// height follows the size of a tray slot.
class TrayPanel : public QWidget {
    Q_OBJECT

public:
    explicit TrayPanel(PuzzleView &view, QWidget *parent = nullptr);

    [[nodiscard]] TrayStrip *strip() const { return m_strip; }
    // Where the tray tools go (filled by the tray's tools).
    [[nodiscard]] QWidget *toolsColumn() const { return m_tools; }
    void refresh();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void reportFrame();

    PuzzleView &m_view;
    QWidget *m_tools;
    TrayStrip *m_strip;
};

// Draws what is carried above everything else on the screen: a tray piece or a table group, at the
// board's present scale. What is carried is drawn once, with its shadow, when it is picked up (and
// again only when the scale changes); each move then repaints just where it was and where it is.
// It takes no clicks.
class DragOverlay : public QWidget {
    Q_OBJECT

public:
    explicit DragOverlay(PuzzleView &view, QWidget *parent = nullptr);

    // Where the carried image lies now, in this widget's coordinates (empty when nothing is carried).
    [[nodiscard]] QRectF carriedRect();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Carried {
        QImage image;
        QPointF offset;          // of the image's top-left corner from the first piece's centre
        std::vector<int> pieces;
        std::vector<int> turns;
        double side = 0;
        double dpr = 1;
        [[nodiscard]] bool matches(const Carried &other) const {
            return pieces == other.pieces && turns == other.turns && side == other.side && dpr == other.dpr;
        }
    };
    // A piece flying back to its tray cell, where it is shown now.
    struct Flying {
        int piece = 0;
        QRectF rect;
    };
    struct FlightImage {
        QImage image; // in pixels, without a pixel ratio: scaled as it flies
        QPoint offset;
        int pixels = 0;
        int quarters = 0;
    };
    void follow();
    [[nodiscard]] std::vector<Flying> flyingNow();
    [[nodiscard]] const FlightImage &flightImage(int piece);
    [[nodiscard]] double carriedTurnLag() const;
    [[nodiscard]] static QRectF turnedBounds(const QRectF &rect, QPointF centre, double quarters);
    // The pieces carried now and the centre of the first one; none when nothing is carried.
    [[nodiscard]] std::optional<std::pair<Carried, QPointF>> carriedNow() const;
    void render(Carried &carried) const;

    PuzzleView &m_view;
    Carried m_carried;
    QPointF m_carriedCentre;
    QRectF m_shownRect;
    QRectF m_shownFlights;
    std::unordered_map<int, FlightImage> m_flightImages;
};

} // namespace morrowick
