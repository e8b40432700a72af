#pragma once

#include <QString>
#include <QWidget>

namespace morrowick {

// A white symbol on an orange disc, heading a topic of the help or a section of the settings.
class SymbolBadge : public QWidget {
public:
    // side is the disc's diameter, symbolSize the symbol's point size.
    SymbolBadge(QString symbol, int side, double symbolSize, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbol;
    double m_symbolSize;
};

} // namespace morrowick
