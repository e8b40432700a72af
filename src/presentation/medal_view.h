#pragma once

#include "presentation/medal_palette.h"

#include <QImage>
#include <QString>
#include <QWidget>

namespace morrowick {

// How far a medal's drop shadow reaches past its disc on every side; a MedalView is this much larger
// than its medal all round, so layouts beside it take the margin off their spacing.
[[nodiscard]] int medalShadowMargin();

// The rim's line width: 0.055 of the diameter, never below 1.5.
[[nodiscard]] double medalRimWidth(int size);

// A round medal of `size` points with its shadow margin, drawn once per look and pixel ratio and then
// served from a cache. A locked medal is grey at 35 % opacity with no shadow, under a lock badge that
// is not faded with it.
[[nodiscard]] QImage medalImage(const QString &symbol, const MedalPalette &palette, int size, bool locked,
                                qreal devicePixelRatio);

// The tier capsule: the tier's numeral on the gradient of the rank's palette; grey and faded when
// locked. Tier 0 is a capsule with no text.
[[nodiscard]] QImage ribbonImage(int rank, int tier, bool locked, qreal devicePixelRatio);
[[nodiscard]] QSize ribbonSize(int tier);

class MedalView : public QWidget {
    Q_OBJECT

public:
    MedalView(QString symbol, const MedalPalette &palette, int size, bool locked = false, QWidget *parent = nullptr);

    [[nodiscard]] const QString &symbol() const { return m_symbol; }
    [[nodiscard]] const MedalPalette &medalPalette() const { return m_palette; }
    [[nodiscard]] int medalSize() const { return m_size; }
    [[nodiscard]] bool isLocked() const { return m_locked; }

    void setSymbol(const QString &symbol);
    void setMedalPalette(const MedalPalette &palette);
    void setLocked(bool locked);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void changed();

    QString m_symbol;
    MedalPalette m_palette;
    int m_size;
    bool m_locked;
};

class TierRibbon : public QWidget {
    Q_OBJECT

public:
    TierRibbon(int rank, int tier, bool locked = false, QWidget *parent = nullptr);

    [[nodiscard]] int rank() const { return m_rank; }
    [[nodiscard]] int tier() const { return m_tier; }
    [[nodiscard]] bool isLocked() const { return m_locked; }
    void setLocked(bool locked);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_rank;
    int m_tier;
    bool m_locked;
};

} // namespace morrowick
