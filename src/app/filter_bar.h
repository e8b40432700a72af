#pragma once

#include "app/gallery_rules.h"
#include "presentation/plain_button.h"

#include <QWidget>

#include <functional>

class QLineEdit;
class QMenu;

namespace morrowick {

class HorizontalScroller;
class ShrinkLabel;
class TextButton;

// A filter menu's face: its name, or its name and the choice on orange once something is chosen, with
// a small chevron, on a capsule. A menu with nothing to offer is disabled and drawn faint.
class FilterChip : public PlainButton {
    Q_OBJECT

public:
    explicit FilterChip(QWidget *parent = nullptr);

    void setModel(const FilterMenuModel &model);
    [[nodiscard]] const FilterMenuModel &model() const { return m_model; }
    // The menu as it opens now: "All", a divider, then the choices, the selected one checked.
    [[nodiscard]] QMenu *makeMenu(QWidget *parent);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

    static constexpr double disabledOpacity = 0.45;

signals:
    // value is none for "All".
    void chosen(morrowick::FilterMenuModel::Kind kind, const std::optional<QString> &value);

protected:
    void paintFace(QPainter &painter) override;
    [[nodiscard]] QString faceKey() const override;
    [[nodiscard]] QPainterPath focusShape() const override;

private:
    void openMenu();

    FilterMenuModel m_model;
};

// The gallery's search field, the count of pictures that pass, "Clear" while something is filtered,
// and a sideways-scrolling row of the seven filter menus. It shows what it is given and reports what
// the player does; the gallery owns the filter.
class FilterBar : public QWidget {
    Q_OBJECT

public:
    explicit FilterBar(QWidget *parent = nullptr);

    // Everything shown follows these: the filter, how many pictures pass it, and the menus.
    void present(const PictureFilter &filter, qsizetype passing, const QList<FilterMenuModel> &menus);

    [[nodiscard]] QLineEdit *searchField() const { return m_search; }
    [[nodiscard]] PlainButton *clearTextButton() const { return m_clearText; }
    [[nodiscard]] TextButton *clearButton() const { return m_clear; }
    [[nodiscard]] QString countText() const;
    [[nodiscard]] const QList<FilterChip *> &chips() const { return m_chips; }

    static constexpr int searchMaximumWidth = 360;

signals:
    void textEdited(const QString &text);
    void clearTextClicked();
    void clearClicked();
    void menuChosen(morrowick::FilterMenuModel::Kind kind, const std::optional<QString> &value);

protected:
    void changeEvent(QEvent *event) override;

private:
    class SearchField;

    SearchField *m_field;
    QLineEdit *m_search;
    PlainButton *m_clearText;
    ShrinkLabel *m_count;
    TextButton *m_clear;
    HorizontalScroller *m_menus;
    QList<FilterChip *> m_chips;
    qsizetype m_passing = 0;
};

} // namespace morrowick
