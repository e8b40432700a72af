/*
 * Draws push buttons as orange capsules with a shadow, and leaves other controls to QProxyStyle.
 * The shadow lies inside the widget's own rectangle: sizeFromContents adds shadowRoom around the
 * text and padding, and capsuleRect takes the same margins off again before drawing. Both must
 * keep using shadowRoom, or the capsule no longer fits its text.
 */
#include "presentation/primary_button_style.h"

#include "presentation/palette.h"
#include "ui/fonts.h"
#include "ui/soft_shadow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QStyleOptionButton>

#include <cmath>

namespace morrowick {

namespace {

const ShadowSpec &capsuleShadow() {
    static const ShadowSpec shadow{QColor(0, 0, 0, 77), 3, QPointF(0, 3)};
    return shadow;
}

// The shadow falls 3 lower than the capsule, so room moves from the top to the bottom: a reach of
// 6 would give 3 above and 9 below. The top keeps at least 1, which is what the 2 wide rim needs
// outside the capsule.
QMargins shadowRoom() {
    const int reach = shadowReach(capsuleShadow().radius);
    const auto below = static_cast<int>(std::ceil(capsuleShadow().offset.y()));
    return {reach, std::max(reach - below, 1), reach, reach + below};
}

} // namespace

PrimaryButtonStyle::PrimaryButtonStyle() = default;

void PrimaryButtonStyle::apply(QAbstractButton *button) {
    // One style for every primary button, owned by the application so that it outlives them all.
    static PrimaryButtonStyle *style = [] {
        auto *made = new PrimaryButtonStyle;
        // QWidget::setStyle does not take ownership, hence the parent. The application object must
        // exist before the first call.
        made->setParent(qApp);
        return made;
    }();
    button->setStyle(style);
    button->setFont(Fonts::font(18, QFont::ExtraBold));
    button->setCursor(Qt::PointingHandCursor);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setAttribute(Qt::WA_TranslucentBackground);
    // Comes after the style and font, because the size hint depends on both.
    button->updateGeometry();
}

QRectF PrimaryButtonStyle::capsuleRect(const QRect &buttonRect) {
    return QRectF(buttonRect).marginsRemoved(QMarginsF(shadowRoom()));
}

// Ignores the size passed in and measures the button's text with the option's font. An option of
// another type counts as empty text.
QSize PrimaryButtonStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                           const QWidget *widget) const {
    if (type != CT_PushButton || !option) return QProxyStyle::sizeFromContents(type, option, size, widget);
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    const QFontMetrics metrics(option->fontMetrics);
    const QSize text(metrics.horizontalAdvance(button ? button->text : QString()), metrics.height());
    const QMargins room = shadowRoom();
    return {text.width() + 2 * paddingX + room.left() + room.right(),
            text.height() + 2 * paddingY + room.top() + room.bottom()};
}

void PrimaryButtonStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                     const QWidget *widget) const {
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (element != CE_PushButton || !button) return QProxyStyle::drawControl(element, option, painter, widget);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (!(option->state & State_Enabled)) painter->setOpacity(0.5);
    const QRectF capsule = capsuleRect(option->rect);
    if (option->state & State_Sunken) {
        // Scales about the capsule's centre, so a pressed button shrinks in place; shadow, rim and
        // text drawn after this shrink with it.
        painter->translate(capsule.center());
        painter->scale(pressedScale, pressedScale);
        painter->translate(-capsule.center());
    }
    // Half the height makes both ends full semicircles.
    const double radius = capsule.height() / 2;
    paintShadow(*painter, capsule, radius, capsuleShadow(), false);
    // A soft top-to-bottom variation of the orange.
    QLinearGradient fill(capsule.topLeft(), capsule.bottomLeft());
    fill.setColorAt(0, Palette::orange().lighter(112));
    fill.setColorAt(1, Palette::orange().darker(104));
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawRoundedRect(capsule, radius, radius);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(Palette::withOpacity(Palette::cream(), 0.7), 2));
    painter->drawRoundedRect(capsule, radius, radius);
    if (option->state & State_HasFocus && option->state & State_KeyboardFocusChange) {
        // The ring runs 3 outside the capsule, and its radius grows by the same 3 so that the two
        // curves stay parallel.
        painter->setPen(QPen(Palette::withOpacity(Palette::brown(), 0.6), 2, Qt::DotLine));
        painter->drawRoundedRect(capsule.adjusted(-3, -3, 3, 3), radius + 3, radius + 3);
    }
    painter->setFont(widget ? widget->font() : painter->font());
    painter->setPen(Qt::white);
    painter->drawText(capsule, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, button->text);
    painter->restore();
}

} // namespace morrowick
