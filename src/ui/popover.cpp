/*
 * Shows a content widget in a frameless popup beside an anchor, with an optional arrow pointing at
 * it. open() measures the content, has placePopover() choose side and position, then sets margins,
 * geometry and, where edges cannot be soft, a mask. Painting and hit testing share one outline,
 * worked back from the widget's size and the stored placement, so both rely on open() having run.
 */
#include "ui/popover.h"

#include "ui/rounded_rect.h"
#include "ui/soft_shadow.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace morrowick {

namespace {

constexpr int screenMargin = 8;
constexpr int anchorGap = 2;
constexpr int arrowHalfWidth = 11;
const ShadowSpec popoverShadow{QColor(0, 0, 0, 70), 12, QPointF(0, 4)};

constexpr int kWindowInset = 8;

} // namespace

PopoverPlacement placePopover(const QRect &anchor, QSize bodySize, const QRect &screen, int arrowHeight,
                              int cornerRadius) {
    const int w = bodySize.width();
    const int h = bodySize.height();
    // QRect::bottom() is the last row inside, hence the + 1: an anchor 30 high at 100 ends at 130,
    // and with an arrow of 10 the body starts at 142.
    const int topBelow = anchor.bottom() + 1 + anchorGap + arrowHeight;
    const int topAbove = anchor.top() - anchorGap - arrowHeight - h;
    const int roomBelow = screen.bottom() + 1 - screenMargin - topBelow;
    const int roomAbove = anchor.top() - anchorGap - arrowHeight - (screen.top() + screenMargin);
    // Below wins whenever the body fits there. If it fits on neither side the roomier one is
    // taken, below on a tie.
    const bool below = roomBelow >= h || (roomAbove < h && roomBelow >= roomAbove);
    int top = below ? topBelow : topAbove;
    // The inner max keeps the upper bound from falling under the lower one, which std::clamp does
    // not allow; a body too tall for the screen is pinned to the top margin.
    top = std::clamp(top, screen.top() + screenMargin, std::max(screen.top() + screenMargin, screen.bottom() + 1 - screenMargin - h));
    const int centre = anchor.left() + anchor.width() / 2;
    const int minLeft = screen.left() + screenMargin;
    const int maxLeft = std::max(minLeft, screen.right() + 1 - screenMargin - w);
    const int left = std::clamp(centre - w / 2, minLeft, maxLeft);
    const int arrowMin = cornerRadius + arrowHalfWidth;
    const int arrowMax = std::max(arrowMin, w - cornerRadius - arrowHalfWidth);
    // Measured from the body's left edge and kept off the rounded corners. On a screen starting at
    // 0, a centre at 20 and a body 200 wide give left 8 and an offset of 12, raised to 23 for a
    // corner radius of 12.
    const int arrowX = std::clamp(centre - left, arrowMin, arrowMax);
    return {QRect(left, top, w, h), below, arrowX};
}

Popover::Popover(QWidget *anchor)
    : QWidget(anchor ? anchor->window() : nullptr, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint),
      m_anchor(anchor) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Without a compositor an X11 window cannot be see-through: there a shaped window, no shadow.
    m_softEdges = QGuiApplication::platformName() != QLatin1String("xcb");
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void Popover::setContent(QWidget *content, int padding) {
    // The old content is destroyed here and the new one becomes the popover's child, so pass a
    // different widget each time, or null to leave it empty.
    delete m_content;
    m_content = content;
    m_padding = padding;
    if (content) layout()->addWidget(content);
}

int Popover::shadowMargin() const { return m_softEdges ? shadowReach(popoverShadow.radius) + 4 : 1; }

void Popover::open() {
    const int arrow = m_arrowShown ? arrowHeight : 0;
    const int margin = shadowMargin();
    // Lay out for the arrow on top first; the real side is known once the body size is.
    layout()->setContentsMargins(margin + m_padding, margin + m_padding + arrow, margin + m_padding, margin + m_padding);
    layout()->activate();
    // The hint includes the margins just set; taking off the shadow band and the arrow leaves the
    // padded body.
    const QSize body = sizeHint() - QSize(2 * margin, 2 * margin + arrow);
    QRect anchor;
    QRect screenRect;
    if (QWidget *anchorWidget = m_anchor.data()) {
        anchor = QRect(anchorWidget->mapToGlobal(QPoint(0, 0)), anchorWidget->size());
        const QScreen *screen = anchorWidget->screen();
        screenRect = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), QSize(4096, 4096));
        // Inside the anchor's window, a little in from its edges, wherever the body fits there.
        const QWidget *window = anchorWidget->window();
        const QRect inWindow =
            QRect(window->mapToGlobal(QPoint(0, 0)), window->size()).adjusted(kWindowInset, kWindowInset, -kWindowInset, -kWindowInset);
        const QRect bounds = inWindow.intersected(screenRect);
        // The window is the limit only if body, arrow and half the anchor's height fit in it;
        // otherwise the screen is.
        if (bounds.width() >= body.width() && bounds.height() >= body.height() + arrow + anchor.height() / 2) screenRect = bounds;
    } else {
        screenRect = QRect(QPoint(0, 0), QSize(4096, 4096));
    }
    m_placement = placePopover(anchor, body, screenRect, arrow, cornerRadius);
    const int top = m_placement.below ? arrow : 0;
    // The arrow's room moves to the chosen side but the total height stays the same, so the
    // measured size still holds.
    layout()->setContentsMargins(margin + m_padding, margin + m_padding + top, margin + m_padding,
                                 margin + m_padding + (arrow - top));
    // With margin 10 and arrow 8, a 200 by 100 body at (50, 60) below its anchor gives a frame at
    // (40, 42), 220 by 128.
    const QRect frame(m_placement.body.left() - margin, m_placement.body.top() - margin - top,
                      body.width() + 2 * margin, body.height() + 2 * margin + arrow);
    setGeometry(frame);
    // This must follow setGeometry(), because outline() reads the widget's size.
    if (!m_softEdges) setMask(outline().toFillPolygon().toPolygon());
    show();
    if (m_content) m_content->setFocus(Qt::PopupFocusReason);
}

QRect Popover::bodyInWidget() const {
    const int margin = shadowMargin();
    const int arrow = m_arrowShown ? arrowHeight : 0;
    const int top = m_placement.below ? arrow : 0;
    return QRect(margin, margin + top, width() - 2 * margin, height() - 2 * margin - arrow);
}

QPainterPath Popover::outline() const {
    // Half a pixel in, so that the one-pixel stroke fills whole pixels instead of straddling two.
    const QRectF body = QRectF(bodyInWidget()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path = roundedRectPath(body, cornerRadius);
    if (!m_arrowShown) return path;
    const double x = body.left() + m_placement.arrowX;
    QPainterPath arrow;
    if (m_placement.below) {
        arrow.moveTo(x - arrowHalfWidth, body.top() + 1);
        arrow.lineTo(x, body.top() - arrowHeight);
        arrow.lineTo(x + arrowHalfWidth, body.top() + 1);
    } else {
        arrow.moveTo(x - arrowHalfWidth, body.bottom() - 1);
        arrow.lineTo(x, body.bottom() + arrowHeight);
        arrow.lineTo(x + arrowHalfWidth, body.bottom() - 1);
    }
    arrow.closeSubpath();
    // The arrow's base reaches one pixel into the body, so uniting them leaves a single outline
    // with no line across the base.
    return path.united(arrow);
}

void Popover::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_softEdges)
        paintShadow(painter, bodyInWidget(), cornerRadius, popoverShadow);
    else
        painter.fillRect(rect(), m_fill); // the mask cuts the shape; its soft edge then blends into the fill

    const QPainterPath path = outline();
    painter.fillPath(path, m_fill);
    painter.strokePath(path, QPen(m_stroke, 1));
}

void Popover::hideEvent(QHideEvent *event) {
    // Signalling from the hide means that a dismissal by an outside click is reported as well.
    QWidget::hideEvent(event);
    emit closed();
}

void Popover::mousePressEvent(QMouseEvent *event) {
    // A click on the anchor that closes the popover must not reach the anchor too, or a toggling
    // button would open it again at once.
    const QPoint global = event->globalPosition().toPoint();
    const QWidget *anchor = m_anchor.data();
    if (!rect().contains(event->position().toPoint()) && anchor &&
        QRect(anchor->mapToGlobal(QPoint(0, 0)), anchor->size()).contains(global))
        setAttribute(Qt::WA_NoMouseReplay);
    // The see-through margin around the body counts as outside.
    if (rect().contains(event->position().toPoint()) && !outline().contains(event->position())) {
        close();
        return;
    }
    // For a popup, QWidget's own handler closes it when the press falls outside its rectangle.
    QWidget::mousePressEvent(event);
}

} // namespace morrowick
