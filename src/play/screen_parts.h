#pragma once

#include <QWidget>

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
// board's present scale. It takes no clicks.
class DragOverlay : public QWidget {
    Q_OBJECT

public:
    explicit DragOverlay(PuzzleView &view, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PuzzleView &m_view;
};

} // namespace morrowick
