/*
 * Shows sheets one at a time over a content widget, dimming what lies beneath. A sheet moves from
 * m_waiting to m_current in openNext, to m_closing in dismiss, and is deleted in finishClosing,
 * which then opens the next. m_shown runs from 0 to 1 and back, and its value sets the sheet's
 * position, the backdrop and the shadow together. Sheets are held by QPointer, so one deleted
 * elsewhere reads as null.
 */
#include "ui/sheet_host.h"

#include "ui/rounded_rect.h"
#include "ui/soft_shadow.h"

#include <QApplication>
#include <QGraphicsEffect>
#include <QKeyEvent>
#include <QPainter>

#include <cmath>

namespace morrowick {

namespace {

// Shared by the clipped sheet and its shadow, which must have the same outline for the shadow to
// follow the corners.
constexpr double cornerRadius = 10;
constexpr double backdropOpacity = 0.28;
constexpr double slide = 24; // how far a sheet drops in as it opens
const ShadowSpec sheetShadow{QColor(0, 0, 0, 90), 18, QPointF(0, 8)};

// Draws a sheet, which paints edge to edge, through a rounded card with smooth corners: the sheet and
// its children are drawn off screen and put down as the brush of an antialiased rounded rectangle.
// (A widget mask would cut the corners pixel by pixel, with a staircase along each.)
class RoundedCorners final : public QGraphicsEffect {
public:
    using QGraphicsEffect::QGraphicsEffect;

protected:
    // NoPad keeps the pixmap to the sheet's own bounds, so the rounded path runs along its real
    // edge.
    void draw(QPainter *painter) override {
        QPoint offset;
        const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
        if (pixmap.isNull()) return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        // The brush's texture is the sheet as drawn, at its own pixel ratio, laid from its corner.
        QBrush brush(pixmap);
        // A texture brush starts at the painter's origin; without this shift the sheet's picture
        // would be displaced and repeated inside the path.
        brush.setTransform(QTransform::fromTranslate(offset.x(), offset.y()));
        painter->setBrush(brush);
        // The size is in logical pixels: a pixmap 800 pixels wide at ratio 2 covers 400.
        painter->drawPath(roundedRectPath(QRectF(offset, pixmap.deviceIndependentSize()), cornerRadius, false));
        painter->restore();
    }
};

// Called again on each resize, so the effect is made only when the sheet has none of this kind.
// setGraphicsEffect takes ownership and deletes another effect the sheet had. The class has no
// Q_OBJECT, hence dynamic_cast.
void fitSheet(QWidget *sheet, QSize size) {
    if (!dynamic_cast<RoundedCorners *>(sheet->graphicsEffect())) sheet->setGraphicsEffect(new RoundedCorners(sheet));
    sheet->resize(size);
}

} // namespace

// A 400 x 300 sheet over an 800 x 600 area at the origin lands at (200, 150); one 1000 wide is cut
// to 800 and starts at the left edge.
QRect sheetFrame(QSize size, const QRect &area) {
    const QSize fitted = size.boundedTo(area.size());
    return {area.left() + (area.width() - fitted.width()) / 2, area.top() + (area.height() - fitted.height()) / 2,
            fitted.width(), fitted.height()};
}

SheetHost::SheetHost(QWidget *content, FrameDriver *frames) : QWidget(content), m_shown(0, frames) {
    setFocusPolicy(Qt::StrongFocus);
    hide();
    if (content) {
        content->installEventFilter(this);
        setGeometry(content->rect());
    }
    m_shown.setOnChange([this] {
        place();
        update();
    });
    m_shown.setOnFinished([this] {
        // The end of the opening move arrives here too; m_closing tells the two apart.
        if (m_closing) finishClosing();
    });
}

SheetHost::~SheetHost() = default;

void SheetHost::present(QWidget *sheet, QSize size) {
    if (!sheet) return;
    sheet->hide();
    sheet->setParent(this);
    m_waiting.push_back({sheet, size});
    // While a sheet is open or on its way out the new one just waits, and finishClosing brings it
    // up.
    if (!m_current.sheet && !m_closing) openNext();
}

// Opens the first waiting sheet that still exists, or hides the host and gives the focus back when
// none is left.
void SheetHost::openNext() {
    while (!m_waiting.empty() && !m_waiting.front().sheet) m_waiting.pop_front();
    if (m_waiting.empty()) {
        hide();
        if (m_focusBefore) m_focusBefore->setFocus(Qt::OtherFocusReason);
        m_focusBefore = nullptr;
        return;
    }
    m_current = std::move(m_waiting.front());
    m_waiting.pop_front();
    if (!isVisible()) {
        // The focus is noted only when the host first appears. Between two queued sheets it stays
        // visible, so the widget remembered is the one in the content and not one on the previous
        // sheet.
        m_focusBefore = QApplication::focusWidget();
        if (parentWidget()) setGeometry(parentWidget()->rect());
        show();
        raise();
    }
    fitSheet(m_current.sheet, sheetFrame(m_current.size, rect()).size());
    // Set to the start before the sheet is shown, so that it does not flash at its final place
    // first.
    m_shown.jumpTo(0);
    place();
    m_current.sheet->show();
    m_current.sheet->setFocus(Qt::OtherFocusReason);
    // If the sheet did not get the focus, the host takes it so that Escape still arrives here.
    if (!m_current.sheet->hasFocus()) setFocus(Qt::OtherFocusReason);
    m_shown.animateTo(1, Motion::easeOut(0.25));
    emit sheetOpened(m_current.sheet);
}

void SheetHost::dismiss() {
    if (!m_current.sheet) return;
    Entry closing = std::move(m_current);
    // Cleared, and m_closing set, before the signal: a slot that calls dismiss again finds nothing
    // open, and one that calls present only queues its sheet. The sheet itself still exists while
    // the slots run.
    m_current = {};
    m_closing = closing.sheet;
    emit sheetClosed(closing.sheet);
    if (isVisible() && m_shown.value() > 0)
        m_shown.animateTo(0, Motion::easeInOut(0.18));
    else
        finishClosing();
}

void SheetHost::finishClosing() {
    if (m_closing) {
        m_closing->hide();
        // The close may have been asked for by a handler of the sheet or its children, so deletion
        // waits for the event loop.
        m_closing->deleteLater();
    }
    m_closing = nullptr;
    if (!m_current.sheet) openNext();
}

bool SheetHost::holds(const QWidget *inside) const {
    for (const QWidget *w = inside; w; w = w->parentWidget())
        if (w == m_current.sheet) return true;
    return false;
}

// A waiting sheet was never shown, so it goes without a move. The entry leaves the queue before
// the signal, and the loop ends right after it, because a slot may change the queue and invalidate
// the iterator.
void SheetHost::closeWaiting(const QWidget *inside) {
    for (auto it = m_waiting.begin(); it != m_waiting.end(); ++it) {
        for (const QWidget *w = inside; w; w = w->parentWidget()) {
            if (w != it->sheet) continue;
            Entry entry = std::move(*it);
            m_waiting.erase(it);
            emit sheetClosed(entry.sheet);
            entry.sheet->deleteLater();
            return;
        }
    }
}

// The nearest host above the widget decides. True means a host was found: a second call from a
// sheet already on its way out closes nothing more and still returns true.
bool SheetHost::dismissSheet(const QWidget *inside) {
    for (const QWidget *w = inside; w; w = w->parentWidget()) {
        auto *host = qobject_cast<SheetHost *>(const_cast<QWidget *>(w));
        if (!host) continue;
        if (host->holds(inside))
            host->dismiss();
        else
            host->closeWaiting(inside);
        return true;
    }
    return false;
}

void SheetHost::place() {
    QWidget *sheet = m_current.sheet ? m_current.sheet.data() : m_closing.data();
    if (!sheet) return;
    // A closing sheet has no entry in m_current any more, so its present size stands in for the
    // requested one.
    const QRect frame = sheetFrame(m_current.sheet ? m_current.size : sheet->size(), rect());
    // The sheet starts 24 px above its resting place and comes down: at 0.5 it is 12 px above.
    const int drop = static_cast<int>(std::lround((1 - m_shown.value()) * slide));
    sheet->move(frame.topLeft() - QPoint(0, drop));
}

bool SheetHost::eventFilter(QObject *watched, QEvent *event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        // Fitted from the size first asked for, so a sheet squeezed by a small window grows back
        // with it. A closing sheet keeps its size and is only centred again.
        if (QWidget *sheet = m_current.sheet.data()) fitSheet(sheet, sheetFrame(m_current.size, rect()).size());
        place();
    }
    return QWidget::eventFilter(watched, event);
}

void SheetHost::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const double shown = std::clamp(m_shown.value(), 0.0, 1.0);
    painter.fillRect(rect(), QColor::fromRgbF(0, 0, 0, static_cast<float>(backdropOpacity * shown)));
    QWidget *sheet = m_current.sheet ? m_current.sheet.data() : m_closing.data();
    if (!sheet) return;
    ShadowSpec shadow = sheetShadow;
    // The shadow fades with the backdrop: halfway through, its alpha of 90 is about 45. Being a
    // child, the sheet is painted over both.
    shadow.color.setAlphaF(static_cast<float>(static_cast<double>(sheetShadow.color.alphaF()) * shown));
    paintShadow(painter, sheet->geometry(), cornerRadius, shadow, false);
}

void SheetHost::mousePressEvent(QMouseEvent *event) {
    // The dimmed content underneath takes no clicks while a sheet is open.
    event->accept();
}

void SheetHost::keyPressEvent(QKeyEvent *event) {
    // With no sheet open, as during a closing move, Escape goes on to the base class.
    if (event->key() == Qt::Key_Escape && m_current.sheet) {
        dismiss();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace morrowick
