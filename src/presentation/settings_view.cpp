/*
 * Builds the settings page and ties its controls to the stores. For the table look, the music, the
 * relax switch and the feed, a click only calls the store; the store's notification then leads to
 * a show function that reads the value back into the controls, so a change made elsewhere takes
 * the same path. The same view serves as a sheet, with a close symbol and "Done", or as the
 * content of its own window. The page scrolls under a thin overlaid indicator and a mask that
 * fades its edges, both driven by the scroll area's hidden bar.
 */
#include "presentation/settings_view.h"
#include "presentation/presentation_keys.h"

#include "texts/app_language.h"
#include "pictures/feed_store.h"
#include "presentation/follows_app_language.h"
#include "texts/localized.h"
#include "platform/user_defaults.h"
#include "presentation/language_picker.h"
#include "presentation/palette.h"
#include "presentation/primary_button_style.h"
#include "presentation/settings_controls.h"
#include "presentation/sound_player.h"
#include "presentation/symbol_badge.h"
#include "ui/bare_layouts.h"
#include "ui/fit_labels.h"
#include "ui/fonts.h"
#include "ui/horizontal_scroller.h"
#include "ui/motion.h"
#include "ui/rounded_card.h"
#include "ui/sheet_host.h"
#include "ui/symbols.h"
#include "ui/toggle_switch.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QGraphicsOpacityEffect>
#include <QLinearGradient>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace morrowick {

namespace {

// Texts the view holds as data, listed for the text tables.
const char *const kShuffleAll = QT_TRANSLATE_NOOP("Morrowick", "Shuffle all");
const char *const kNoMusic = QT_TRANSLATE_NOOP("Morrowick", "No music");
const char *const kClose = QT_TRANSLATE_NOOP("Morrowick", "Close");
// buildBody() picks these by position, 0 to 4, so a title added or moved here has to be matched
// there.
const char *const kSectionTitles[] = {
    QT_TRANSLATE_NOOP("Morrowick", "Language"),   QT_TRANSLATE_NOOP("Morrowick", "The table"),
    QT_TRANSLATE_NOOP("Morrowick", "Music"),      QT_TRANSLATE_NOOP("Morrowick", "Relax mode"),
    QT_TRANSLATE_NOOP("Morrowick", "Pictures"),
};

constexpr int kIndicatorWidth = 8;
constexpr int kIndicatorInset = 4;

CardStyle sectionStyle() {
    return {Palette::withOpacity(Palette::cream(), 0.92), 14, Palette::withOpacity(Palette::woodDark(), 0.35), 1,
            std::nullopt, true};
}

// A text in the interface font that follows the language; `text` is the English text.
LinesLabel *textLabel(const char *text, qreal size, QFont::Weight weight, const QColor &color, QWidget *parent) {
    // The label starts empty and gets its text through the language hook alone. The hook keeps the
    // pointer `text`, not a copy, so callers must pass characters that live as long as the label,
    // such as literals.
    auto *label = new LinesLabel(QString(), 0, parent);
    label->setFont(Fonts::font(size, weight));
    label->setColor(color);
    followLanguage(label, [label, text] { label->setText(localized(text)); });
    return label;
}

} // namespace

SettingsView::Services SettingsView::sharedServices() {
    return {UserDefaults::shared(), SoundPlayer::shared(), FeedStore::shared(), AppLanguageStore::shared()};
}

SettingsView::SettingsView(bool inSheet, QWidget *parent) : SettingsView(sharedServices(), inSheet, parent) {}

SettingsView::SettingsView(const Services &services, bool inSheet, QWidget *parent)
    : WoodBackground(services.defaults, parent), m_services(services), m_inSheet(inSheet), m_lookFade(1, services.frames) {
    // The fade starts at 1, its finished state, so paintEvent() lays no earlier look over the
    // table until one is really replaced.
    m_lookFade.setOnChange([this] { update(); });
    // The controls must exist before the show functions below, which use them without checking.
    build();
    // Not animated: on opening there is no earlier look to fade from, and this call records the
    // first one.
    showLook(false);
    showMusicChoice();
    showRelax();
    showFeedStatus();
    // Closes the circle for the swatches: clicking one writes the setting, and this call moves the
    // outline and starts the fade.
    m_services.defaults.follow(PresentationKeys::tableLook, this, [this] { showLook(true); });
    m_services.defaults.follow(PresentationKeys::relax, this, [this] { showRelax(); });
    connect(&m_services.sound, &SoundPlayer::musicChoiceChanged, this, &SettingsView::showMusicChoice);
    connect(&m_services.feed, &FeedStore::statusChanged, this, &SettingsView::showFeedStatus);
}

// The header and "Done" stay outside the scrolling body, which takes all the height they leave.
// m_done and m_close are made only in a sheet.
void SettingsView::build() {
    auto *stack = bareColumn(this, 0);
    stack->addWidget(buildHeader());
    stack->addWidget(buildBody(), 1);
    if (m_inSheet) {
        m_done = new QPushButton(this);
        followLanguage(m_done, [done = m_done] { done->setText(localized("Done")); });
        PrimaryButtonStyle::apply(m_done);
        connect(m_done, &QPushButton::clicked, this, &SettingsView::dismiss);
        stack->addSpacing(14);
        stack->addWidget(m_done, 0, Qt::AlignHCenter);
        stack->addSpacing(14);
    }
}

QWidget *SettingsView::buildHeader() {
    auto *header = new QWidget(this);
    auto *row = bareRow(header, 8);
    row->setContentsMargins(20, 18, 20, 10);
    auto *title = new ShrinkLabel(QString(), header);
    title->setFont(Fonts::font(24, QFont::ExtraBold));
    title->setColor(Palette::brown());
    followLanguage(title, [title] { title->setText(localized("Settings")); });
    row->addWidget(title, 1);
    if (m_inSheet) {
        m_close = new SymbolButton(QStringLiteral("xmark.circle.fill"), 26, Palette::withOpacity(Palette::brown(), 0.5),
                                   kClose, header);
        connect(m_close, &QAbstractButton::clicked, this, &SettingsView::dismiss);
        row->addWidget(m_close, 0, Qt::AlignVCenter);
    }
    return header;
}

QWidget *SettingsView::buildBody() {
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The area's own bar would take width from the sections; a thin indicator lies over the side
    // padding instead, driven by the hidden bar that the wheel and keys still move.
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The table shows through: neither the area nor its page paints a background.
    m_scroll->setAutoFillBackground(false);
    // The viewport is a widget of its own with its own fill flag; clearing the area's flag alone
    // would leave it covering the table.
    m_scroll->viewport()->setAutoFillBackground(false);

    // Made without a parent; setWidget() below hands it to the scroll area, which owns it from
    // then on.
    auto *page = new QWidget;
    auto *centre = bareRow(page, 0);
    // Has to be there before the sections are made, since section() gives each card this column as
    // its parent.
    m_column = new QWidget(page);
    m_column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_column->setMaximumWidth(maximumColumnWidth);
    auto *sections = bareColumn(m_column, 12);
    sections->setContentsMargins(20, 0, 20, 16);
    sections->addWidget(section(QStringLiteral("globe"), kSectionTitles[0], languageContent()));
    sections->addWidget(section(QStringLiteral("square.fill"), kSectionTitles[1], tableContent()));
    sections->addWidget(section(QStringLiteral("music.note"), kSectionTitles[2], musicContent()));
    sections->addWidget(section(QStringLiteral("leaf.fill"), kSectionTitles[3], relaxContent()));
    sections->addWidget(section(QStringLiteral("photo.on.rectangle"), kSectionTitles[4], picturesContent()));
    sections->addStretch(1);
    // Centred: the column takes the width up to its maximum, the two sides share what is left.
    centre->addStretch(0);
    centre->addWidget(m_column, 1);
    centre->addStretch(0);
    m_scroll->setWidget(page);
    page->setAutoFillBackground(false); // setWidget turns it on

    // A child of the scroll area rather than of its viewport, so it neither scrolls with the page
    // nor fades with the mask set on the viewport.
    m_indicator = new QScrollBar(Qt::Vertical, m_scroll);
    m_indicator->setObjectName(QStringLiteral("settingsScrollIndicator"));
    styleAsScrollIndicator(m_indicator, kIndicatorWidth, Palette::brown());
    QScrollBar *hidden = m_scroll->verticalScrollBar();
    // The indicator copies the hidden bar's range and page step, from which its handle gets its
    // length. When the page fits, high equals low and the indicator disappears.
    connect(hidden, &QScrollBar::rangeChanged, this, [this, hidden](int low, int high) {
        m_indicator->setRange(low, high);
        m_indicator->setPageStep(hidden->pageStep());
        m_indicator->setVisible(high > low);
    });
    // The two bars drive each other, so dragging the indicator scrolls the page as well. This does
    // not go round in circles, because a scroll bar emits valueChanged only when its value really
    // changes.
    connect(hidden, &QScrollBar::valueChanged, m_indicator, &QScrollBar::setValue);
    connect(m_indicator, &QScrollBar::valueChanged, hidden, &QScrollBar::setValue);
    m_indicator->hide();

    // The sections fade out at an edge past which there is more to scroll to, instead of being cut
    // off by a hard line above "Done".
    m_edgeFade = new QGraphicsOpacityEffect(m_scroll->viewport());
    m_edgeFade->setOpacity(1); // only the mask fades (the effect's own default is 0.7)
    m_scroll->viewport()->setGraphicsEffect(m_edgeFade);
    // The range matters as well as the value: a page that grows while resting at the top gains
    // something to scroll to at the bottom without the value moving.
    connect(hidden, &QScrollBar::rangeChanged, this, [this] { updateEdgeFade(); });
    connect(hidden, &QScrollBar::valueChanged, this, [this] { updateEdgeFade(); });
    // The indicator is in no layout, so eventFilter() has to place it again whenever the area is
    // resized.
    m_scroll->installEventFilter(this);
    return m_scroll;
}

// Paints the opacity mask from top to bottom. An edge gets alpha 0 if there is more to scroll to
// beyond it and stays opaque otherwise, so at the very top only the bottom fades.
void SettingsView::updateEdgeFade() {
    if (!m_edgeFade) return;
    const QScrollBar *bar = m_scroll->verticalScrollBar();
    // At least 1, as the next line divides by it.
    const double height = std::max(1, m_scroll->viewport()->height());
    // The fade's length as a share of the height: a length of 20 in an area 400 high would put the
    // inner stops at 0.05 and 0.95. The cap of 0.5 lets the two stops meet in the middle of a very
    // low area but never cross.
    const double fade = std::min(kEdgeFadeLength / height, 0.5);
    const auto alpha = [](bool open) { return QColor(0, 0, 0, open ? 0 : 255); };
    QLinearGradient mask(0, 0, 0, height);
    mask.setColorAt(0, alpha(bar->value() > bar->minimum()));
    mask.setColorAt(fade, Qt::black);
    mask.setColorAt(1 - fade, Qt::black);
    mask.setColorAt(1, alpha(bar->value() < bar->maximum()));
    m_edgeFade->setOpacityMask(mask);
}

// Wraps a content widget in a titled card. The content functions return their widget without a
// parent, and it gets its owner here. The object name is what sections() searches for, so both
// places must use the same one.
QWidget *SettingsView::section(const QString &symbol, const char *title, QWidget *content) {
    auto *card = new RoundedCard(sectionStyle(), QMargins(14, 14, 14, 14), m_column);
    card->setObjectName(QStringLiteral("settingsSection"));
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *column = bareColumn(card, 10);
    auto *header = new QWidget(card);
    auto *row = bareRow(header, 8);
    row->addWidget(new SymbolBadge(symbol, 28, 14, header));
    row->addWidget(textLabel(title, 16, QFont::ExtraBold, Palette::brown(), header), 1, Qt::AlignVCenter);
    column->addWidget(header);
    content->setParent(card);
    column->addWidget(content);
    return card;
}

QWidget *SettingsView::languageContent() {
    auto *host = new QWidget;
    auto *row = bareRow(host, 0);
    m_languagePicker = new LanguagePicker(m_services.language, host);
    row->addWidget(m_languagePicker);
    // The stretch takes the spare width, which leaves the picker at its own size at the leading
    // side.
    row->addStretch(1);
    return host;
}

QWidget *SettingsView::tableContent() {
    auto *host = new QWidget;
    auto *row = bareRow(host, 10);
    for (TableLook look : allTableLooks()) {
        // The click stores the look and does not select the swatch; that happens in showLook(),
        // which goes through m_swatches. The equal stretch factors share the row evenly.
        auto *swatch = new TableSwatch(look, host);
        connect(swatch, &QAbstractButton::clicked, this,
                [this, look] { m_services.defaults.set(PresentationKeys::tableLook, toRaw(look)); });
        m_swatches.append(swatch);
        row->addWidget(swatch, 1);
    }
    return host;
}

QWidget *SettingsView::musicContent() {
    auto *host = new QWidget;
    auto *column = bareColumn(host, 6);
    // The lambda takes the locals by reference because it runs only inside this function, while
    // the click handler copies `id`, as it is called long after the loop has ended.
    auto addRow = [&](const QString &id, const QString &title) {
        auto *row = new MusicRow(id, title, host);
        connect(row, &QAbstractButton::clicked, this, [this, id] { m_services.sound.setMusicChoice(id); });
        m_musicRows.append(row);
        column->addWidget(row);
    };
    // Titles are passed in English, since the row translates its title itself. Shuffle and off are
    // ordinary rows with ids of their own, so choosing them needs no special case.
    addRow(SoundPlayer::shuffleChoice, QString::fromUtf8(kShuffleAll));
    for (const SoundPlayer::Track &track : SoundPlayer::tracks()) addRow(track.id, track.title);
    addRow(SoundPlayer::offChoice, QString::fromUtf8(kNoMusic));
    column->addWidget(textLabel(QT_TRANSLATE_NOOP("Morrowick", "The speaker button still turns all sound off."), 12, QFont::Normal,
                                Palette::withOpacity(Palette::brown(), 0.7), host));
    return host;
}

QWidget *SettingsView::relaxContent() {
    auto *host = new QWidget;
    auto *row = bareRow(host, 12);
    auto *texts = new QWidget(host);
    auto *column = bareColumn(texts, 2);
    column->addWidget(textLabel(QT_TRANSLATE_NOOP("Morrowick", "No clock, no stars"), 15, QFont::ExtraBold, Palette::brown(), texts));
    column->addWidget(textLabel(QT_TRANSLATE_NOOP("Morrowick", "Hides the timer and the star rating, so a puzzle is "
                                                               "just a puzzle. Finished puzzles are still remembered."),
                                12, QFont::Normal, Palette::withOpacity(Palette::brown(), 0.75), texts));
    row->addWidget(texts, 1);
    m_relax = new Switch(host);
    m_relax->setTint(Palette::orange());
    // The switch carries no text of its own, so it takes the visible heading beside it as its
    // accessible name.
    followLanguage(m_relax, [relax = m_relax] { relax->setAccessibleName(localized("No clock, no stars")); });
    // toggled also fires when the code sets the state, not only on a click; that is why
    // showRelax() blocks the switch's signals.
    connect(m_relax, &QAbstractButton::toggled, this,
            [this](bool on) { m_services.defaults.set(PresentationKeys::relax, on); });
    row->addWidget(m_relax, 0, Qt::AlignVCenter);
    return host;
}

QWidget *SettingsView::picturesContent() {
    auto *host = new QWidget;
    auto *row = bareRow(host, 0);
    m_refresh = new RefreshButton(host);
    // Not tied to the view: the refresh runs on if the view goes away, and the store ignores a
    // second one while the first is running.
    connect(m_refresh, &QAbstractButton::clicked, this, [this] { m_services.feed.refresh(true); });
    row->addWidget(m_refresh);
    row->addStretch(1);
    return host;
}

void SettingsView::showLook(bool animated) {
    // An unknown stored look shows oak; the stored text stays until a swatch is clicked.
    const TableLook shown = storedTableLook(m_services.defaults);
    // A notification that leaves the shown look as it was starts no fade.
    if (animated && shown != m_shownLook) {
        // The old look must be noted before m_shownLook is overwritten below. A change in the
        // middle of a fade starts again from 0, with the look chosen last before it as the one
        // fading out.
        m_fadingFrom = m_shownLook;
        m_lookFade.jumpTo(0);
        m_lookFade.animateTo(1, Motion::easeInOut(0.25));
    }
    m_shownLook = shown;
    // Done for every swatch, even without a change of look, so exactly those matching the shown
    // look are selected.
    for (TableSwatch *swatch : m_swatches) swatch->setSelected(swatch->look() == shown, animated);
}

// Compares ids, not titles, so the language has no influence. A choice that matches no row leaves
// all of them unmarked.
void SettingsView::showMusicChoice() {
    const QString choice = m_services.sound.musicChoice();
    for (MusicRow *row : m_musicRows) row->setChosen(row->id() == choice);
}

void SettingsView::showRelax() {
    // Without the blocker, setChecked() would emit toggled and write the value just read back into
    // the settings.
    const QSignalBlocker quiet(m_relax);
    m_relax->setChecked(m_services.defaults.value(PresentationKeys::relax));
}

void SettingsView::showFeedStatus() {
    m_refresh->setLoading(m_services.feed.status().kind == FeedStatus::Case::loading);
}

// The base class paints the table, and during a fade the old look is drawn over it with falling
// opacity: at a fade value of 0.25 it still covers with 0.75. Once the fade rests, the extra
// pixmap is not drawn at all.
void SettingsView::paintEvent(QPaintEvent *event) {
    WoodBackground::paintEvent(event);
    if (!m_lookFade.isMoving()) return;
    QPainter painter(this);
    painter.setOpacity(1 - m_lookFade.value());
    painter.drawPixmap(0, 0, surfacePixmap(size(), m_fadingFrom, devicePixelRatioF()));
}

// Keeps the indicator along the right edge. In an area of 400 by 500 it starts at x = 400 - 8 - 4
// = 388 and y = 4 and is 492 high. The event is passed on, not consumed, so the area still handles
// its own resize.
bool SettingsView::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_scroll && event->type() == QEvent::Resize) {
        m_indicator->setGeometry(m_scroll->width() - kIndicatorWidth - kIndicatorInset, kIndicatorInset,
                                 kIndicatorWidth, m_scroll->height() - 2 * kIndicatorInset);
        updateEdgeFade();
    }
    return WoodBackground::eventFilter(watched, event);
}

QList<QWidget *> SettingsView::sections() const {
    // Only direct children count, so a widget of the same name deeper inside a card would not be
    // listed.
    return m_column->findChildren<QWidget *>(QStringLiteral("settingsSection"), Qt::FindDirectChildrenOnly);
}

// Serves both ways of showing the view. If no sheet was closed, the enclosing window is closed
// instead, or the view itself if it is a window; a view that is neither in a window nor one itself
// is left alone.
void SettingsView::dismiss() {
    if (SheetHost::dismissSheet(this)) return;
    if (QWidget *top = window(); top != this || isWindow()) top->close();
}

SettingsView *SettingsView::presentInSheet(SheetHost &host, const Services &services) {
    // The view is made with its sheet controls, so that dismiss() can be reached from the close
    // symbol and from "Done".
    auto *view = new SettingsView(services, true);
    new FollowsAppLanguage(view, services.language);
    host.present(view, sheetSize);
    return view;
}

// ---- SettingsWindow

QWidget *SettingsWindow::make(const SettingsView::Services &services) {
    // Outside a sheet there is no close symbol and no "Done"; the window frame and the shortcut
    // below do the closing.
    auto *window = new SettingsView(services, false);
    window->setFixedSize(SettingsView::windowSize);
    // Only the main windows keep the game running: the last of them closed quits, settings or not.
    window->setAttribute(Qt::WA_QuitOnClose, false);
    // Uses the platform's standard key for closing a window. The window is its parent, so the
    // shortcut goes away with it.
    auto *close = new QShortcut(QKeySequence::Close, window);
    QObject::connect(close, &QShortcut::activated, window, &QWidget::close);
    new LocalizedRoot(window, services.language);
    followLanguage(window, [window] { window->setWindowTitle(localized("Settings")); });
    return window;
}

// make() gives the window no parent, so it has to be deleted here. If show() was never called
// there is nothing to delete, and deleting null does nothing.
SettingsWindow::~SettingsWindow() { delete m_window.data(); }

// Makes the window on first use and keeps it. Nothing in make() asks for deletion on close, so
// closing only hides the window and the next call shows the same one again.
QWidget *SettingsWindow::show() {
    if (!m_window) m_window = make(m_services);
    m_window->show();
    // A window that is already open may lie behind others, where show() alone would change nothing
    // visible; it is brought to the front and given the focus.
    m_window->raise();
    m_window->activateWindow();
    return m_window;
}

} // namespace morrowick
