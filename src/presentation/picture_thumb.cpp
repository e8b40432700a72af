#include "presentation/picture_thumb.h"

#include "pictures/thumbnail_cache.h"
#include "presentation/palette.h"
#include "ui/rounded_rect.h"
#include "ui/spinner.h"
#include "ui/symbols.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <limits>

namespace morrowick {

QRectF aspectFitRect(const QRectF &bounds, double aspectRatio) {
    if (!(aspectRatio > 0) || bounds.isEmpty()) return bounds;
    QSizeF size(bounds.width(), bounds.width() / aspectRatio);
    if (size.height() > bounds.height()) size = QSizeF(bounds.height() * aspectRatio, bounds.height());
    return {bounds.center() - QPointF(size.width() / 2, size.height() / 2), size};
}

QRectF aspectFillSource(QSizeF imageSize, QSizeF target) {
    if (imageSize.isEmpty() || target.isEmpty()) return {QPointF(0, 0), imageSize};
    const double scale = std::max(target.width() / imageSize.width(), target.height() / imageSize.height());
    const QSizeF used(target.width() / scale, target.height() / scale);
    return {QPointF((imageSize.width() - used.width()) / 2, (imageSize.height() - used.height()) / 2), used};
}

PictureThumb::PictureThumb(const PuzzlePicture &picture, QWidget *parent)
    : PictureThumb(picture,
                   [](const PuzzlePicture &p, QObject *context, Answer answer) {
                       ThumbnailCache::shared().thumbnail(p, context, std::move(answer));
                   },
                   parent) {}

PictureThumb::PictureThumb(const PuzzlePicture &picture, Source source, QWidget *parent)
    : QWidget(parent), m_picture(picture), m_source(std::move(source)), m_spinner(new Spinner(Spinner::Size::Small, this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // It spins only while an answer is awaited with nothing to show: hundreds of idle spinners off
    // screen would still tick.
    m_spinner->hide();
    m_fade.setOnChange([this] { update(); });
    m_fade.setOnFinished([this] {
        m_previousImage.reset();
        m_previousScaled = {};
    });
}

void PictureThumb::setPicture(const PuzzlePicture &picture) {
    const bool sameId = picture.id == m_picture.id;
    m_picture = picture;
    if (sameId) return;
    m_holding = false;
    followView();
}

void PictureThumb::setAspectRatio(double ratio) {
    m_aspectRatio = ratio;
    updateGeometry();
    update();
}

void PictureThumb::setHeightFollowsWidth(bool follows) {
    m_heightFollowsWidth = follows;
    updateGeometry();
}

void PictureThumb::setOutline(const QColor &color, double width) {
    m_outline = color;
    m_outlineWidth = width;
    update();
}

void PictureThumb::setCornerRadius(double radius, bool topOnly) {
    m_cornerRadius = radius;
    m_topCornersOnly = topOnly;
    update();
}

int PictureThumb::heightForWidth(int width) const {
    return m_aspectRatio > 0 ? static_cast<int>(std::lround(width / m_aspectRatio)) : QWidget::heightForWidth(width);
}

QSize PictureThumb::sizeHint() const {
    constexpr int width = 160;
    return {width, m_aspectRatio > 0 ? heightForWidth(width) : 120};
}

QRectF PictureThumb::frameRect() const { return aspectFitRect(QRectF(rect()), m_aspectRatio); }

void PictureThumb::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    watchScrollAreas();
    followView();
}

void PictureThumb::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    // Off screen it waits for nothing; the cache goes on loading and keeps the result. Shown again
    // it asks again, and gets the kept result at once.
    m_gate.cancel();
    m_holding = false;
}

void PictureThumb::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    m_scaled = {};
    m_previousScaled = {};
    placeSpinner();
    followView();
}

int PictureThumb::distanceFromView() const {
    // Every ancestor clips its children to its rectangle: intersect them all, in this widget's
    // coordinates, and measure the gap to what is left.
    QRect shown;
    bool first = true;
    QPoint offset;
    const QWidget *widget = this;
    while (!widget->isWindow() && widget->parentWidget()) {
        offset += widget->pos();
        widget = widget->parentWidget();
        const QRect ancestor = widget->rect().translated(-offset);
        shown = first ? ancestor : shown & ancestor;
        first = false;
        if (shown.isEmpty()) return std::numeric_limits<int>::max();
    }
    if (first) return 0;
    const QRect own = rect();
    const int dx = std::max({0, shown.left() - own.right(), own.left() - shown.right()});
    const int dy = std::max({0, shown.top() - own.bottom(), own.top() - shown.bottom()});
    return std::max(dx, dy);
}

void PictureThumb::followView() {
    if (!isVisible()) return;
    const int distance = distanceFromView();
    if (distance <= askDistance) {
        if (!m_holding) request();
    } else if (distance > releaseDistance && m_holding) {
        letGo();
    }
}

void PictureThumb::watchScrollAreas() {
    if (m_watching) return;
    m_watching = true;
    for (QWidget *widget = parentWidget(); widget; widget = widget->parentWidget()) {
        auto *area = qobject_cast<QAbstractScrollArea *>(widget);
        if (!area) continue;
        for (QScrollBar *bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
            connect(bar, &QScrollBar::valueChanged, this, &PictureThumb::followView);
            connect(bar, &QScrollBar::rangeChanged, this, &PictureThumb::followView);
        }
    }
}

void PictureThumb::letGo() {
    m_gate.cancel();
    m_holding = false;
    m_image.reset();
    m_failed = false;
    m_previousImage.reset();
    m_scaled = {};
    m_previousScaled = {};
    m_fade.jumpTo(1);
    m_spinner->hide();
    update();
}

void PictureThumb::request() {
    m_holding = true;
    if (!m_image && !m_failed) m_spinner->show();
    const ThumbRequestGate::Token token = m_gate.begin();
    // What is shown stays until the answer: a new picture keeps the old thumbnail meanwhile.
    m_source(m_picture, this, [this, token](std::optional<QImage> answer) {
        if (m_gate.accepts(token)) receive(std::move(answer));
    });
}

void PictureThumb::receive(std::optional<QImage> answer) {
    m_previousImage = m_image;
    m_previousFailed = m_failed;
    m_previousScaled = m_scaled;
    m_image = std::move(answer);
    if (m_image && m_image->isNull()) m_image.reset();
    m_failed = !m_image;
    m_scaled = {};
    m_spinner->hide();
    m_fade.jumpTo(0);
    m_fade.animateTo(1, isVisible() ? Motion::easeOut(0.2) : Motion::instant());
}

void PictureThumb::placeSpinner() {
    const QRectF frame = frameRect();
    m_spinner->resize(m_spinner->sizeHint());
    m_spinner->move((frame.center() - QPointF(m_spinner->width() / 2.0, m_spinner->height() / 2.0)).toPoint());
}

QPixmap PictureThumb::scaledFor(const QImage &image, const QRectF &frame) const {
    // Scaled once per size, then blitted: a gallery full of thumbnails scrolls on cached pixmaps.
    const double dpr = devicePixelRatioF();
    const QSize pixels(static_cast<int>(std::ceil(frame.width() * dpr)), static_cast<int>(std::ceil(frame.height() * dpr)));
    if (pixels.isEmpty()) return {};
    const QRectF source = aspectFillSource(image.size(), frame.size());
    QPixmap scaled = QPixmap::fromImage(image.copy(source.toAlignedRect())
                                            .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    scaled.setDevicePixelRatio(dpr);
    return scaled;
}

void PictureThumb::paintContent(QPainter &painter, const QRectF &frame, const std::optional<QImage> &image, bool failed,
                                const QPixmap &scaled) {
    if (image) {
        painter.drawPixmap(frame.topLeft(), scaled);
    } else if (failed) {
        Symbols::draw(painter, frame, QStringLiteral("photo"), 28, QFont::Normal,
                      Palette::withOpacity(Palette::cream(), 0.7));
    }
}

void PictureThumb::paintEvent(QPaintEvent *) {
    const QRectF frame = frameRect();
    if (frame.isEmpty()) return;
    if (m_image && m_scaled.isNull()) m_scaled = scaledFor(*m_image, frame);
    if (m_previousImage && m_previousScaled.isNull()) m_previousScaled = scaledFor(*m_previousImage, frame);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRect(frame);
    painter.setClipPath(roundedRectPath(frame.adjusted(0, 0, 0, m_topCornersOnly ? m_cornerRadius : 0), m_cornerRadius),
                        Qt::IntersectClip);
    painter.fillRect(frame, Palette::withOpacity(Palette::woodDark(), 0.25));
    const double fade = std::clamp(m_fade.value(), 0.0, 1.0);
    if (fade < 1) {
        painter.setOpacity(1 - fade);
        paintContent(painter, frame, m_previousImage, m_previousFailed, m_previousScaled);
    }
    painter.setOpacity(fade);
    paintContent(painter, frame, m_image, m_failed, m_scaled);
    if (m_outlineWidth > 0 && m_outline.alpha() > 0) {
        painter.setOpacity(1);
        painter.setClipping(false);
        const double inset = m_outlineWidth / 2;
        painter.setPen(QPen(m_outline, m_outlineWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(roundedRectPath(frame.adjusted(inset, inset, -inset, -inset), std::max(m_cornerRadius - inset, 0.0)));
    }
}

} // namespace morrowick
