/*
 * Builds the gallery screen and turns a click on a picture into a call to the start callback it
 * was given. A tile tracks the press and release itself and emits clicked(); PlainHome answers
 * with that tile's picture and the count selected at that moment. The count selector and the
 * stored preference stay in step: the preference is read once to set the selector, then written on
 * each activation. The tile list and the layout are filled once, in the constructor.
 */
#include "app/plain_home.h"

#include "pictures/catalogue.h"
#include "pictures/piece_count_option.h"
#include "platform/user_defaults.h"
#include "presentation/palette.h"
#include "presentation/picture_thumb.h"
#include "ui/fonts.h"
#include "ui/segmented_control.h"

#include <QEvent>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace morrowick {

namespace {
constexpr int kTileWidth = 168;
constexpr int kThumbHeight = 112;
constexpr int kTitleHeight = 26;
constexpr int kColumns = 5;
} // namespace

PictureTileButton::PictureTileButton(const PuzzlePicture &picture, QWidget *parent)
    : QWidget(parent), m_picture(picture), m_thumb(new PictureThumb(picture, this)) {
    setFixedSize(kTileWidth, kThumbHeight + kTitleHeight);
    m_thumb->setGeometry(0, 0, kTileWidth, kThumbHeight);
    // The thumbnail covers the upper part of the tile, so without this it would take the presses
    // meant for the tile under it.
    m_thumb->setAttribute(Qt::WA_TransparentForMouseEvents);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(picture.displayTitle());
}

void PictureTileButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Only the title dims while pressed, since the thumbnail is a child that paints itself.
    if (m_pressed) painter.setOpacity(0.6);
    painter.setFont(Fonts::font(14, QFont::Bold));
    painter.setPen(Palette::brown());
    painter.drawText(QRect(0, kThumbHeight, width(), kTitleHeight), Qt::AlignCenter | Qt::TextSingleLine,
                     m_picture.displayTitle());
}

void PictureTileButton::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) return;
    m_pressed = true;
    update();
}

void PictureTileButton::mouseReleaseEvent(QMouseEvent *event) {
    // A release counts only after a left press on this tile. Letting go outside still clears the
    // pressed look but emits nothing, so a click can be cancelled by dragging away.
    if (event->button() != Qt::LeftButton || !m_pressed) return;
    m_pressed = false;
    update();
    if (rect().contains(event->position().toPoint())) emit clicked();
}

void PictureTileButton::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        // The accessible name is a stored string and must be set again, while the painted title is
        // fetched at every paint and needs only the repaint.
        setAccessibleName(m_picture.displayTitle());
        update();
    }
    QWidget::changeEvent(event);
}

PlainHome::PlainHome(RootView::Start start, QWidget *parent)
    : WoodBackground(parent), m_start(std::move(start)), m_counts(new SegmentedControl(this)) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 0);
    column->setSpacing(12);

    QStringList labels;
    for (const PieceCountOption &option : PieceCountOption::all()) labels << QString::number(option.count);
    m_counts->setSegments(labels);
    // The preference holds the count itself, not its position in the options. With nothing stored
    // it is 48; a count no longer offered selects index 2, the third option.
    const qint64 last = UserDefaults::shared().integer(QString::fromLatin1(lastPieceCountKey)).value_or(48);
    const auto &options = PieceCountOption::all();
    const auto found = std::find_if(options.begin(), options.end(), [last](const auto &o) { return o.count == last; });
    m_counts->setCurrentIndex(found == options.end() ? 2 : static_cast<int>(found - options.begin()));
    connect(m_counts, &SegmentedControl::activated, this, [](int index) {
        UserDefaults::shared().setInteger(QString::fromLatin1(lastPieceCountKey),
                                          PieceCountOption::all()[static_cast<std::size_t>(index)].count);
    });
    column->addWidget(m_counts);

    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The wood shows through.
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    auto *grid = new QWidget;
    grid->setAutoFillBackground(false);
    auto *tiles = new QGridLayout(grid);
    tiles->setSpacing(14);
    int index = 0;
    for (const PuzzlePicture &picture : builtInPictures()) {
        auto *tile = new PictureTileButton(picture, grid);
        // The picture is captured by value because the loop variable is a reference, and
        // chosenCount() runs at click time, so a later change of count applies to tiles already
        // made.
        connect(tile, &PictureTileButton::clicked, this, [this, picture] { m_start(picture, chosenCount(), false); });
        // Fills row by row: with 5 columns, index 7 lands in row 1, column 2.
        tiles->addWidget(tile, index / kColumns, index % kColumns);
        m_tiles.append(tile);
        ++index;
    }
    scroll->setWidget(grid);
    column->addWidget(scroll, 1);
}

int PlainHome::chosenCount() const {
    // An index of -1 (nothing selected) is raised to 0, so the first option's count is returned.
    return PieceCountOption::all()[static_cast<std::size_t>(std::max(0, m_counts->currentIndex()))].count;
}

} // namespace morrowick
