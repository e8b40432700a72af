#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>

namespace morrowick::test {

// The colour of a grabbed image at a point in the grabbed widget's own coordinates, whatever the
// image's device pixel ratio (a point is two pixels across at a ratio of 2).
inline QColor pixelAt(const QImage &image, QPointF logical) {
    const qreal dpr = image.devicePixelRatio();
    return image.pixelColor(qRound(logical.x() * dpr), qRound(logical.y() * dpr));
}

} // namespace morrowick::test
