#pragma once

#include "presentation/plain_button.h"

#include <QColor>
#include <QMargins>

namespace morrowick {

// A text (with a symbol before it, when given) on a filled capsule: the play screen's secondary and
// action buttons. Its size follows its text and padding.
class CapsuleButton : public PlainButton {
    Q_OBJECT

public:
    struct Look {
        QColor fill;
        QColor ink;
        QColor stroke = Qt::transparent; // an outline one pixel wide, when not clear
        QMargins padding;                // round the text
    };

    CapsuleButton(const QFont &font, Look look, QWidget *parent = nullptr);
    void setSymbol(const QString &symbol);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintFace(QPainter &painter) override;
    [[nodiscard]] QPainterPath focusShape() const override;

private:
    Look m_look;
    QString m_symbol;
};

} // namespace morrowick
