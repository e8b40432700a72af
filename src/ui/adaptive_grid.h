#pragma once

#include <QLayout>
#include <QList>

namespace morrowick {

// Columns of an adaptive grid: as many as fit at the minimum width with the spacing between them,
// at least one; each as wide as the share of the width, but no wider than the maximum (0 means no
// maximum), the grid then centred.
struct GridColumns {
    int count = 1;
    double width = 0;
    double left = 0; // where the first column starts
    friend bool operator==(const GridColumns &, const GridColumns &) = default;
};

[[nodiscard]] GridColumns adaptiveColumns(double width, double minimum, double maximum, double spacing);

// A layout that flows its items into adaptive columns, row after row, each item as wide as its column
// and as high as its row, which is as high as its highest item.
class AdaptiveGridLayout : public QLayout {
    Q_OBJECT

public:
    explicit AdaptiveGridLayout(double minimumWidth, double maximumWidth, double spacing, QWidget *parent = nullptr);
    ~AdaptiveGridLayout() override;

    void setRowSpacing(double spacing);
    [[nodiscard]] GridColumns columnsFor(int width) const;

    void addItem(QLayoutItem *item) override;
    [[nodiscard]] int count() const override { return static_cast<int>(m_items.size()); }
    [[nodiscard]] QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;

    [[nodiscard]] Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    int arrange(const QRect &rect, bool apply) const;

    QList<QLayoutItem *> m_items;
    double m_minimum;
    double m_maximum;
    double m_spacing;
    double m_rowSpacing;
};

} // namespace morrowick
