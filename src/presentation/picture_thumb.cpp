#include "presentation/picture_thumb.h"

#include "pictures/thumbnail_cache.h"
#include "platform/deliver_result.h"
#include "presentation/palette.h"
#include "ui/frame_driver.h"
#include "ui/rounded_rect.h"
#include "ui/shown_area.h"
#include "ui/spinner.h"
#include "ui/symbols.h"

#include <QPainter>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>
#include <utility>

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
    m_fade.setOnChange([this] {
        update();
        emit fadeMoved();
    });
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
    m_shapeFrame = {};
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
    placeSpinner();
    followView();
}

int PictureThumb::distanceFromView() const {
    if (isWindow()) return 0;
    return morrowick::distanceFromView(rect(), viewRect(this));
}

void PictureThumb::followView() {
    if (!isVisible()) return;
    const int distance = distanceFromView();
    if (distance <= askDistance) {
        if (!m_holding && !m_askingHeld) request();
    } else if (distance > releaseDistance && m_holding) {
        letGo();
    }
}

void PictureThumb::holdAsking(bool held) {
    if (std::exchange(m_askingHeld, held) == held) return;
    if (!held) followView();
}

void PictureThumb::watchScrollAreas() {
    if (m_watching) return;
    m_watching = true;
    followScrollAreas(this, this, [this] { followView(); });
}

void PictureThumb::letGo() {
    m_gate.cancel();
    m_holding = false;
    m_image.reset();
    m_failed = false;
    m_previousImage.reset();
    m_scaled = {};
    m_previousScaled = {};
    m_scalingTo = {};
    ++m_scaleToken;
    m_revealPending = false;
    m_fade.jumpTo(1);
    m_spinner->hide();
    update();
}

void PictureThumb::request() {
    m_holding = true;
    if (!m_image && !m_failed) m_spinner->show();
    const ThumbRequestGate::Token token = m_gate.begin();
    // What is shown stays until the answer: a new picture keeps the old thumbnail meanwhile.
    m_requestedAt = FrameDriver::shared().now();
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
    m_scalingTo = {};
    ++m_scaleToken; // a scaling of the earlier picture still under way is not wanted
    m_spinner->hide();
    // What was shown stays until the new picture is scaled, then gives way to it.
    m_fade.jumpTo(0);
    // A quick answer (from memory or the disk while the gallery scrolls) shows at once: a fade on every
    // tile that scrolls in is noise, and dear. A slow one (a download) fades in.
    const bool quick = (FrameDriver::shared().now() - m_requestedAt) * 1000 < quickAnswerMs;
    m_revealMotion = isVisible() && !quick ? Motion::easeOut(0.2) : Motion::instant();
    emit imageChanged();
    if (m_failed) {
        m_fade.animateTo(1, m_revealMotion);
        return;
    }
    m_revealPending = true;
    prepareScaled();
}

void PictureThumb::prepareScaled() {
    if (!m_image) return;
    const QRectF frame = frameRect();
    const double dpr = devicePixelRatioF();
    const QSize pixels(static_cast<int>(std::ceil(frame.width() * dpr)), static_cast<int>(std::ceil(frame.height() * dpr)));
    if (pixels.isEmpty() && m_revealPending) {
        // Nothing to scale for (a card that draws the image itself): it fades in as it is.
        m_revealPending = false;
        m_fade.animateTo(1, m_revealMotion);
    }
    if (pixels.isEmpty() || pixels == m_scalingTo) return;
    if (!m_scaled.isNull() && m_scaled.size() == pixels) return;
    if (!m_scaled.isNull() && !std::exchange(m_sizeSettled, false)) {
        // Resized: the picture scaled for the old size stands in, stretched, until the size has
        // stayed put a moment, so that a window dragged larger scales each thumbnail again once
        // rather than on every frame of the drag.
        m_settling.start(resizeSettleMs, [this] {
            m_sizeSettled = true;
            prepareScaled();
        });
        return;
    }
    m_scalingTo = pixels;
    const quint64 token = ++m_scaleToken;
    // Smooth scaling a thumbnail costs about a millisecond: off the main thread, so that a scrolling
    // gallery meeting new tiles keeps its frames.
    const QFuture<QImage> scaling = QtConcurrent::run([image = *m_image, pixels, radius = m_cornerRadius * dpr, topOnly = m_topCornersOnly] {
        return roundedScaledImage(image, pixels, radius, topOnly);
    });
    deliverResult(this, scaling, [this, token, dpr](QImage scaled) {
        if (token != m_scaleToken) return;
        m_scalingTo = {};
        m_scaled = QPixmap::fromImage(std::move(scaled));
        m_scaled.setDevicePixelRatio(dpr);
        if (m_revealPending) {
            m_revealPending = false;
            m_fade.animateTo(1, m_revealMotion);
        }
        update();
    });
}

void PictureThumb::placeSpinner() {
    const QRectF frame = frameRect();
    m_spinner->resize(m_spinner->sizeHint());
    m_spinner->move((frame.center() - QPointF(m_spinner->width() / 2.0, m_spinner->height() / 2.0)).toPoint());
}

namespace {

QPainterPath thumbShape(const QRectF &frame, double radius, bool topOnly) {
    QPainterPath path;
    if (radius <= 0) {
        path.addRect(frame);
        return path;
    }
    if (!topOnly) return roundedRectPath(frame, radius);
    path.addRect(frame);
    return path.intersected(roundedRectPath(frame.adjusted(0, 0, 0, radius), radius));
}

} // namespace

QImage roundedScaledImage(const QImage &image, QSize pixels, double cornerRadius, bool topCornersOnly) {
    const QRectF source = aspectFillSource(image.size(), QSizeF(pixels));
    const QImage scaled =
        image.copy(source.toAlignedRect()).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The corners are cut here once, so that painting is a plain blit with no clip path.
    QImage rounded(pixels, QImage::Format_ARGB32_Premultiplied);
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(scaled);
    painter.drawPath(thumbShape(QRectF(QPointF(0, 0), QSizeF(pixels)), cornerRadius, topCornersOnly));
    painter.end();
    return rounded;
}

QPainterPath PictureThumb::clipShape(const QRectF &frame) const {
    // Cutting the top-corners shape is a path intersection: made once per frame, not per paint.
    if (frame != m_shapeFrame) {
        m_shapeFrame = frame;
        m_shape = thumbShape(frame, m_cornerRadius, m_topCornersOnly);
    }
    return m_shape;
}

void PictureThumb::paintContent(QPainter &painter, const QRectF &frame, const std::optional<QImage> &image, bool failed,
                                const QPixmap &scaled) {
    if (image) {
        if (scaled.isNull()) return;
        const QSizeF shown = scaled.deviceIndependentSize();
        if (std::abs(shown.width() - frame.width()) < 1.5 && std::abs(shown.height() - frame.height()) < 1.5) {
            // Made for this frame: a plain blit at a whole pixel, never a scaling draw.
            painter.drawPixmap(frame.topLeft().toPoint(), scaled);
        } else {
            // Made for another size (the frame was just resized): it stands in until the new one is made.
            painter.drawPixmap(frame, scaled, QRectF(scaled.rect()));
        }
    } else if (failed) {
        Symbols::draw(painter, frame, QStringLiteral("photo"), 28, QFont::Normal,
                      Palette::withOpacity(Palette::cream(), 0.7));
    }
}

void PictureThumb::paintEvent(QPaintEvent *) {
    const QRectF frame = frameRect();
    if (frame.isEmpty()) return;
    prepareScaled();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double fade = std::clamp(m_fade.value(), 0.0, 1.0);
    // The dark well shows only where no picture covers the frame yet.
    if (!m_image || fade < 1) painter.fillPath(clipShape(frame), Palette::withOpacity(Palette::woodDark(), 0.25));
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
