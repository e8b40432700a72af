#pragma once

#include "pictures/picture_records.h"
#include "ui/animated_value.h"
#include "ui/frame_driver.h"
#include "ui/motion.h"

#include <QImage>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

#include <algorithm>

#include <functional>
#include <optional>

namespace morrowick {

class Spinner;

// Which answer a thumbnail view takes: only the one to its latest request, and none after it went
// off screen. A late answer for an earlier picture is dropped.
class ThumbRequestGate {
public:
    using Token = quint64;
    // A new request; every earlier one is stale from now on.
    Token begin() { return ++m_current; }
    // The view no longer waits for anything.
    void cancel() { ++m_current; }
    [[nodiscard]] bool accepts(Token token) const { return token == m_current; }

private:
    Token m_current = 0;
};

// The largest rectangle of this width-to-height ratio inside `bounds`, centred; bounds itself for a
// ratio that is not positive.
[[nodiscard]] QRectF aspectFitRect(const QRectF &bounds, double aspectRatio);

// The part of an image of `imageSize` that fills `target` with its proportions kept: what overflows
// is cropped equally on both sides.
[[nodiscard]] QRectF aspectFillSource(QSizeF imageSize, QSizeF target);

// The part of `image` that fills `pixels` with its proportions kept, scaled smoothly, with its corners
// (or only the top two) rounded to `cornerRadius` pixels.
[[nodiscard]] QImage roundedScaledImage(const QImage &image, QSize pixels, double cornerRadius, bool topCornersOnly);

// A picture's thumbnail wherever pictures are listed: a small spinner while it loads, then the picture
// filling the frame (cropped, never spilling over) fading in, or the "photo" symbol when it cannot be
// had. It asks for the thumbnail when it comes near what its scroll areas show (or on screen when it
// is in none) and when its picture changes, keeping what it had until the new answer arrives; far
// outside the view it lets go of its image, so a long gallery holds only the thumbnails around the
// view.
class PictureThumb : public QWidget {
    Q_OBJECT

public:
    using Answer = std::function<void(std::optional<QImage>)>;
    // Asks for a picture's thumbnail; the answer may come at once or later, on the main thread, and
    // never after `context` is gone.
    using Source = std::function<void(const PuzzlePicture &picture, QObject *context, Answer answer)>;

    explicit PictureThumb(const PuzzlePicture &picture, QWidget *parent = nullptr);
    // For tests: thumbnails from `source` instead of the game's thumbnail cache.
    PictureThumb(const PuzzlePicture &picture, Source source, QWidget *parent = nullptr);

    void setPicture(const PuzzlePicture &picture);
    [[nodiscard]] const PuzzlePicture &picture() const { return m_picture; }

    // Width over height of the frame the thumbnail keeps inside whatever it is given (0: the whole
    // rectangle); also sets the height it asks for a width.
    void setAspectRatio(double ratio);
    // Rounds the corners of the frame; only the top two when the picture sits on a card's top.
    void setCornerRadius(double radius, bool topOnly = false);
    // A line drawn around the frame, over the picture.
    void setOutline(const QColor &color, double width);

    [[nodiscard]] const std::optional<QImage> &image() const { return m_image; }
    [[nodiscard]] bool hasFailed() const { return m_failed; }
    [[nodiscard]] bool isLoading() const { return !m_image && !m_failed; }
    [[nodiscard]] bool isFadingIn() const { return m_fade.isMoving(); }
    // How far the newest answer has faded in over what showed before it (1 once it shows whole).
    [[nodiscard]] double fadeShown() const { return std::clamp(m_fade.value(), 0.0, 1.0); }
    [[nodiscard]] QRectF frameRect() const;
    // The pixels of the picture as last scaled for the frame (empty until one is).
    [[nodiscard]] QSize scaledPixels() const { return m_scaled.size(); }

    // How far the widget lies outside what its ancestors show, in pixels along the farther axis: 0
    // while any of it is in view; the largest int when an ancestor shows nothing.
    [[nodiscard]] int distanceFromView() const;
    // Asks or lets go as the distance now says; run by itself on scrolls, shows and resizes, and by a
    // list that moved its items.
    void followView();
    // Drops the image and waits for nothing, until it is near the view again.
    void letGo();
    // Whether an answer is wanted or held: false after it let go of its image far from the view.
    [[nodiscard]] bool isHolding() const { return m_holding; }
    // Held, a thumbnail with nothing to show asks for nothing even near the view; let go, it asks as
    // the view says. A list whose window is being dragged to a new size holds the tiles it brings in,
    // so that no decoding runs beside the frames of the drag.
    void holdAsking(bool held);
    [[nodiscard]] bool isAskingHeld() const { return m_askingHeld; }

    // Within this distance of the view the thumbnail is asked for, so it is ready as it scrolls in.
    static constexpr int askDistance = 240;
    // Beyond this one the image is let go.
    static constexpr int releaseDistance = 1600;
    // An answer within this time of the request shows without a fade.
    static constexpr qint64 quickAnswerMs = 150;
    // A resized thumbnail is scaled again once its size has not changed for this long.
    static constexpr int resizeSettleMs = FrameDriver::resizeSettleMs;

    // Off: the frame fits whatever height it is given rather than asking a height for its width.
    void setHeightFollowsWidth(bool follows);
    [[nodiscard]] bool hasHeightForWidth() const override { return m_aspectRatio > 0 && m_heightFollowsWidth; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

signals:
    // A new answer arrived (or the image was let go): for a view that draws the image itself.
    void imageChanged();
    // The newest answer's fade moved on.
    void fadeMoved();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void request();
    void watchScrollAreas();
    void receive(std::optional<QImage> answer);
    void paintContent(QPainter &painter, const QRectF &frame, const std::optional<QImage> &image, bool failed,
                      const QPixmap &scaled);
    // Starts making the scaled picture for the frame's present size, unless it is there or on its way.
    void prepareScaled();
    // The frame's outline with its rounded corners.
    [[nodiscard]] QPainterPath clipShape(const QRectF &frame) const;
    void placeSpinner();

    PuzzlePicture m_picture;
    Source m_source;
    ThumbRequestGate m_gate;
    std::optional<QImage> m_image;
    bool m_failed = false;
    // What was shown before the last answer, fading out under the new content.
    std::optional<QImage> m_previousImage;
    bool m_previousFailed = false;
    QPixmap m_scaled;
    QPixmap m_previousScaled;
    AnimatedValue m_fade{1};
    double m_aspectRatio = 0;
    double m_cornerRadius = 0;
    bool m_topCornersOnly = false;
    bool m_heightFollowsWidth = true;
    QColor m_outline = Qt::transparent;
    double m_outlineWidth = 0;
    Spinner *m_spinner;
    bool m_holding = false; // asked, or holding an answer
    bool m_askingHeld = false;
    bool m_watching = false;
    // When the newest request was made, on the interface's clock (seconds).
    double m_requestedAt = 0;
    // The wait for a resized frame's size to settle, and whether it has.
    ClockTimer m_settling{FrameDriver::shared(), this};
    bool m_sizeSettled = false;
    bool m_revealPending = false;
    Motion m_revealMotion;
    QSize m_scalingTo;
    quint64 m_scaleToken = 0;
    mutable QRectF m_shapeFrame;
    mutable QPainterPath m_shape;
};

} // namespace morrowick
