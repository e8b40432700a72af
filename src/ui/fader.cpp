/*
 * Fades a widget by swapping it for a picture of itself. setShown grabs the target into a
 * snapshot, hides it and animates a progress value, whose frames repaint an overlay placed among
 * the target's siblings; finish then hides the overlay and gives the target its real visibility.
 * The overlay reads the snapshot, progress and offset through pointers into the Fader, so it must
 * not outlive it.
 */
#include "ui/fader.h"

#include <QLayout>
#include <QPainter>
#include <QWidget>

namespace morrowick {

// At progress 0.25 with an offset of (0, 20), the opacity is 0.25 and the picture sits 15 below
// its place. Clamping keeps an overshooting spring within the two ends.
FadeFrame fadeFrameAt(double progress, QPointF hiddenOffset) {
    const double p = std::clamp(progress, 0.0, 1.0);
    return {p, hiddenOffset * (1 - p)};
}

namespace {

// Paints the snapshot at the fade's strength and offset, in the target's place.
class FadeOverlay final : public QWidget {
public:
    FadeOverlay(QWidget *parent, const QPixmap *snapshot, const AnimatedValue *progress, const QPointF *hiddenOffset)
        : QWidget(parent), m_snapshot(snapshot), m_progress(progress), m_hiddenOffset(hiddenOffset) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        const FadeFrame frame = fadeFrameAt(m_progress->value(), *m_hiddenOffset);
        QPainter painter(this);
        painter.setOpacity(frame.opacity);
        // The overlay's corner lies extent pixels above and left of the target's, so adding it
        // back puts the snapshot in place.
        painter.drawPixmap(QPointF(extent(), extent()) + frame.offset, *m_snapshot);
    }

public:
    // The overlay reaches this far around the target so that a sliding snapshot is not cut off.
    [[nodiscard]] int extent() const {
        return static_cast<int>(std::ceil(std::max(std::abs(m_hiddenOffset->x()), std::abs(m_hiddenOffset->y()))));
    }

private:
    const QPixmap *m_snapshot;
    const AnimatedValue *m_progress;
    const QPointF *m_hiddenOffset;
};

} // namespace

// m_progress is initialised from m_shown, so m_shown must stay declared before it. isHidden rather
// than isVisible counts a widget as shown even while its window is not yet open.
Fader::Fader(QWidget *target, FrameDriver *driver)
    : QObject(target), m_target(target), m_shown(target && !target->isHidden()), m_progress(m_shown ? 1 : 0, driver) {
    if (target) {
        QSizePolicy policy = target->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        target->setSizePolicy(policy);
    }
    m_progress.setOnChange([this] {
        if (m_overlay) m_overlay->update();
    });
    m_progress.setOnFinished([this] { finish(); });
}

// The overlay is a child of the target's parent, so it would otherwise remain with dangling
// pointers.
Fader::~Fader() { delete m_overlay.data(); }

void Fader::setShown(bool shown, const Motion &motion, QPointF hiddenOffset) {
    QWidget *target = m_target.data();
    if (!target) return;
    m_shown = shown;
    m_hiddenOffset = hiddenOffset;
    const QWidget *parent = target->parentWidget();
    const bool onScreen = parent != nullptr && parent->isVisible();
    if (motion.curve == Motion::Curve::Instant || !onScreen) {
        m_progress.jumpTo(shown ? 1 : 0);
        // A jump does not run onFinished, so the final state is applied here.
        finish();
        return;
    }
    const QWidget *overlay = m_overlay.data();
    // Turning round in mid-fade keeps the present snapshot, since the target is hidden by then,
    // and progress continues from where it stands.
    if (overlay == nullptr || !overlay->isVisible()) startSnapshot();
    m_progress.animateTo(shown ? 1 : 0, motion);
}

void Fader::startSnapshot() {
    QWidget *target = m_target.data();
    if (target == nullptr) return;
    // A hidden widget's layout may be out of date, and the grab would show that.
    if (QLayout *layout = target->layout(); layout != nullptr && !target->isVisible()) layout->activate();
    m_snapshot = target->grab();
    auto *overlay = static_cast<FadeOverlay *>(m_overlay.data());
    if (overlay == nullptr) {
        overlay = new FadeOverlay(target->parentWidget(), &m_snapshot, &m_progress, &m_hiddenOffset);
        m_overlay = overlay;
    }
    const int extent = overlay->extent();
    overlay->setGeometry(target->geometry().adjusted(-extent, -extent, extent, extent));
    overlay->stackUnder(target); // where the target sits among its siblings
    overlay->show();
    target->hide();
}

void Fader::finish() {
    if (QWidget *overlay = m_overlay.data()) overlay->hide();
    m_snapshot = {};
    if (QWidget *target = m_target.data()) target->setVisible(m_shown);
}

} // namespace morrowick
