#pragma once

#include "ui/animated_value.h"

#include <QPointer>
#include <QWidget>

#include <deque>
#include <functional>

namespace morrowick {

// The rectangle of a sheet of `size` over a window area: centred, and no larger than the area.
[[nodiscard]] QRect sheetFrame(QSize size, const QRect &area);

// Shows sheets over a window's content, one at a time: a sheet asked for while another is open waits
// and opens when that one closes. The content underneath is dimmed and takes no clicks while a sheet
// is open. Escape closes the open sheet, as does dismissSheet from inside it.
class SheetHost : public QWidget {
    Q_OBJECT

public:
    // Covers `content` (a window's central widget) and follows its size.
    // frames drives the sheets' moves (the shared frame clock when none).
    explicit SheetHost(QWidget *content, FrameDriver *frames = nullptr);
    ~SheetHost() override;

    // Takes `sheet` into the host, shown in a frame of `size`; sheetClosed() tells once when it
    // closes, however that happens. A closed sheet is deleted, and the sheets still open or waiting
    // go with the host.
    void present(QWidget *sheet, QSize size);
    // Closes the open sheet, if any.
    void dismiss();
    // Closes the sheet that holds `inside`, or the waiting sheet it belongs to; false when `inside`
    // is on no sheet.
    static bool dismissSheet(const QWidget *inside);

    [[nodiscard]] QWidget *currentSheet() const { return m_current.sheet; }
    [[nodiscard]] int waitingCount() const { return static_cast<int>(m_waiting.size()); }
    [[nodiscard]] bool isClosing() const { return m_closing != nullptr; }
    // The sheet is on its way in or out.
    [[nodiscard]] bool isMoving() const { return m_shown.isMoving(); }

signals:
    void sheetOpened(QWidget *sheet);
    void sheetClosed(QWidget *sheet);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Entry {
        QPointer<QWidget> sheet;
        QSize size;
    };

    void openNext();
    void finishClosing();
    void place();
    [[nodiscard]] bool holds(const QWidget *inside) const;
    void closeWaiting(const QWidget *inside);

    Entry m_current;
    std::deque<Entry> m_waiting;
    QPointer<QWidget> m_closing; // the sheet on its way out
    QPointer<QWidget> m_focusBefore;
    AnimatedValue m_shown;       // 0 hidden ... 1 fully shown
};

} // namespace morrowick
