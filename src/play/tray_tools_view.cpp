/*
 * Builds the controls around the tray: the filter button with its panel, the arrange menu, the
 * table bar and the puzzle options. The widgets show copies of state that PuzzleView and its
 * session own. A click calls one of those two, and their change signals lead back to refresh() or
 * follow(), which read the values afresh. Setting a switch from code fires the same toggled signal
 * as a click, so the refreshes write only a value that differs. Fixed texts are held as
 * untranslated keys and looked up again when the language changes.
 */
#include "play/tray_tools_view.h"
#include "presentation/menu_look.h"

#include "engine/puzzle_session.h"
#include "engine/tray_tools.h"
#include "presentation/follows_app_language.h"
#include "texts/localized.h"
#include "platform/user_defaults.h"
#include "play/capsule_button.h"
#include "play/puzzle_view.h"
#include "ui/motion.h"
#include "presentation/palette.h"
#include "presentation/sound_player.h"
#include "ui/bare_layouts.h"
#include "ui/fonts.h"
#include "ui/popover.h"
#include "ui/rounded_rect.h"
#include "ui/symbols.h"
#include "ui/toggle_switch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

namespace morrowick {

namespace {

// The captions under the options' titles: brown strong enough to read on cream (4.8:1).
QColor secondaryText() { return Palette::withOpacity(Palette::brown(), 0.8); }

// QT_TRANSLATE_NOOP only marks a literal for the translation tools and leaves it as it is.
// Translating here would fix the language at program start, so the lookup waits until a text is
// shown.
const char *const kFilter = QT_TRANSLATE_NOOP("Morrowick", "Filter the pieces by shape");
const char *const kArrange = QT_TRANSLATE_NOOP("Morrowick", "Arrange the pieces");
const char *const kBringAll = QT_TRANSLATE_NOOP("Morrowick", "Bring all pieces to the board");
const char *const kBringAllHelp =
    QT_TRANSLATE_NOOP("Morrowick", "Lay every piece out in rows around the board, border pieces first");

// The arrangements' titles are their raw values, looked up as texts.
[[maybe_unused]] const char *const kArrangementTitles[] = {QT_TRANSLATE_NOOP("Morrowick", "Mixed up"),
                                                           QT_TRANSLATE_NOOP("Morrowick", "Border first"),
                                                           QT_TRANSLATE_NOOP("Morrowick", "By colour")};


// The context must be the one in the QT_TRANSLATE_NOOP marks, or the lookup misses. A key without
// a translation comes back unchanged, so the English text shows.
QString text(const char *key) { return QCoreApplication::translate("Morrowick", key); }

QLabel *label(const QFont &font, const QColor &colour, QWidget *parent) {
    auto *made = new QLabel(parent);
    // Without this QLabel guesses the format, and a text that looks like markup would be rendered
    // as such.
    made->setTextFormat(Qt::PlainText);
    made->setFont(font);
    // Changes a copy of the palette, so the colour applies to this label and not to its parent.
    QPalette palette = made->palette();
    palette.setColor(QPalette::WindowText, colour);
    made->setPalette(palette);
    return made;
}

QString symbolFor(TrayTools::Arrangement arrangement) {
    switch (arrangement) {
    case TrayTools::Arrangement::mixed: return QStringLiteral("shuffle");
    case TrayTools::Arrangement::edgesFirst: return QStringLiteral("square.dashed");
    case TrayTools::Arrangement::colour: return QStringLiteral("paintpalette.fill");
    }
    // The switch has no default, so a compiler can warn when an arrangement is added without a
    // symbol. This line serves only a value outside the enum.
    return {};
}

// A plain text button in the accent colour, dimmed while it has nothing to do.
class AccentTextButton : public PlainButton {
public:
    explicit AccentTextButton(QWidget *parent) : PlainButton(parent) {
        setFont(Fonts::font(14, QFont::Bold));
        setCursor(Qt::PointingHandCursor);
    }
    // Measured from the current text at each call, so a translated title gets its own width. A
    // text 120 wide and 16 high asks for 124 by 20.
    [[nodiscard]] QSize sizeHint() const override {
        const QFontMetrics metrics(font());
        return {metrics.horizontalAdvance(text()) + 4, metrics.height() + 4};
    }

protected:
    void paintFace(QPainter &painter) override {
        // Multiplies the painter's opacity instead of replacing it, so a fade already set on the
        // painter still counts.
        painter.setOpacity(painter.opacity() * (isEnabled() ? 1.0 : 0.4));
        painter.setFont(font());
        painter.setPen(Palette::orange());
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text());
    }
};

} // namespace

// A switch with its texts.

OptionRow::OptionRow(const char *title, const char *subtitle, QWidget *parent)
    : QWidget(parent),
      m_title(title),
      m_subtitle(subtitle),
      m_titleLabel(label(Fonts::font(15, QFont::Black), Palette::brown(), this)),
      m_subtitleLabel(label(Fonts::font(12, QFont::Normal), secondaryText(), this)),
      m_switch(new Switch(this)) {
    m_subtitleLabel->setWordWrap(true);
    m_switch->setTint(Palette::orange());
    QHBoxLayout *row = bareRow(this, 12);
    auto *texts = new QWidget(this);
    QVBoxLayout *column = bareColumn(texts, 2);
    // The labels were created as children of the row, before this inner widget existed, so they
    // move into it here.
    m_titleLabel->setParent(texts);
    m_subtitleLabel->setParent(texts);
    column->addWidget(m_titleLabel);
    column->addWidget(m_subtitleLabel);
    // The texts take all the spare width, and the switch keeps its own size at the end.
    row->addWidget(texts, 1);
    row->addWidget(m_switch, 0, Qt::AlignVCenter);
    setTexts();
}

// Looks the texts up from the stored pointers each time, so the constructor's arguments must
// outlive the row; string literals do. The switch carries no text itself, so it takes the title as
// its accessible name.
void OptionRow::setTexts() {
    m_titleLabel->setText(text(m_title));
    m_subtitleLabel->setText(text(m_subtitle));
    m_switch->setAccessibleName(text(m_title));
}

void OptionRow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) setTexts();
    QWidget::changeEvent(event);
}

// A tab chip.

TabChip::TabChip(int tabs, QWidget *parent) : PlainButton(parent), m_tabs(tabs) {
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(46);
}

// Takes both values together because the enabled state and the accessible name depend on the pair.
// A text can have only one %n, the number that picks the plural form, so with several tabs and
// several pieces the tabs go in as %1: 2 tabs and 7 pieces reach the last branch. Zero counts as
// plural here.
void TabChip::setState(bool on, int count) {
    m_on = on;
    m_count = count;
    // A chip that is on can always be switched off; one with no pieces cannot be switched on.
    setEnabled(on || count > 0);
    // Singular and plural as each language has them.
    if (m_tabs == 1 && count == 1)
        setAccessibleName(localized("1 tab, 1 piece"));
    else if (m_tabs == 1)
        setAccessibleName(localizedCount("1 tab, %n pieces", nullptr, count));
    else if (count == 1)
        setAccessibleName(localizedCount("%n tabs, 1 piece", nullptr, m_tabs));
    else
        setAccessibleName(localizedCount("%1 tabs, %n pieces", nullptr, count, {m_tabs}));
    // The two members are plain fields, so a change to them repaints nothing unless it is asked
    // for.
    update();
}

QSize TabChip::sizeHint() const { return {44, 46}; }

void TabChip::paintFace(QPainter &painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    // The same test as the one that enables the chip in setState(), so a chip looks dim exactly
    // when it cannot be clicked.
    if (!(m_count > 0 || m_on)) painter.setOpacity(painter.opacity() * 0.4);
    // Half a pixel in on each side keeps the 1 wide outline, which is centred on the path, inside
    // the widget instead of cut at its edge.
    const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath shape = roundedRectPath(body, 10);
    painter.fillPath(shape, m_on ? Palette::orange() : Palette::cream());
    painter.strokePath(shape, QPen(Palette::withOpacity(Palette::woodDark(), 0.4), 1));
    const QColor ink = m_on ? QColor(Qt::white) : Palette::brown();
    const QFont number = Fonts::font(20, QFont::Black);
    const QFont count = Fonts::font(11, QFont::Bold);
    const double numberHeight = QFontMetricsF(number).height();
    const double countHeight = QFontMetricsF(count).height();
    // Centres the two lines and the gap of 1 between them as one block. With line heights of 24
    // and 14 in a height of 46, top is 3.5, the count starts at 28.5 and ends at 42.5, and 3.5 is
    // left below.
    const double top = (height() - numberHeight - countHeight - 1) / 2;
    painter.setPen(ink);
    painter.setFont(number);
    painter.drawText(QRectF(0, top, width(), numberHeight), Qt::AlignCenter, QString::number(m_tabs));
    // Comes on top of the dimming above: from a full painter, the count is drawn at 0.8, or at
    // 0.32 on a dimmed chip.
    painter.setOpacity(painter.opacity() * 0.8);
    painter.setFont(count);
    painter.drawText(QRectF(0, top + numberHeight + 1, width(), countHeight), Qt::AlignCenter, QString::number(m_count));
}

// The filter panel.

FilterPanel::FilterPanel(PuzzleView &view, QWidget *parent)
    : QWidget(parent),
      m_view(view),
      m_edges(new OptionRow(QT_TRANSLATE_NOOP("Morrowick", "Border pieces only"),
                            QT_TRANSLATE_NOOP("Morrowick", "The ones with a flat side."), this)),
      m_tabsTitle(label(Fonts::font(15, QFont::Black), Palette::brown(), this)),
      m_tabsHelp(label(Fonts::font(12, QFont::Normal), secondaryText(), this)),
      m_showAll(new AccentTextButton(this)) {
    // With the width fixed, the wrapped texts decide the panel's height.
    setFixedWidth(300);
    m_tabsHelp->setWordWrap(true);
    QVBoxLayout *column = bareColumn(this, 12);
    column->addWidget(m_edges);
    auto *tabs = new QWidget(this);
    QVBoxLayout *tabColumn = bareColumn(tabs, 6);
    m_tabsTitle->setParent(tabs);
    m_tabsHelp->setParent(tabs);
    tabColumn->addWidget(m_tabsTitle);
    tabColumn->addWidget(m_tabsHelp);
    auto *chips = new QWidget(tabs);
    QHBoxLayout *chipRow = bareRow(chips, 6);
    // The index is the tab count itself, from 0 to 4, here as in refresh() and chip().
    for (int n = 0; n < 5; ++n) {
        m_chips[n] = new TabChip(n, chips);
        chipRow->addWidget(m_chips[n], 1);
        connect(m_chips[n], &QAbstractButton::clicked, this, [this, n] {
            // Starts from the view's filter at the time of the click, not from the chips' looks.
            // With 1 and 2 allowed, a click on 2 leaves 1, and a click on 3 gives 1, 2 and 3.
            std::set<int> allowed = TrayTools::parseTabFilter(m_view.tabsText());
            if (allowed.contains(n))
                allowed.erase(n);
            else
                allowed.insert(n);
            // The inner lambda borrows the local set by reference, so it has to run before this
            // handler returns.
            m_view.animate(Motion::easeInOut(0.2), [&] { m_view.setTabsText(TrayTools::tabFilterString(allowed)); });
        });
    }
    tabColumn->addWidget(chips);
    column->addWidget(tabs);
    column->addWidget(m_showAll, 0, Qt::AlignLeft);
    connect(m_edges->toggle(), &QAbstractButton::toggled, this, [this](bool on) {
        // refresh() sets the switch too and so lands here. The comparison keeps that from starting
        // another animation for a value the view already has.
        if (on != m_view.edgesOnly()) m_view.animate(Motion::easeInOut(0.2), [&] { m_view.setEdgesOnly(on); });
    });
    connect(m_showAll, &QAbstractButton::clicked, this, [this] {
        m_view.animate(Motion::easeInOut(0.2), [this] { m_view.clearTrayFilter(); });
    });
    connect(&m_view, &PuzzleView::trayFilterChanged, this, &FilterPanel::refresh);
    // The counts on the chips come from the tray, so they must follow it even while the filter
    // stays the same.
    connect(&m_view.session(), &PuzzleSession::trayChanged, this, &FilterPanel::refresh);
    setTexts();
    refresh();
}

void FilterPanel::setTexts() {
    m_tabsTitle->setText(localized("Tabs on the piece"));
    m_tabsHelp->setText(localized("A tab is a bump that sticks out. Pick the shapes you want to see."));
    m_showAll->setText(localized("Show all the pieces"));
    m_showAll->setAccessibleName(m_showAll->text());
    // The chips' accessible names are translated in setState(), so a new language has to pass
    // through refresh() as well.
    refresh();
}

void FilterPanel::refresh() {
    const PuzzleView::TrayFilter filter = m_view.trayFilter();
    if (m_edges->toggle()->isChecked() != filter.edgesOnly) m_edges->toggle()->setChecked(filter.edgesOnly);
    // Counts the whole tray, not just what the filter lets through, so a chip that is off still
    // tells how many pieces it would add. Entry 2 holds the pieces with two tabs.
    const std::array<int, 5> counts = TrayTools::tabHistogram(m_view.session().tray(), m_view.session().grid());
    for (int n = 0; n < 5; ++n) m_chips[n]->setState(filter.allowed.contains(n), counts[static_cast<std::size_t>(n)]);
    m_showAll->setEnabled(filter.isActive());
}

void FilterPanel::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) setTexts();
    QWidget::changeEvent(event);
}

// The filter button.

FilterButton::FilterButton(PuzzleView &view, QWidget *parent)
    : MiniButton(QStringLiteral("line.3.horizontal.decrease"), kFilter, false, parent),
      m_view(view),
      m_popover(this, [this] { return new FilterPanel(m_view); }, [this] { m_view.setShowFilter(false); }) {
    // Flips only the view's flag. The popover is opened and closed in follow(), so a change of the
    // flag from elsewhere takes the same path.
    connect(this, &QAbstractButton::clicked, this, [this] { m_view.setShowFilter(!m_view.showFilter()); });
    connect(&m_view, &PuzzleView::overlaysChanged, this, &FilterButton::follow);
    connect(&m_view, &PuzzleView::trayFilterChanged, this, &FilterButton::follow);
    follow();
}

// Serves both signals: it reads the lit state and the open state afresh, so it does not matter
// which of them changed.
void FilterButton::follow() {
    setActive(m_view.isFilterActive());
    // Only the button on screen opens the panel: the tray's or the table bar's.
    m_popover.follow(m_view.showFilter());
}

// The arrange menu.

ArrangeButton::ArrangeButton(PuzzleView &view, QWidget *parent)
    : MiniButton(QStringLiteral("arrow.up.arrow.down"), kArrange, false, parent), m_view(view) {
    connect(this, &QAbstractButton::clicked, this, [this] {
        QMenu *menu = makeMenu();
        // popup() returns while the menu is still open, so the menu has to delete itself once
        // closed. The flag is set here and not in makeMenu(), whose other callers get a menu that
        // lives until they or the button delete it.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(mapToGlobal(QPoint(0, height())));
    });
}

QMenu *ArrangeButton::makeMenu() {
    auto *menu = new QMenu(this);
    styleMenu(menu);
    // No check marks: each order is made once, when it is chosen.
    for (const TrayTools::Arrangement arrangement : TrayTools::allArrangements) {
        // Drawn for the pixel ratio of the screen the button is on now, which works because the
        // menu is built anew for each opening.
        const QImage icon = Symbols::image(symbolFor(arrangement), 14, QFont::Normal, Palette::brown(), devicePixelRatioF());
        // The raw value doubles as the translation key, so a new arrangement also needs its title
        // in kArrangementTitles for the translation tools to find it.
        QAction *action = menu->addAction(QIcon(QPixmap::fromImage(icon)), localized(TrayTools::toRaw(arrangement)));
        // The arrangement is captured by value, since the loop variable is gone by the time an
        // action is chosen.
        connect(action, &QAction::triggered, this, [this, arrangement] {
            m_view.animate(Motion::easeInOut(0.3), [&] { m_view.session().arrangeTray(arrangement); });
        });
    }
    return menu;
}

// The table bar.

TableBar::TableBar(PuzzleView &view, QWidget *parent)
    : QWidget(parent),
      m_view(view),
      m_filter(new FilterButton(view, this)),
      m_count(label(Fonts::font(13, QFont::Bold), Palette::brown(), this)),
      m_bringAll(new CapsuleButton(Fonts::font(13, QFont::Black), {Palette::orange(), Qt::white, Qt::transparent, QMargins(14, 7, 14, 7)},
                                   this)) {
    m_bringAll->setSymbol(QStringLiteral("arrow.down.right.and.arrow.up.left"));
    // paintEvent() fills only a rounded, partly see-through shape, so nothing opaque may be
    // painted behind its corners.
    setAttribute(Qt::WA_TranslucentBackground);
    QHBoxLayout *row = bareRow(this, 10);
    row->setContentsMargins(12, 8, 12, 8);
    row->addWidget(m_filter, 0, Qt::AlignVCenter);
    row->addWidget(m_count, 0, Qt::AlignVCenter);
    row->addStretch(1);
    row->addSpacing(4);
    row->addWidget(m_bringAll, 0, Qt::AlignVCenter);
    connect(m_bringAll, &QAbstractButton::clicked, this, [this] { m_view.bringAllPieces(); });
    // The button's text and the count are both set in refresh(), which these signals run again
    // whenever pieces leave the tray or are placed.
    connect(&m_view.session(), &PuzzleSession::trayChanged, this, &TableBar::refresh);
    connect(&m_view.session(), &PuzzleSession::placedChanged, this, &TableBar::refresh);
    refresh();
}

QString TableBar::countText() const { return m_count->text(); }

void TableBar::refresh() {
    // Every piece still to place, whatever the filter: the filter only dims pieces on the table.
    const auto left = qlonglong(m_view.session().tray().size());
    // One piece has a text of its own; 0 and 12 alike go through the counted form.
    m_count->setText(left == 1 ? localized("1 piece left on the table")
                               : localizedCount("%n pieces left on the table", nullptr, left));
    m_bringAll->setText(text(kBringAll));
    m_bringAll->setAccessibleName(text(kBringAll));
    m_bringAll->setToolTip(text(kBringAllHelp));
    // A translated caption can be wider or narrower, so the layout is told to ask for the size
    // again.
    m_bringAll->updateGeometry();
}

void TableBar::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) refresh();
    QWidget::changeEvent(event);
}

void TableBar::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The 1.5 wide outline reaches 0.75 beyond its path, so an inset of 1 keeps it whole.
    const QRectF body = QRectF(rect()).adjusted(1, 1, -1, -1);
    const QPainterPath path = roundedRectPath(body, 14);
    painter.fillPath(path, Palette::withOpacity(Palette::cream(), 0.85));
    painter.strokePath(path, QPen(Palette::withOpacity(Palette::woodDark(), 0.6), 1.5));
}

// The puzzle options.

OptionsPanel::OptionsPanel(PuzzleView &view, QWidget *parent) : QWidget(parent), m_view(view) {
    setFixedWidth(300);
    QVBoxLayout *column = bareColumn(this, 14);
    // The order of the rows is a contract: the handlers below, the values in refresh() and callers
    // of row() all go by index.
    m_rows[0] = new OptionRow(QT_TRANSLATE_NOOP("Morrowick", "Turn pieces"),
                              QT_TRANSLATE_NOOP("Morrowick", "Tap a piece to turn it. It clicks in only the right way up."), this);
    m_rows[1] = new OptionRow(QT_TRANSLATE_NOOP("Morrowick", "Pieces on the table"),
                              QT_TRANSLATE_NOOP("Morrowick", "Spread the pieces around the board. Put neighbours together to make groups."),
                              this);
    m_rows[2] = new OptionRow(QT_TRANSLATE_NOOP("Morrowick", "Relax mode"), QT_TRANSLATE_NOOP("Morrowick", "No clock and no stars."), this);
    m_rows[3] = new OptionRow(QT_TRANSLATE_NOOP("Morrowick", "Faint guide"),
                              QT_TRANSLATE_NOOP("Morrowick", "A pale copy of the picture on the board."), this);
    for (OptionRow *row : m_rows) column->addWidget(row);
    PuzzleSession &session = m_view.session();
    // The first two belong to the puzzle and go through its session; the others are settings.
    connect(m_rows[0]->toggle(), &QAbstractButton::toggled, this, [this](bool on) {
        // Passed on without a comparison, unlike the two settings below, so a setChecked() from
        // refresh() arrives here as well, with the value the session already has.
        m_view.switchRotation(on);
    });
    connect(m_rows[1]->toggle(), &QAbstractButton::toggled, this, [this](bool on) {
        m_view.switchTable(on);
    });
    connect(m_rows[2]->toggle(), &QAbstractButton::toggled, this, [this](bool on) {
        // Stops the echo: when refresh() moves the switch to the view's value, the two are equal
        // and nothing is written back.
        if (on != m_view.relax()) m_view.setRelax(on);
    });
    connect(m_rows[3]->toggle(), &QAbstractButton::toggled, this, [this](bool on) {
        if (on != m_view.showGhost()) m_view.setShowGhost(on);
    });
    connect(&session, &PuzzleSession::rotationOnChanged, this, &OptionsPanel::refresh);
    connect(&session, &PuzzleSession::tableOnChanged, this, &OptionsPanel::refresh);
    connect(&m_view, &PuzzleView::optionsChanged, this, &OptionsPanel::refresh);
    refresh();
}

void OptionsPanel::refresh() {
    // Listed in the order of m_rows. If relax mode is turned on elsewhere, only the third value
    // differs, so only that switch moves; its handler then finds the view already on and stops.
    const bool values[] = {m_view.session().rotationOn(), m_view.session().tableOn(), m_view.relax(), m_view.showGhost()};
    for (int i = 0; i < 4; ++i) {
        if (m_rows[i]->toggle()->isChecked() != values[i]) m_rows[i]->toggle()->setChecked(values[i]);
    }
}

} // namespace morrowick
