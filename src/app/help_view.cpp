/*
 * Shows the help topics as a scrolling column of cards between a fixed title row and a fixed
 * bottom button, with two web links in the footer. The topics are kept as untranslated keys and
 * turned into words only when a label is filled, so a language change can refill the labels
 * without rebuilding the view. Three places do that: each card for itself, a followLanguage
 * callback for the two footer notes, and HelpView::setTexts() for the rest. Both buttons that
 * close the view end in dismiss().
 */
#include "app/help_view.h"

#include "presentation/follows_app_language.h"
#include "texts/localized.h"
#include "platform/build_config.h"
#include "presentation/palette.h"
#include "presentation/primary_button_style.h"
#include "presentation/settings_controls.h"
#include "presentation/symbol_badge.h"
#include "presentation/text_button.h"
#include "ui/bare_layouts.h"
#include "ui/fit_labels.h"
#include "ui/fonts.h"
#include "ui/horizontal_scroller.h"
#include "ui/rounded_rect.h"
#include "ui/sheet_host.h"
#include "ui/symbols.h"

#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace morrowick {

namespace {

// A topic on its cream card.
class TopicCard : public QWidget {
public:
    // Builds the card with empty labels and lets setTexts() fill them, so the first display and a
    // later language change take the same path.
    TopicCard(const HelpView::Topic &topic, QWidget *parent)
        : QWidget(parent), m_topic(topic), m_title(new LinesLabel(QString(), 0, this)), m_text(new LinesLabel(QString(), 0, this)) {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(12, 12, 12, 12);
        row->setSpacing(12);
        // Aligned to the top so that the badge stays beside the title when the text below it runs
        // over several lines.
        row->addWidget(new SymbolBadge(topic.symbol, 38, 18, this), 0, Qt::AlignTop);
        auto *words = new QVBoxLayout;
        words->setSpacing(3);
        m_title->setFont(Fonts::font(16, QFont::Black));
        m_title->setColor(Palette::brown());
        m_text->setFont(Fonts::font(14));
        m_text->setColor(Palette::withOpacity(Palette::brown(), 0.9));
        words->addWidget(m_title);
        words->addWidget(m_text);
        // The stretch gives the words all the width the badge leaves.
        row->addLayout(words, 1);
        setTexts();
    }

    void setTexts() {
        m_title->setText(localized(m_topic.title));
        m_text->setText(localized(m_topic.text));
    }

protected:
    // The outline is 1 wide and centred on its path, so the path is moved in by 0.5: the left edge
    // at 0.5 paints from 0 to 1. On the bare rectangle half of the line would fall outside the
    // widget and be cut off.
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPainterPath shape = roundedRectPath(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14);
        painter.fillPath(shape, Palette::withOpacity(Palette::cream(), 0.92));
        painter.setPen(QPen(Palette::withOpacity(Palette::woodDark(), 0.35), 1));
        painter.drawPath(shape);
    }

    // Each card renews its own words, so HelpView keeps no list of its cards.
    void changeEvent(QEvent *event) override {
        if (event->type() == QEvent::LanguageChange) setTexts();
        QWidget::changeEvent(event);
    }

private:
    // A copy, so the card does not depend on the lifetime of the topic it was given. Its title and
    // text stay the English keys, from which each language is looked up afresh.
    HelpView::Topic m_topic;
    LinesLabel *m_title;
    LinesLabel *m_text;
};

// Makes a link without words; HelpView::setTexts() adds them, also after a language change.
TextButton *linkButton(const QUrl &url, QWidget *parent) {
    auto *link = new TextButton(QString(), Fonts::font(14, QFont::Bold), Palette::linkOnWood(), parent);
    // Anything but an https address leaves the link disabled, so it never clicks.
    link->setEnabled(HelpView::isOpenableLink(url));
    // The address is captured by value, because the url argument may be a temporary that is gone
    // long before the click. With the link as context object, the connection ends when the link is
    // destroyed.
    QObject::connect(link, &QAbstractButton::clicked, link, [url] { QDesktopServices::openUrl(url); });
    return link;
}

} // namespace

// The list is built at the first call and lives until the program ends, so the returned reference
// stays valid. QT_TRANSLATE_NOOP only marks the words for translation and leaves the English
// literal in place, which makes the list independent of the language at that first call. The
// literals of one text join into a single key, so changing even one word makes a new key that
// needs its own translations. The cards appear in the order of this list.
const QList<HelpView::Topic> &HelpView::helpTopics() {
    static const QList<Topic> topics = {
        {QStringLiteral("hand.draw.fill"), QT_TRANSLATE_NOOP("Morrowick", "Build the picture"),
         QT_TRANSLATE_NOOP("Morrowick", "Find a piece in the tray at the bottom and drag it onto the board. When it is close to "
                                        "its place it clicks in. Pieces that do not fit simply go back.")},
        {QStringLiteral("square.grid.2x2.fill"), QT_TRANSLATE_NOOP("Morrowick", "A way to start"),
         QT_TRANSLATE_NOOP("Morrowick", "Most people do the four corners first, then the straight edge pieces to make a frame, "
                                        "and fill in the middle last. Pieces with a flat side belong on the border.")},
        {QStringLiteral("plus.magnifyingglass"), QT_TRANSLATE_NOOP("Morrowick", "Zoom in on big puzzles"),
         QT_TRANSLATE_NOOP("Morrowick", "Pinch on the trackpad (or double-click) to zoom in, drag to move around the board, and "
                                        "double-click again to zoom out. Carry a piece to the edge and the board scrolls to "
                                        "follow. The small number in the corner takes you back to the whole board.")},
        {QStringLiteral("lightbulb.fill"), QT_TRANSLATE_NOOP("Morrowick", "Hint and picture"),
         QT_TRANSLATE_NOOP("Morrowick", "The light bulb shows where one piece goes (a few hints keep three stars within reach). "
                                        "The eye shows the finished picture.")},
        {QStringLiteral("slider.horizontal.3"), QT_TRANSLATE_NOOP("Morrowick", "Make it your own"),
         QT_TRANSLATE_NOOP("Morrowick", "The sliders button on the puzzle bar has four switches. Turn pieces: tap a piece to turn "
                                        "it a quarter, and it clicks in only the right way up. Pieces on the table: the pieces "
                                        "lie all round the board instead of in a tray. Relax mode: no clock and no stars. Faint "
                                        "guide: a pale copy of the picture on the board.")},
        {QStringLiteral("square.grid.3x3.fill"), QT_TRANSLATE_NOOP("Morrowick", "Pieces on the table"),
         QT_TRANSLATE_NOOP("Morrowick", "Drag a piece to move it. Put two pieces that belong side by side next to each other and "
                                        "they click together into a group; a group moves as one and clicks onto the board as "
                                        "one. Pinch to zoom, and drag the empty table to move around. \"Bring all pieces to the "
                                        "board\" lays every piece out in neat rows around the board, border pieces first.")},
        {QStringLiteral("line.3.horizontal.decrease"), QT_TRANSLATE_NOOP("Morrowick", "Find the right piece"),
         QT_TRANSLATE_NOOP("Morrowick", "The filter button (next to the tray, or on the table bar) lets you look at border pieces "
                                        "only, or only pieces with 0, 1, 2, 3 or 4 tabs. A tab is a bump that sticks out, so a "
                                        "piece with 4 tabs fits into four hollows. The number under each choice is how many are "
                                        "left. On the table the other pieces fade. The arrows button rearranges the tray: mixed "
                                        "up, border first, or by colour.")},
        {QStringLiteral("play.fill"), QT_TRANSLATE_NOOP("Morrowick", "Watch the bot play"),
         QT_TRANSLATE_NOOP("Morrowick", "Tap the play button on the puzzle bar and the bot builds the puzzle the way a person "
                                        "would: corners, then the border, then the middle. Choose Slow, Medium or Fast, and "
                                        "touch any piece to take over. A puzzle the bot helped with does not count for stars or "
                                        "best times.")},
        {QStringLiteral("calendar"), QT_TRANSLATE_NOOP("Morrowick", "Daily puzzle and Continue"),
         QT_TRANSLATE_NOOP("Morrowick", "There is a new daily puzzle every day, and finishing it builds your streak. Your progress "
                                        "is saved after every piece, so you can leave a big puzzle and pick it up later from "
                                        "the Continue row.")},
        {QStringLiteral("heart.text.square.fill"), QT_TRANSLATE_NOOP("Morrowick", "Settings and My Collection"),
         QT_TRANSLATE_NOOP("Morrowick", "The gear button on the home screen opens Settings: choose the table, the music and the "
                                        "language, or turn on Relax mode. My Collection keeps the puzzles you have finished and "
                                        "the pictures you have hearted, and its Awards tab shows your rank: every puzzle you "
                                        "finish on your own earns points, bigger puzzles earn more, and each new rank comes "
                                        "with a medal. Share a finished picture from its card or from the finished screen.")},
        {QStringLiteral("photo.fill"), QT_TRANSLATE_NOOP("Morrowick", "Use your own photo"),
         QT_TRANSLATE_NOOP("Morrowick", "Choose Add your photo at the end of the gallery to turn a picture of your own into a "
                                        "puzzle. It stays on your device.")},
        {QStringLiteral("wifi"), QT_TRANSLATE_NOOP("Morrowick", "Pictures and being offline"),
         QT_TRANSLATE_NOOP("Morrowick", "New pictures arrive over the internet and are saved on your device after you open them. "
                                        "The built-in pictures always work without a connection.")},
    };
    return topics;
}

// All three tests must pass. An empty address fails as invalid, an http one by its scheme, and an
// https one that names no server by its missing host. QUrl keeps the scheme in lower case, so an
// address written with "HTTPS" passes too.
bool HelpView::isOpenableLink(const QUrl &url) {
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

// Stacks three parts: the header, the scroll area and the bottom button. The labels and buttons
// among the members start without words and are filled by setTexts() in the last line. firstRun
// changes only the wording, not the layout or the topics.
HelpView::HelpView(bool firstRun, QWidget *parent)
    : WoodBackground(parent),
      m_firstRun(firstRun),
      m_title(new ShrinkLabel(QString(), this)),
      m_close(new SymbolButton(QStringLiteral("xmark.circle.fill"), 26, Palette::withOpacity(Palette::brown(), 0.5),
                               QT_TRANSLATE_NOOP("Morrowick", "Close"), this)),
      m_scroll(new QScrollArea(this)),
      m_support(linkButton(BuildConfig::homePageUrl(), this)),
      m_privacy(linkButton(BuildConfig::privacyUrl(), this)),
      m_bottom(new QPushButton(this)) {
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(20, 18, 20, 10);
    m_title->setFont(Fonts::font(24, QFont::Black));
    m_title->setColor(Palette::brown());
    m_title->setMinimumScale(0.7);
    // The title takes the spare width and so pushes the close button to the far end of the row.
    header->addWidget(m_title, 1, Qt::AlignVCenter);
    header->addWidget(m_close, 0, Qt::AlignVCenter);
    stack->addLayout(header);

    // The page follows the width of the viewport, so the cards are laid out again when the view is
    // resized. This matters because the horizontal bar is off: anything wider than the viewport
    // could not be reached with it.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *page = new QWidget;
    QWidget *column = centredColumn(page, 560);
    auto *items = new QVBoxLayout(column);
    items->setContentsMargins(20, 0, 20, 16);
    items->setSpacing(12);
    // No pointer to a card is kept. The column is its parent and deletes it.
    for (const Topic &topic : helpTopics()) items->addWidget(new TopicCard(topic, column));

    auto *footer = new QWidget(column);
    auto *footerItems = new QVBoxLayout(footer);
    // The 6 on top adds to the column's spacing of 12, which sets the footer 18 below the last
    // card, further than the cards are from each other.
    footerItems->setContentsMargins(0, 6, 0, 0);
    footerItems->setSpacing(8);
    auto *stuck = new LinesLabel(QString(), 0, footer);
    stuck->setFont(Fonts::font(14, QFont::Black));
    stuck->setColor(Palette::brown());
    footerItems->addWidget(stuck);
    auto *links = new QHBoxLayout;
    links->setSpacing(16);
    links->addWidget(m_support);
    links->addWidget(m_privacy);
    links->addStretch(1);
    // The two links were created as children of the view itself. Adding their row to the footer's
    // layout makes them children of the footer, so they scroll with it.
    footerItems->addLayout(links);
    auto *note = new LinesLabel(QString(), 0, footer);
    note->setFont(Fonts::font(12));
    note->setColor(Palette::withOpacity(Palette::brown(), 0.75));
    footerItems->addWidget(note);
    items->addWidget(footer);
    // Takes up the height left over when the content is shorter than the viewport, so the cards
    // stay together at the top instead of spreading out.
    items->addStretch(1);
    // The page was made without a parent and is handed to the scroll area here, once it is filled.
    setSeeThroughContent(m_scroll, page);
    styleAsScrollIndicator(m_scroll->verticalScrollBar(), 8, Palette::brown());
    // Only the scroll area has a stretch in the stack, so it alone takes the spare height, and the
    // header and the bottom button stay in view.
    stack->addWidget(m_scroll, 1);

    PrimaryButtonStyle::apply(m_bottom);
    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 14, 0, 14);
    // The equal stretches on both sides centre the button and leave it at its own width.
    bottom->addStretch(1);
    bottom->addWidget(m_bottom);
    bottom->addStretch(1);
    stack->addLayout(bottom);

    connect(m_close, &QAbstractButton::clicked, this, &HelpView::dismiss);
    connect(m_bottom, &QPushButton::clicked, this, &HelpView::dismiss);
    // The two labels are locals that setTexts() cannot reach, so this callback is the one source
    // of their words. It captures the pointers by value, and both labels are children of the
    // footer passed with it.
    followLanguage(footer, [stuck, note] {
        stuck->setText(localized("Still stuck, or found a problem?"));
        note->setText(localized("Morrowick is free and has no ads. It collects nothing about you."));
    });
    setTexts();
}

QString HelpView::titleText() const { return m_title->text(); }

// Fills the labels and buttons held as members, once at the end of the constructor and again after
// each language change. The title and the bottom button depend on m_firstRun; the two links read
// the same either way.
void HelpView::setTexts() {
    m_title->setText(m_firstRun ? localized("Welcome to Morrowick") : localized("How to play"));
    m_bottom->setText(m_firstRun ? localized("Let's play") : localized("Done"));
    m_support->setText(localized("Help and support"));
    m_privacy->setText(localized("Privacy policy"));
}

// Asks the sheet host first and stops there if it took the view down. Otherwise the view closes
// itself only when it is a window of its own: close() on an embedded widget would merely hide it
// and leave a gap in its parent, so in that case nothing happens.
void HelpView::dismiss() {
    if (SheetHost::dismissSheet(this)) return;
    if (isWindow()) close();
}

// Renews only the view's own words, as the cards and the footer notes see to theirs, and then
// passes the event on so that the base class can handle it too.
void HelpView::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) setTexts();
    WoodBackground::changeEvent(event);
}

} // namespace morrowick
