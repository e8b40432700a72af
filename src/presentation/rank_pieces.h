#pragma once

#include "presentation/medal_view.h"

#include <QFont>
#include <QWidget>
#include <QWidgetItem>

#include <functional>

class QBoxLayout;

namespace morrowick {

class LinesLabel;
class ProgressStore;

// The small parts the rank views share.

// Lays a medal out at its own size: the layout leaves room for the disc only and the widget, which
// is larger by its shadow margin, is placed over that room, so the shadow takes no space.
class MedalLayoutItem : public QWidgetItem {
public:
    explicit MedalLayoutItem(MedalView *medal);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSize() const override;
    [[nodiscard]] QSize maximumSize() const override;
    [[nodiscard]] Qt::Orientations expandingDirections() const override { return {}; }
    void setGeometry(const QRect &rect) override;
    [[nodiscard]] QRect geometry() const override;

private:
    [[nodiscard]] QSize disc() const;
    QRect m_rect;
};

// Adds a medal to a box layout (which must belong to the medal's parent widget).
void addMedal(QBoxLayout *layout, MedalView *medal);

// Runs refresh, on the receiver's behalf, after every change the progress store publishes.
void followProgress(ProgressStore &progress, QObject *receiver, const std::function<void()> &refresh);

// A wrapping plain text in the interface font, `lines` lines at most (0 for no limit).
[[nodiscard]] LinesLabel *rankLabel(qreal pixelSize, QFont::Weight weight, const QColor &color, int lines,
                                    QWidget *parent);

// One symbol in a box of its font size.
class SymbolIcon : public QWidget {
    Q_OBJECT

public:
    SymbolIcon(QString symbol, qreal fontSize, QFont::Weight weight, QColor color, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbol;
    qreal m_fontSize;
    QFont::Weight m_weight;
    QColor m_color;
};

// A thin linear progress bar: a capsule track with the filled share in the tint.
class RankProgressBar : public QWidget {
    Q_OBJECT

public:
    explicit RankProgressBar(QWidget *parent = nullptr);

    void setValue(double fraction); // clamped to 0...1
    [[nodiscard]] double value() const { return m_value; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_value = 0;
};

} // namespace morrowick
