#pragma once

#include "play/switched_popover.h"

#include "presentation/plain_button.h"
#include "play/capsule_button.h"
#include "presentation/wood_buttons.h"
#include "ui/popover.h"

#include <QPointer>
#include <QWidget>

class QLabel;

namespace morrowick {

class PuzzleView;
class Switch;

// A switch with its title and a smaller line under it, as the filter and the puzzle options show.
class OptionRow : public QWidget {
    Q_OBJECT

public:
    OptionRow(const char *title, const char *subtitle, QWidget *parent = nullptr);
    [[nodiscard]] Switch *toggle() const { return m_switch; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void setTexts();

    const char *m_title;
    const char *m_subtitle;
    QLabel *m_titleLabel;
    QLabel *m_subtitleLabel;
    Switch *m_switch;
};

// One tab count of the filter: its number and how many tray pieces have it.
class TabChip : public PlainButton {
    Q_OBJECT

public:
    TabChip(int tabs, QWidget *parent = nullptr);
    void setState(bool on, int count);
    [[nodiscard]] bool isOn() const { return m_on; }
    [[nodiscard]] int count() const { return m_count; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintFace(QPainter &painter) override;

private:
    int m_tabs;
    bool m_on = false;
    int m_count = 0;
};

// What the filter button opens: border pieces only, the tab counts, and "Show all the pieces".
class FilterPanel : public QWidget {
    Q_OBJECT

public:
    explicit FilterPanel(PuzzleView &view, QWidget *parent = nullptr);
    [[nodiscard]] OptionRow *edgesRow() const { return m_edges; }
    [[nodiscard]] TabChip *chip(int tabs) const { return m_chips[tabs]; }
    [[nodiscard]] QAbstractButton *showAllButton() const { return m_showAll; }
    void refresh();

protected:
    void changeEvent(QEvent *event) override;

private:
    void setTexts();

    PuzzleView &m_view;
    OptionRow *m_edges;
    QLabel *m_tabsTitle;
    QLabel *m_tabsHelp;
    TabChip *m_chips[5];
    QAbstractButton *m_showAll;
};

// The filter button beside the tray and on the table bar: lit while a filter is on; a click opens
// the filter panel (only the button on screen opens it).
class FilterButton : public MiniButton {
    Q_OBJECT

public:
    explicit FilterButton(PuzzleView &view, QWidget *parent = nullptr);
    [[nodiscard]] Popover *popover() const { return m_popover.popover(); }

private:
    void follow();

    PuzzleView &m_view;
    SwitchedPopover m_popover;
};

// "Arrange the pieces": a menu of the three one-off orders of the tray.
class ArrangeButton : public MiniButton {
    Q_OBJECT

public:
    explicit ArrangeButton(PuzzleView &view, QWidget *parent = nullptr);
    // The menu, made afresh each time it opens.
    [[nodiscard]] QMenu *makeMenu();

private:
    PuzzleView &m_view;
};

// Takes the tray's place while the pieces lie on the table: the filter, the count of pieces still
// to place, and "Bring all pieces to the board".
class TableBar : public QWidget {
    Q_OBJECT

public:
    explicit TableBar(PuzzleView &view, QWidget *parent = nullptr);
    [[nodiscard]] QString countText() const;
    [[nodiscard]] CapsuleButton *bringAllButton() const { return m_bringAll; }
    [[nodiscard]] FilterButton *filterButton() const { return m_filter; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refresh();

    PuzzleView &m_view;
    FilterButton *m_filter;
    QLabel *m_count;
    CapsuleButton *m_bringAll;
};

// The puzzle options behind the top bar's button: turning pieces and the table (the puzzle's own,
// through its session), relax mode and the faint guide (stored settings for every puzzle).
class OptionsPanel : public QWidget {
    Q_OBJECT

public:
    explicit OptionsPanel(PuzzleView &view, QWidget *parent = nullptr);
    [[nodiscard]] OptionRow *row(int index) const { return m_rows[index]; }

private:
    void refresh();

    PuzzleView &m_view;
    OptionRow *m_rows[4];
};

} // namespace morrowick
