/*
 * Shows the picture filter as a search field with a count and a clear button, above a scrolled row
 * of chips that open menus. State comes in through present(), which hands the text, the count and
 * one menu model per chip to the widgets. What the player does goes out as signals only: a menu
 * choice passes from the chip through the bar, and typing and the clear buttons are reported the
 * same way. Nothing here changes the filter itself, so the owner has to apply the change and call
 * present() again for the bar to show it.
 */
#include "app/filter_bar.h"
#include "presentation/menu_look.h"

#include "texts/localized.h"
#include "presentation/palette.h"
#include "presentation/text_button.h"
#include "ui/fit_labels.h"
#include "ui/fonts.h"
#include "ui/horizontal_scroller.h"
#include "ui/rounded_rect.h"
#include "ui/symbols.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace morrowick {

namespace {

// These paddings and the gap are used both by sizeHint() and by paintFace(); the two must agree or
// the label is cut.
constexpr int kChipSidePadding = 14;
constexpr int kChipVerticalPadding = 7;
constexpr int kChevronGap = 5;

QFont chipFont() { return Fonts::font(14, QFont::Black); }

QColor capsuleStroke() { return Palette::withOpacity(Palette::woodDark(), 0.5); }

void paintCapsule(QPainter &painter, const QRectF &rect, const QColor &fill) {
    // The stroke is 1.5 wide and centred on its path, so an inset of 0.75 keeps all of it inside
    // the widget. A rect 32 high gives a shape of 30.5 with a radius of 15.25.
    const QRectF inner = rect.adjusted(0.75, 0.75, -0.75, -0.75);
    const double radius = inner.height() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(inner, radius, radius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(capsuleStroke(), 1.5));
    painter.drawRoundedRect(inner, radius, radius);
}

// Menus read '&' as a shortcut mark; outside text must show it as it is.
QString menuText(QString text) { return text.replace(u'&', QStringLiteral("&&")); }

// The round clear button inside the search field.
class ClearTextButton : public PlainButton {
public:
    explicit ClearTextButton(QWidget *parent) : PlainButton(parent) {
        const int side = static_cast<int>(std::ceil(Symbols::boxSide(15)));
        setFixedSize(side, side);
        setCursor(Qt::PointingHandCursor);
        // Without focus of its own, a click on the button leaves the keyboard in the search field
        // and the player can type on.
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintFace(QPainter &painter) override {
        Symbols::draw(painter, QRectF(rect()), QStringLiteral("xmark.circle.fill"), 15, QFont::Normal,
                      Palette::withOpacity(Palette::brown(), 0.5));
    }
};

} // namespace

FilterChip::FilterChip(QWidget *parent) : PlainButton(parent) {
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, &FilterChip::openMenu);
}

// The model must be stored first, because sizeHint() measures its text. The size is fixed anew
// each time, so the chip grows and shrinks with its label.
void FilterChip::setModel(const FilterMenuModel &model) {
    m_model = model;
    setEnabled(model.isEnabled());
    setAccessibleName(model.chipText());
    setFixedSize(sizeHint());
    update();
}

// Rounds up before adding the padding, so the label is never a fraction short. A text of 60.4 with
// the gap of 5 and a chevron box of 12 makes 77.4, rounded to 78, and 106 with 14 at each side.
QSize FilterChip::sizeHint() const {
    const QFontMetricsF metrics(chipFont());
    const double width = metrics.horizontalAdvance(m_model.chipText()) + kChevronGap + Symbols::boxSide(10);
    const double height = std::max(metrics.height(), Symbols::boxSide(10));
    return {static_cast<int>(std::ceil(width)) + 2 * kChipSidePadding,
            static_cast<int>(std::ceil(height)) + 2 * kChipVerticalPadding};
}

void FilterChip::paintFace(QPainter &painter) {
    // Multiplied, not set, so that an opacity already on the painter still counts.
    if (!isEnabled()) painter.setOpacity(painter.opacity() * disabledOpacity);
    const bool chosen = m_model.chosenLabel.has_value();
    paintCapsule(painter, QRectF(rect()), chosen ? Palette::orange() : Palette::withOpacity(Palette::cream(), 0.85));
    const QColor ink = chosen ? QColor(Qt::white) : Palette::brown();
    const double chevron = Symbols::boxSide(10);
    const QRectF content = QRectF(rect()).adjusted(kChipSidePadding, 0, -kChipSidePadding, 0);
    painter.setFont(chipFont());
    painter.setPen(ink);
    // The text stops short of the chevron by the same gap that sizeHint() adds. Drawn without the
    // mnemonic flag, '&' appears as it is and needs no doubling here.
    painter.drawText(content.adjusted(0, 0, -(chevron + kChevronGap), 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     m_model.chipText());
    Symbols::draw(painter, QRectF(content.right() - chevron, content.center().y() - chevron / 2, chevron, chevron),
                  QStringLiteral("chevron.down"), 10, QFont::Bold, ink);
}

// The sign keeps a chosen and an unchosen face apart even when their texts are equal, as in
// "+Blue" and "-Blue", since the two are painted in different colours.
QString FilterChip::faceKey() const { return (m_model.chosenLabel ? u'+' : u'-') + m_model.chipText(); }

QPainterPath FilterChip::focusShape() const {
    QPainterPath path;
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    path.addRoundedRect(box, box.height() / 2, box.height() / 2);
    return path;
}

namespace {

// "All" at the top of a menu agrees with what the menu lists in some languages (all categories and
// all styles are "Todas" and "Todos" in Spanish), so each menu has its own.
QString allOf(FilterMenuModel::Kind kind) {
    using Kind = FilterMenuModel::Kind;
    switch (kind) {
    case Kind::category: return localized("All", "category menu");
    case Kind::style: return localized("All", "style menu");
    case Kind::mood: return localized("All", "mood menu");
    case Kind::color: return localized("All", "colour menu");
    case Kind::shape: return localized("All", "shape menu");
    case Kind::level: return localized("All", "level menu");
    case Kind::collection: return localized("All", "collection menu");
    }
    // Reached only for a value without a case above. The switch has no default, so a compiler can
    // warn when a kind is added and not handled.
    return localized("All", "category menu");
}

} // namespace

QMenu *FilterChip::makeMenu(QWidget *parent) {
    auto *menu = new QMenu(parent);
    styleMenu(menu);
    // Copied into the handlers, so an open menu reports the kind it was built for even if
    // setModel() changes the chip meanwhile.
    const FilterMenuModel::Kind kind = m_model.kind;
    // An empty value stands for "All", meaning no choice of this kind.
    connect(menu->addAction(allOf(kind)), &QAction::triggered, this, [this, kind] { emit chosen(kind, std::nullopt); });
    menu->addSeparator();
    for (const FilterMenuModel::Choice &choice : m_model.choices) {
        // A label "Sun & Sea" goes in as "Sun && Sea" and is shown with a single '&'.
        QAction *action = menu->addAction(menuText(choice.label));
        if (m_model.selected == choice.value) {
            // Only a selected entry is made checkable. Picking it again still sends its value, as
            // triggered comes whichever way the check mark turns.
            action->setCheckable(true);
            action->setChecked(true);
        }
        connect(action, &QAction::triggered, this, [this, kind, value = choice.value] { emit chosen(kind, value); });
    }
    return menu;
}

void FilterChip::openMenu() {
    // A disabled button sends no clicks; this also covers a direct call.
    if (!m_model.isEnabled()) return;
    QMenu *menu = makeMenu(this);
    // Each opening builds a new menu as a child of the chip. Without this they would pile up until
    // the chip is destroyed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Returns at once, without waiting for a choice; the answer arrives later through the chosen
    // signal.
    menu->popup(mapToGlobal(QPoint(0, height() + 4)));
}

// The capsule behind the search field's row.
class FilterBar::SearchField : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paintCapsule(painter, QRectF(rect()), Palette::withOpacity(Palette::cream(), 0.9));
        const double side = Symbols::boxSide(15);
        // The 12 at the left is repeated in the margin of the field's row, where the text starts 6
        // points after the glass.
        Symbols::draw(painter, QRectF(12, (height() - side) / 2, side, side), QStringLiteral("magnifyingglass"), 15,
                      QFont::Normal, Palette::withOpacity(Palette::brown(), 0.6));
    }
};

FilterBar::FilterBar(QWidget *parent)
    : QWidget(parent),
      m_field(new SearchField(this)),
      m_search(new QLineEdit(m_field)),
      m_clearText(new ClearTextButton(m_field)),
      m_count(new ShrinkLabel(QString(), this)),
      m_clear(new TextButton(localized("Clear"), Fonts::font(13, QFont::Black), Palette::linkOnWood(), this)),
      m_menus(new HorizontalScroller(this)) {
    auto *bar = new QVBoxLayout(this);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(10);

    auto *first = new QHBoxLayout;
    first->setSpacing(10);
    auto *fieldRow = new QHBoxLayout(m_field);
    const int glass = static_cast<int>(std::ceil(Symbols::boxSide(15)));
    fieldRow->setContentsMargins(12 + glass + 6, 8, 12, 8);
    fieldRow->setSpacing(6);
    m_search->setFrame(false);
    m_search->setFont(Fonts::font(15));
    m_search->setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette colours = m_search->palette();
    // A see-through base lets the capsule painted by SearchField show behind the text.
    colours.setColor(QPalette::Base, Qt::transparent);
    colours.setColor(QPalette::Text, Palette::brown());
    colours.setColor(QPalette::PlaceholderText, Palette::withOpacity(Palette::brown(), 0.5));
    m_search->setPalette(colours);
    m_search->setPlaceholderText(localized("Search pictures"));
    fieldRow->addWidget(m_search, 1);
    fieldRow->addWidget(m_clearText);
    m_clearText->hide();
    m_field->setMaximumWidth(searchMaximumWidth);
    m_field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    first->addWidget(m_field, 1);
    m_count->setFont(Fonts::font(13, QFont::Bold));
    m_count->setColor(Palette::withOpacity(Palette::brown(), 0.75));
    m_count->setMinimumScale(1);
    // The count is never cut: the field gives way instead.
    m_count->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    first->addWidget(m_count, 0, Qt::AlignVCenter);
    first->addWidget(m_clear, 0, Qt::AlignVCenter);
    m_clear->hide();
    // Takes the width left over once the field is at its maximum, so the count and the clear
    // button stay beside it.
    first->addStretch(0);
    bar->addLayout(first);

    auto *row = new QWidget;
    auto *chips = new QHBoxLayout(row);
    chips->setContentsMargins(0, 0, 0, 0);
    chips->setSpacing(8);
    // One chip for each kind of menu. They are blank until present() gives them models, and are
    // matched to those by position.
    for (int i = 0; i < 7; ++i) {
        auto *chip = new FilterChip(row);
        connect(chip, &FilterChip::chosen, this, &FilterBar::menuChosen);
        chips->addWidget(chip, 0, Qt::AlignVCenter);
        m_chips.append(chip);
    }
    chips->addStretch(1);
    setSeeThroughContent(m_menus, row);
    bar->addWidget(m_menus);

    // textEdited comes only from the player's typing and not from setText(), so present() can
    // write the text without setting off another round.
    connect(m_search, &QLineEdit::textEdited, this, &FilterBar::textEdited);
    connect(m_clearText, &QAbstractButton::clicked, this, &FilterBar::clearTextClicked);
    connect(m_clear, &QAbstractButton::clicked, this, &FilterBar::clearClicked);
}

void FilterBar::present(const PictureFilter &filter, qsizetype passing, const QList<FilterMenuModel> &menus) {
    // Writing the text again would send the cursor to the end, which would disturb someone typing
    // in the middle of a word. Equal text is therefore left alone.
    if (m_search->text() != filter.text) m_search->setText(filter.text);
    m_clearText->setVisible(!filter.text.isEmpty());
    m_clear->setVisible(filter.isActive());
    // Kept so that changeEvent() can word the count in a new language without a new call of
    // present().
    m_passing = passing;
    m_count->setText(pictureCountText(passing));
    // Pairs by position and stops at the shorter list; a chip without a menu keeps the model it
    // had.
    for (qsizetype i = 0; i < m_chips.size() && i < menus.size(); ++i) m_chips[i]->setModel(menus[i]);
    int height = 0;
    for (const FilterChip *chip : m_chips) height = std::max(height, chip->sizeHint().height());
    // Follows the tallest chip, so it is done after the models are set.
    m_menus->setFixedHeight(height);
}

QString FilterBar::countText() const { return m_count->text(); }

void FilterBar::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        m_search->setPlaceholderText(localized("Search pictures"));
        m_clear->setText(localized("Clear"));
        m_count->setText(pictureCountText(m_passing));
    }
    QWidget::changeEvent(event);
}

} // namespace morrowick
