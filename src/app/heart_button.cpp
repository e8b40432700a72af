/*
 * Paints a heart on a dark disc and keeps no copy of the mark: state, symbol and colour are read
 * from the progress store whenever they are needed. A click writes to the store, and the store's
 * favouritesChanged signal leads back to follow(), which renews the spoken name and repaints.
 */
#include "app/heart_button.h"

#include "texts/localized.h"
#include "presentation/palette.h"
#include "progress/progress_store.h"
#include "ui/symbols.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace morrowick {

// The store is held by reference and must outlive the button. The last call gives the heart its
// first accessible name.
HeartButton::HeartButton(QString pictureId, ProgressStore &progress, QWidget *parent)
    : PlainButton(parent), m_pictureId(std::move(pictureId)), m_progress(progress) {
    setFixedSize(side, side);
    setCursor(Qt::PointingHandCursor);
    m_pop.setOnChange([this] { update(); });
    connect(this, &QAbstractButton::clicked, this, [this] { toggle(isFavourite()); });
    connect(&m_progress, &ProgressStore::favouritesChanged, this, &HeartButton::follow);
    follow();
}

bool HeartButton::isFavourite() const { return m_progress.favourites().contains(m_pictureId); }

QString HeartButton::symbol() const { return isFavourite() ? QStringLiteral("heart.fill") : QStringLiteral("heart"); }

void HeartButton::toggle(bool favourite) {
    m_progress.setFavourite(m_pictureId, !favourite);
    // The new heart springs into place.
    m_pop.jumpTo(0.7);
    m_pop.animateTo(1, Motion::spring(0.25, 0.6));
}

void HeartButton::follow() {
    setAccessibleName(localized(isFavourite() ? "Remove from favourites" : "Add to favourites"));
    update();
}

// The disc is drawn before the transform, so only the heart springs. Scaling about the centre
// keeps it in place: at 0.7 the size 14 symbol appears at about 9.8.
void HeartButton::paintFace(QPainter &painter) {
    const QRectF box(rect());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 115));
    painter.drawEllipse(box);
    const double scale = m_pop.value();
    painter.translate(box.center());
    painter.scale(scale, scale);
    painter.translate(-box.center());
    Symbols::draw(painter, box, symbol(), 14, QFont::Bold,
                  isFavourite() ? rgbColor(0.93, 0.30, 0.35) : QColor(Qt::white));
}

QPainterPath HeartButton::focusShape() const {
    QPainterPath path;
    path.addEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    return path;
}

// The accessible name is stored already translated, so a new language has to set it again.
void HeartButton::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) follow();
    PlainButton::changeEvent(event);
}

} // namespace morrowick
