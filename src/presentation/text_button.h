#pragma once

#include "presentation/plain_button.h"

#include <QColor>

namespace morrowick {

// A button that is only its text, in a font and colour of its own: the secondary action beside a
// primary button ("Back"), or a link-like action in a panel. While disabled it shows at 0.4 opacity.
class TextButton : public PlainButton {
    Q_OBJECT

public:
    TextButton(const QString &text, const QFont &font, const QColor &color, QWidget *parent = nullptr);

    void setColor(const QColor &color);
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

    static constexpr double disabledOpacity = 0.4;

protected:
    void paintFace(QPainter &painter) override;

private:
    QColor m_color;
};

} // namespace morrowick
