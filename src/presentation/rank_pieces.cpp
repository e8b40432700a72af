/*
 * Holds the parts that rank views are put together from. A medal goes into a box layout through an
 * item that reports only the disc's size and then spreads the widget over its shadow margin. The
 * other helpers make labels, symbols and a progress bar, and connect a view's refresh to the
 * progress store.
 */
#include "presentation/rank_pieces.h"

#include "presentation/palette.h"
#include "progress/progress_store.h"
#include "ui/fit_labels.h"
#include "ui/fonts.h"
#include "ui/rounded_rect.h"
#include "ui/symbols.h"

#include <QBoxLayout>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace morrowick {

MedalLayoutItem::MedalLayoutItem(MedalView *medal) : QWidgetItem(medal) {}

// The cast relies on the constructor, which accepts nothing but a MedalView.
QSize MedalLayoutItem::disc() const {
    const auto *medal = static_cast<const MedalView *>(widget());
    return {medal->medalSize(), medal->medalSize()};
}

// Hint, minimum and maximum are the same, so a layout has no reason to stretch or squeeze the
// disc.
QSize MedalLayoutItem::sizeHint() const { return disc(); }
QSize MedalLayoutItem::minimumSize() const { return disc(); }
QSize MedalLayoutItem::maximumSize() const { return disc(); }

void MedalLayoutItem::setGeometry(const QRect &rect) {
    // Centred in the room given, whatever the layout's alignment.
    const QSize side = disc();
    // A 44 disc in a room of 60 by 80 is moved 8 right and 18 down.
    m_rect = QRect(rect.x() + (rect.width() - side.width()) / 2, rect.y() + (rect.height() - side.height()) / 2,
                   side.width(), side.height());
    // With a margin of 10, that disc's widget would be 64 wide, reaching over its neighbours'
    // room.
    const int margin = medalShadowMargin();
    widget()->setGeometry(m_rect.adjusted(-margin, -margin, margin, margin));
}

// Gives the disc's place, not the larger widget's.
QRect MedalLayoutItem::geometry() const { return m_rect; }

// The layout owns the item. addItem() doesn't give the medal a parent, so it must have the right
// one already.
void addMedal(QBoxLayout *layout, MedalView *medal) { layout->addItem(new MedalLayoutItem(medal)); }

void followProgress(ProgressStore &progress, QObject *receiver, const std::function<void()> &refresh) {
    // The list compiles only while these signals share one signature. A change that emits several
    // of them runs refresh once for each, and the connections end with the receiver.
    for (auto signal : {&ProgressStore::rankChanged, &ProgressStore::snapshotsChanged,
                        &ProgressStore::completionsChanged, &ProgressStore::dailyDoneChanged,
                        &ProgressStore::favouritesChanged})
        QObject::connect(&progress, signal, receiver, refresh);
}

LinesLabel *rankLabel(qreal pixelSize, QFont::Weight weight, const QColor &color, int lines, QWidget *parent) {
    auto *label = new LinesLabel(QString(), lines, parent);
    label->setFont(Fonts::font(pixelSize, weight));
    label->setColor(color);
    return label;
}

SymbolIcon::SymbolIcon(QString symbol, qreal fontSize, QFont::Weight weight, QColor color, QWidget *parent)
    : QWidget(parent), m_symbol(std::move(symbol)), m_fontSize(fontSize), m_weight(weight), m_color(std::move(color)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize SymbolIcon::sizeHint() const {
    // Rounded up, so a fractional box still fits in whole pixels.
    const int side = qCeil(Symbols::boxSide(m_fontSize));
    return {side, side};
}

void SymbolIcon::paintEvent(QPaintEvent *) {
    QPainter p(this);
    Symbols::draw(p, QRectF(rect()), m_symbol, m_fontSize, m_weight, m_color);
}

RankProgressBar::RankProgressBar(QWidget *parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void RankProgressBar::setValue(double fraction) {
    // Out-of-range input is clamped before the comparison: going from 1.0 to 1.2 changes nothing
    // and repaints nothing.
    const double value = std::clamp(fraction, 0.0, 1.0);
    if (value == m_value) return;
    m_value = value;
    update();
}

QSize RankProgressBar::sizeHint() const { return {120, 6}; }

void RankProgressBar::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Stays 6 high and centred if the widget is taller: a height of 10 puts it at y = 2.
    const QRectF track(0, (height() - 6) / 2.0, width(), 6);
    p.fillPath(roundedRectPath(track, 3), Palette::withOpacity(Palette::brown(), 0.15));
    // Zero has to stop here, or the minimum width below would show a dot of progress. On a track
    // 120 wide, 0.02 would be 2.4 and is drawn as 6, while 0.5 is drawn as 60.
    if (m_value <= 0) return;
    // Never thinner than its own roundness, so a sliver still reads as progress.
    const QRectF filled(track.x(), track.y(), std::max(track.width() * m_value, track.height()), track.height());
    p.fillPath(roundedRectPath(filled, 3), Palette::orange());
}

} // namespace morrowick
