#pragma once

#include <QAbstractButton>

namespace morrowick {

// The zoom shown at the play area's top-right corner while the board is zoomed; a click zooms out.
class ZoomBadge : public QAbstractButton {
    Q_OBJECT

public:
    explicit ZoomBadge(QWidget *parent = nullptr);
    void setZoom(double zoom);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
};

} // namespace morrowick
