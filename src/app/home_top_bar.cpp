/*
 * Draws the gallery's first row and its round buttons, and keeps them in step with the sound
 * player and the picture feed. State flows one way: a click on the speaker changes only the
 * player, and the player's signal then brings the new symbol and label back to the button. The
 * feed's status reaches the settings button in the same manner, as a spinner. Texts are kept as
 * English keys and looked up again whenever the language changes.
 */
#include "app/home_top_bar.h"

#include "pictures/feed_store.h"
#include "texts/localized.h"
#include "presentation/palette.h"
#include "presentation/sound_player.h"
#include "ui/fit_labels.h"
#include "ui/fonts.h"
#include "ui/spinner.h"
#include "ui/symbols.h"

#include <QEvent>
#include <cmath>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace morrowick {

namespace {

// These literals are only marked for translation here and stay English until localized() looks
// them up. They last as long as the program, so the buttons can keep the bare pointers.
const char *const kHowToPlay = QT_TRANSLATE_NOOP("Morrowick", "How to play");
const char *const kSoundHelp = QT_TRANSLATE_NOOP("Morrowick", "Sound on or off");
const char *const kSoundOff = QT_TRANSLATE_NOOP("Morrowick", "Sound off");
const char *const kSoundOn = QT_TRANSLATE_NOOP("Morrowick", "Sound on");
const char *const kSettings = QT_TRANSLATE_NOOP("Morrowick", "Settings");
const char *const kName = QT_TRANSLATE_NOOP("Morrowick", "Morrowick");

constexpr double kIconSize = 16;
constexpr double kMarkSize = 34;

// The game's mark: the orange piece with a hard cream shadow.
class MarkIcon : public QWidget {
public:
    explicit MarkIcon(QWidget *parent) : QWidget(parent) {
        // Rounded up to whole pixels, plus one for the shadow, which is drawn one pixel right and
        // down of the mark.
        const int side = static_cast<int>(std::ceil(Symbols::boxSide(kMarkSize))) + 1;
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box(0, 0, width() - 1, height() - 1);
        const QString symbol = QStringLiteral("puzzlepiece.extension.fill");
        // The shadow goes first, so that the orange piece covers all of it but the shifted edge.
        Symbols::draw(painter, box.translated(1, 1), symbol, kMarkSize, QFont::Normal, Palette::cream());
        Symbols::draw(painter, box, symbol, kMarkSize, QFont::Normal, Palette::orange());
    }
};

} // namespace

HomeBarButton::HomeBarButton(const QString &symbol, const char *help, const char *label, QWidget *parent)
    : PlainButton(parent), m_symbol(symbol), m_help(help), m_label(label), m_spinner(new Spinner(Spinner::Size::Small, this)) {
    setFixedSize(side, side);
    setCursor(Qt::PointingHandCursor);
    m_spinner->setColor(Palette::brown());
    // The spinner lies over the button as its child; without this it would take the clicks meant
    // for the button.
    m_spinner->setAttribute(Qt::WA_TransparentForMouseEvents);
    // An explicit hide is needed: a child left alone would be shown together with the button.
    m_spinner->hide();
    applyTexts();
}

void HomeBarButton::setSymbol(const QString &symbol) {
    m_symbol = symbol;
    update();
}

// Keeps the pointer, not a copy, so the text must outlive the button.
void HomeBarButton::setLabel(const char *label) {
    m_label = label;
    applyTexts();
}

void HomeBarButton::setSpinning(bool spinning) {
    m_spinner->setVisible(spinning);
    update();
}

// Asks isHidden() rather than isVisible(), which is false for a spinner switched on before its
// window is shown.
bool HomeBarButton::isSpinning() const { return !m_spinner->isHidden(); }

void HomeBarButton::applyTexts() {
    setToolTip(localized(m_help));
    setAccessibleName(localized(m_label));
}

void HomeBarButton::paintFace(QPainter &painter) {
    // Inset by half the 1.5 outline, so the stroke is not cut off: on a side of 38 the disc is
    // 36.5 wide and its outline reaches exactly from 0 to 38.
    const QRectF disc = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::withOpacity(Palette::cream(), 0.85));
    painter.drawEllipse(disc);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Palette::withOpacity(Palette::woodDark(), 0.5), 1.5));
    painter.drawEllipse(disc);
    // The disc is still painted; only the symbol gives way to the spinner.
    if (isSpinning()) return;
    Symbols::draw(painter, QRectF(rect()), m_symbol, kIconSize, QFont::Bold, Palette::brown());
}

// Holds both things that change what paintFace draws, the spinning state and the symbol, so the
// key differs whenever either does.
QString HomeBarButton::faceKey() const { return (isSpinning() ? u'*' : u'-') + m_symbol; }

QPainterPath HomeBarButton::focusShape() const {
    QPainterPath path;
    path.addEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    return path;
}

void HomeBarButton::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) applyTexts();
    PlainButton::changeEvent(event);
}

void HomeBarButton::resizeEvent(QResizeEvent *event) {
    PlainButton::resizeEvent(event);
    // Sized before it is moved, since the centring reads the spinner's own width and height.
    m_spinner->resize(m_spinner->sizeHint());
    m_spinner->move((width() - m_spinner->width()) / 2, (height() - m_spinner->height()) / 2);
}

// Holds references to the player and the feed, so both must outlive the bar. The speaker starts
// without a symbol and gets one from followSound() before the constructor ends.
HomeTopBar::HomeTopBar(SoundPlayer &sound, FeedStore &feed, QWidget *parent)
    : QWidget(parent),
      m_sound(sound),
      m_feed(feed),
      m_name(new ShrinkLabel(localized(kName), this)),
      m_help(new HomeBarButton(QStringLiteral("questionmark"), kHowToPlay, kHowToPlay, this)),
      m_speaker(new HomeBarButton(QString(), kSoundHelp, kSoundOn, this)),
      m_settings(new HomeBarButton(QStringLiteral("gearshape.fill"), kSettings, kSettings, this)) {
    m_name->setFont(Fonts::font(38, QFont::Black));
    m_name->setColor(Palette::brown());
    m_name->setShadow(Palette::withOpacity(Palette::cream(), 0.8), QPointF(1.5, 1.5));
    m_name->setMinimumScale(0.55);
    m_name->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(new MarkIcon(this), 0, Qt::AlignVCenter);
    row->addWidget(m_name, 0, Qt::AlignVCenter);
    row->addStretch(1);
    row->addWidget(m_help, 0, Qt::AlignVCenter);
    row->addWidget(m_speaker, 0, Qt::AlignVCenter);
    row->addWidget(m_settings, 0, Qt::AlignVCenter);

    connect(m_help, &QAbstractButton::clicked, this, &HomeTopBar::helpClicked);
    connect(m_speaker, &QAbstractButton::clicked, this, [this] { m_sound.setMuted(!m_sound.isMuted()); });
    connect(m_settings, &QAbstractButton::clicked, this, &HomeTopBar::settingsClicked);
    connect(&m_sound, &SoundPlayer::mutedChanged, this, &HomeTopBar::followSound);
    connect(&m_feed, &FeedStore::statusChanged, this, &HomeTopBar::followFeed);
    // The signals tell only of later changes, so the present state is read once here.
    followSound();
    followFeed();
}

// The label names the present state, "Sound off" while muted, whereas the hover help stays "Sound
// on or off".
void HomeTopBar::followSound() {
    const bool muted = m_sound.isMuted();
    m_speaker->setSymbol(muted ? QStringLiteral("speaker.slash.fill") : QStringLiteral("speaker.wave.2.fill"));
    m_speaker->setLabel(muted ? kSoundOff : kSoundOn);
}

// Any status other than loading, a failed fetch included, brings the gear back.
void HomeTopBar::followFeed() { m_settings->setSpinning(m_feed.status().kind == FeedStatus::Case::loading); }

void HomeTopBar::changeEvent(QEvent *event) {
    // Only the name is renewed here; each button renews its own texts in its changeEvent.
    if (event->type() == QEvent::LanguageChange) m_name->setText(localized(kName));
    QWidget::changeEvent(event);
}

} // namespace morrowick
