#pragma once

#include "ui/focus_ring.h"
#include "ui/soft_shadow.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QMargins>
#include <QWidget>

namespace morrowick {

// The round faces of the wood look's icon buttons: a symbol on a cream disc (white on orange while
// active), outlined in dark wood, with a small drop shadow.
struct RoundFace {
    double diameter;
    double symbolSize;
    double outlineWidth;
    ShadowSpec shadow;

    [[nodiscard]] static const RoundFace &wood(); // 40 points, the play screen's top bar
    [[nodiscard]] static const RoundFace &mini(); // 28 points, the tray tools and the table bar

    // Room around the disc for the shadow; a face widget is the disc plus these.
    [[nodiscard]] QMargins margins() const;
    [[nodiscard]] QSize widgetSize() const;
};

void paintRoundFace(QPainter &painter, const QRectF &disc, const RoundFace &face, const QString &symbol, bool active);

// The face of a MiniButton with no button behaviour, for a menu's label.
class MiniButtonFace : public QWidget {
    Q_OBJECT

public:
    MiniButtonFace(const QString &symbol, bool active, QWidget *parent = nullptr);

    void setSymbol(const QString &symbol);
    void setActive(bool active);
    [[nodiscard]] bool isActive() const { return m_active; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbol;
    bool m_active;
};

// A round icon button of the wood look. Its label is its accessible name and its hover help: an
// English interface text listed for translation in the "Morrowick" context (QT_TRANSLATE_NOOP),
// translated when shown and again on every language change. The widget is the disc plus room for its shadow; only
// the disc takes clicks.
class RoundIconButton : public QAbstractButton {
    Q_OBJECT

public:
    RoundIconButton(const RoundFace &face, const QString &symbol, const char *label, bool active,
                    QWidget *parent = nullptr);

    void setSymbol(const QString &symbol);
    [[nodiscard]] QString symbol() const { return m_symbol; }
    void setLabel(const char *label);
    void setActive(bool active);
    [[nodiscard]] bool isActive() const { return m_active; }
    [[nodiscard]] QRectF discRect() const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    [[nodiscard]] bool hitButton(const QPoint &pos) const override;

private:
    void applyLabel();

    const RoundFace &m_face;
    QString m_symbol;
    QByteArray m_label;
    bool m_active;
    FocusRingTracker m_focusRing;
};

// The play screen's 40-point toolbar button. While disabled it shows at 0.4 opacity and takes no
// clicks; `clicked` is its action.
class WoodButton : public RoundIconButton {
    Q_OBJECT

public:
    WoodButton(const QString &symbol, const char *label, bool active = false, bool enabled = true,
               QWidget *parent = nullptr);
};

// The 28-point icon button beside the tray and on the table bar; it has no disabled look of its own.
class MiniButton : public RoundIconButton {
    Q_OBJECT

public:
    MiniButton(const QString &symbol, const char *label, bool active = false, QWidget *parent = nullptr);
};

} // namespace morrowick
