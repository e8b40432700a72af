#include "play/bot_bar.h"

#include "engine/bot_settings.h"
#include "texts/localized.h"
#include "play/capsule_button.h"
#include "play/puzzle_view.h"
#include "presentation/palette.h"
#include "ui/bare_layouts.h"
#include "ui/fonts.h"
#include "ui/rounded_rect.h"
#include "ui/segmented_control.h"
#include "ui/symbols.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace morrowick {

namespace {


// The speeds' names are their stored values, looked up as texts.
[[maybe_unused]] const char *const kSpeedNames[][2] = {QT_TRANSLATE_NOOP3("Morrowick", "Slow", "bot speed"),
                                                      QT_TRANSLATE_NOOP3("Morrowick", "Medium", "bot speed"),
                                                      QT_TRANSLATE_NOOP3("Morrowick", "Fast", "bot speed")};

} // namespace

BotBar::BotBar(PuzzleView &view, QWidget *parent)
    : QWidget(parent),
      m_view(view),
      m_icon(new QLabel(this)),
      m_text(new QLabel(this)),
      m_speeds(new SegmentedControl(this)),
      m_stop(new CapsuleButton(Fonts::font(13, QFont::Black), {Palette::orange(), Qt::white, Qt::transparent, QMargins(14, 6, 14, 6)},
                               this)),
      m_opacity(0, &view.frames()) {
    setAttribute(Qt::WA_TranslucentBackground);
    QHBoxLayout *row = bareRow(this, 10);
    row->setContentsMargins(14, 8, 10, 8);
    m_icon->setPixmap(QPixmap::fromImage(
        Symbols::image(QStringLiteral("hand.point.up.left.fill"), 14, QFont::Bold, Palette::brown(), devicePixelRatioF())));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setFont(Fonts::font(13, QFont::Bold));
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::WindowText, Palette::brown());
    m_text->setPalette(palette);
    m_speeds->setMaximumWidth(260);
    row->addWidget(m_icon);
    row->addWidget(m_text);
    row->addWidget(m_speeds, 1);
    row->addSpacing(4);
    row->addWidget(m_stop);

    auto *effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(0);
    setGraphicsEffect(effect);
    m_opacity.setOnChange([this, effect] { effect->setOpacity(m_opacity.value()); });
    // Faded, it keeps its row between the board and the tray for as long as the bot is on.
    m_opacity.setOnFinished([this] {
        if (m_opacity.target() == 0 && !m_view.bot().isOn()) hide();
    });

    connect(m_speeds, &SegmentedControl::activated, this, [this](int index) {
        m_view.bot().setSpeed(static_cast<BotSettings::Speed>(index));
    });
    connect(m_stop, &QAbstractButton::clicked, this, [this] { m_view.stopBot(); });
    connect(&m_view, &PuzzleView::botChanged, this, &BotBar::follow);
    connect(&m_view.bot(), &BotSettings::speedChanged, this, &BotBar::follow);
    setTexts();
    hide();
    follow();
}

void BotBar::setTexts() {
    m_text->setText(localized("The bot is playing"));
    QStringList labels;
    for (const BotSettings::Speed speed : {BotSettings::Speed::slow, BotSettings::Speed::medium, BotSettings::Speed::fast})
        labels << localized(BotSettings::toRaw(speed), "bot speed");
    m_speeds->setSegments(labels);
    m_speeds->setAccessibleName(localized("Speed"));
    m_stop->setText(localized("Stop"));
    m_stop->setAccessibleName(m_stop->text());
    m_speeds->setCurrentIndex(static_cast<int>(m_view.bot().speed()));
    updateGeometry();
}

void BotBar::follow() {
    m_speeds->setCurrentIndex(static_cast<int>(m_view.bot().speed()));
    const bool on = m_view.bot().isOn();
    const bool wanted = on && m_view.stripShown();
    // It takes clicks only while it is shown: a click on it faded reaches the screen, which shows it.
    setAttribute(Qt::WA_TransparentForMouseEvents, !wanted);
    if (on && !isVisible()) {
        show();
        raise();
    }
    if (wanted) {
        if (m_opacity.target() != 1) m_opacity.animateTo(1, Motion::easeInOut(0.25));
    } else if (!on) {
        // Switched off: gone at once, and its row with it.
        m_opacity.jumpTo(0);
        hide();
    } else if (m_opacity.target() != 0) {
        // Only hidden by the timer: it fades.
        m_opacity.animateTo(0, Motion::easeInOut(0.4));
    }
}

QSize BotBar::sizeHint() const {
    const QSize inside = layout() ? layout()->sizeHint() : QSize(480, 44);
    return {std::max(inside.width(), 520), inside.height()};
}

void BotBar::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(rect()).adjusted(1, 1, -1, -1);
    const QPainterPath path = roundedRectPath(body, body.height() / 2);
    painter.fillPath(path, Palette::withOpacity(Palette::cream(), 0.95));
    painter.strokePath(path, QPen(Palette::withOpacity(Palette::woodDark(), 0.6), 1.5));
}

void BotBar::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) setTexts();
    QWidget::changeEvent(event);
}

} // namespace morrowick
