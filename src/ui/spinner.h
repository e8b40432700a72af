#pragma once

#include "ui/frame_driver.h"

#include <QColor>
#include <QWidget>

namespace morrowick {

// How bright spoke `spoke` of `count` is when the bright spoke is `lead`: the lead at full strength,
// the ones behind it fading to a floor.
[[nodiscard]] double spinnerSpokeOpacity(int spoke, int count, int lead);

// The indeterminate progress indicator: a ring of spokes whose brightness runs round. It animates only
// while shown.
class Spinner : public QWidget {
    Q_OBJECT

public:
    enum class Size { Small, Regular };

    explicit Spinner(Size size = Size::Small, QWidget *parent = nullptr);

    void setColor(const QColor &color);
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] bool isAnimating() const { return m_ticks.isActive(); }

    static constexpr int spokes = 12;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    Size m_size;
    QColor m_color{0x55, 0x55, 0x55};
    int m_lead = 0;
    FrameSubscription m_ticks;
};

} // namespace morrowick
