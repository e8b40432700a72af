#pragma once

#include <QProxyStyle>

class QAbstractButton;

namespace morrowick {

// The look of every primary action button: white heavy rounded text on an orange capsule with a
// cream outline and a soft shadow, shrunk a little while pressed. The button is the capsule plus room
// for its shadow.
class PrimaryButtonStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Gives a text button this look (and its font).
    static void apply(QAbstractButton *button);

    [[nodiscard]] QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                         const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;

    // The capsule inside a button of this style.
    [[nodiscard]] static QRectF capsuleRect(const QRect &buttonRect);
    static constexpr int paddingX = 28;
    static constexpr int paddingY = 12;
    static constexpr double pressedScale = 0.96;

private:
    PrimaryButtonStyle();
};

} // namespace morrowick
