#pragma once

#include "presentation/plain_button.h"
#include "presentation/table_look.h"
#include "ui/animated_value.h"

#include <QString>

namespace morrowick {

class Spinner;

// The controls of the settings view. Each paints itself in the wood look and keeps no setting of
// its own: the view tells it what to show.

// One table look: a 46-point surface sample in the look's gradient over its name. The selected one
// has a thick orange outline; the outline moves between swatches in a quarter of a second.
class TableSwatch : public PlainButton {
    Q_OBJECT

public:
    explicit TableSwatch(TableLook look, QWidget *parent = nullptr);

    [[nodiscard]] TableLook look() const { return m_look; }
    void setSelected(bool selected, bool animated);
    [[nodiscard]] bool isSelected() const { return m_selected; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

    static constexpr int sampleHeight = 46;

protected:
    void paintFace(QPainter &painter) override;
    [[nodiscard]] QPainterPath focusShape() const override;
    void changeEvent(QEvent *event) override;

private:
    [[nodiscard]] QRectF sampleRect() const;

    TableLook m_look;
    bool m_selected = false;
    AnimatedValue m_emphasis; // 0 plain ... 1 selected
};

// One music choice: a radio mark and the choice's name across the whole row, all of it clickable.
class MusicRow : public PlainButton {
    Q_OBJECT

public:
    // `title` is the English name, shown translated.
    MusicRow(QString id, QString title, QWidget *parent = nullptr);

    [[nodiscard]] QString id() const { return m_id; }
    [[nodiscard]] QString shownTitle() const;
    void setChosen(bool chosen);
    [[nodiscard]] bool isChosen() const { return m_chosen; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintFace(QPainter &painter) override;
    void changeEvent(QEvent *event) override;

private:
    QString m_id;
    QString m_title;
    bool m_chosen = false;
};

// "Check for new pictures" on an orange capsule, with a small spinner in place of its arrow while
// the feed is loading. It stays clickable while loading.
class RefreshButton : public PlainButton {
    Q_OBJECT

public:
    explicit RefreshButton(QWidget *parent = nullptr);

    void setLoading(bool loading);
    [[nodiscard]] bool isLoading() const { return m_loading; }
    [[nodiscard]] Spinner *spinner() const { return m_spinner; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintFace(QPainter &painter) override;
    [[nodiscard]] QPainterPath focusShape() const override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    [[nodiscard]] QRectF iconRect() const;

    Spinner *m_spinner;
    bool m_loading = false;
};

// A symbol drawn as a button: the sheet's close control.
class SymbolButton : public PlainButton {
    Q_OBJECT

public:
    // `label` is the English accessible name, shown translated; none leaves the button unnamed.
    SymbolButton(QString symbol, double size, QColor color, const char *label, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintFace(QPainter &painter) override;
    [[nodiscard]] QPainterPath focusShape() const override;
    void changeEvent(QEvent *event) override;

private:
    QString m_symbol;
    double m_size;
    QColor m_color;
    const char *m_label;
};

} // namespace morrowick
