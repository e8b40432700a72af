#pragma once

#include "ui/rounded_rect.h"
#include "ui/soft_shadow.h"

#include <QColor>
#include <QPainterPath>
#include <QWidget>

#include <optional>

namespace morrowick {

// How a card is painted: fill, corner, an optional outline (centred on the edge) and shadow.
struct CardStyle {
    QColor fill;
    double cornerRadius = 0;
    QColor stroke = Qt::transparent;
    double strokeWidth = 0;
    std::optional<ShadowSpec> shadow;
    bool continuousCorners = true;
    friend bool operator==(const CardStyle &, const CardStyle &) = default;
};

void paintCard(QPainter &painter, const QRectF &rect, const CardStyle &style);

// Room a card needs around its body for its shadow and outline on each side.
[[nodiscard]] QMargins cardOutset(const CardStyle &style);

// A container that paints a card behind its layout. The widget is larger than the card body by
// cardOutset so that the shadow has somewhere to fall; the layout sits inside the body, padded.
class RoundedCard : public QWidget {
    Q_OBJECT

public:
    explicit RoundedCard(CardStyle style, QMargins padding = {}, QWidget *parent = nullptr);

    void setStyle(const CardStyle &style);
    [[nodiscard]] const CardStyle &cardStyle() const { return m_style; }
    // The card body inside the widget.
    [[nodiscard]] QRectF bodyRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateMargins();

    CardStyle m_style;
    QMargins m_padding;
};

} // namespace morrowick
