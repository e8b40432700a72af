#pragma once

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace morrowick {

// Where a popover goes: its body (without the arrow), whether it hangs below the anchor, and where
// along the body's edge the arrow points (from the body's left). All in global coordinates.
struct PopoverPlacement {
    QRect body;
    bool below = true;
    int arrowX = 0;
    friend bool operator==(const PopoverPlacement &, const PopoverPlacement &) = default;
};

// Below the anchor when it fits on the screen, else above when that fits, else on the roomier side;
// centred on the anchor and kept on the screen; the arrow stays on the anchor's centre as far as the
// rounded corners allow.
[[nodiscard]] PopoverPlacement placePopover(const QRect &anchor, QSize bodySize, const QRect &screen,
                                            int arrowHeight, int cornerRadius);

// A small panel anchored to a widget, closed by a click outside or Escape. It is a popup window, so
// it takes the keyboard while it is open without deactivating the window it belongs to.
class Popover : public QWidget {
    Q_OBJECT

public:
    explicit Popover(QWidget *anchor);

    // The popover owns its content and pads it by `padding` on every side.
    void setContent(QWidget *content, int padding = 16);
    [[nodiscard]] QWidget *content() const { return m_content; }

    // Shows the popover next to the anchor's current bounds, inside the anchor's window where it
    // fits there (else on the screen).
    void open();
    [[nodiscard]] const PopoverPlacement &placement() const { return m_placement; }

    static constexpr int arrowHeight = 10;
    static constexpr int cornerRadius = 12;

signals:
    // Emitted whenever the popover goes away, whoever closed it.
    void closed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    [[nodiscard]] QRect bodyInWidget() const;
    [[nodiscard]] QPainterPath outline() const;
    [[nodiscard]] int shadowMargin() const;

    QPointer<QWidget> m_anchor;
    QWidget *m_content = nullptr;
    int m_padding = 16;
    bool m_arrowShown = true;
    bool m_softEdges;
    QColor m_fill{0xFB, 0xF8, 0xF1};
    QColor m_stroke{0, 0, 0, 40};
    PopoverPlacement m_placement;
};

} // namespace morrowick
