/*
 * Draws the language button and builds its popup menu. A click makes a new menu, picking an entry
 * writes to the store, and the store's signal then makes the button measure and paint itself
 * again. LanguageChange events come in separately through setTexts, which also renews the
 * accessible name. sizeHint and paintFace use the same padding, gap and chevron constants and have
 * to stay in step.
 */
#include "presentation/language_picker.h"
#include "presentation/menu_look.h"

#include "texts/localized.h"
#include "presentation/palette.h"
#include "ui/fonts.h"
#include "ui/symbols.h"

#include <QActionGroup>
#include <QEvent>
#include <QMenu>
#include <QPainter>

namespace morrowick {

namespace {

constexpr double kTextSize = 14;
constexpr double kChevronSize = 12;
constexpr int kPaddingX = 10;
constexpr int kPaddingY = 5;
constexpr int kGap = 4;

QFont pickerFont() { return Fonts::font(kTextSize, QFont::DemiBold); }

} // namespace

// Only the system entry goes through the text tables; the other names are fixed, whatever language
// is shown.
QString languageItemText(AppLanguage language) {
    switch (language) {
    case AppLanguage::system: return localized("System default");
    case AppLanguage::en: return QStringLiteral("English");
    case AppLanguage::zhHans: return QStringLiteral("简体中文");
    case AppLanguage::zhHant: return QStringLiteral("繁體中文");
    case AppLanguage::ja: return QStringLiteral("日本語");
    case AppLanguage::fr: return QStringLiteral("Français");
    case AppLanguage::es: return QStringLiteral("Español");
    case AppLanguage::ko: return QStringLiteral("한국어");
    case AppLanguage::de: return QStringLiteral("Deutsch");
    }
    return {};
}

LanguagePicker::LanguagePicker(AppLanguageStore &store, QWidget *parent) : PlainButton(parent), m_store(store) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The names differ in width, so the layout needs a new size hint as well as a repaint.
    connect(&m_store, &AppLanguageStore::selectedChanged, this, [this] {
        updateGeometry();
        update();
    });
    connect(this, &QAbstractButton::clicked, this,
            [this] { makeMenu()->popup(mapToGlobal(QPoint(0, height() + 2))); });
    setTexts();
}

void LanguagePicker::setTexts() {
    setAccessibleName(localized("Language"));
    updateGeometry();
    update();
}

QMenu *LanguagePicker::makeMenu() {
    auto *menu = new QMenu(this);
    styleMenu(menu);
    // popup returns while the menu is still open, so the menu can't be a local object; without
    // this flag each click would leave another one behind as a child of the picker.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    auto *group = new QActionGroup(menu);
    group->setExclusive(true);
    for (AppLanguage language : allAppLanguages()) {
        QAction *item = menu->addAction(languageItemText(language));
        item->setCheckable(true);
        item->setChecked(language == m_store.selected());
        item->setData(toRaw(language));
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, language] { m_store.setSelected(language); });
    }
    return menu;
}

// With a text 60 wide and a chevron box of 14 the width is 10 + 60 + 4 + 14 + 10 = 98. paintFace
// takes the same parts off again, which leaves exactly 60 for the text.
QSize LanguagePicker::sizeHint() const {
    const QFontMetrics metrics(pickerFont());
    const int chevron = qCeil(Symbols::boxSide(kChevronSize));
    return {kPaddingX + metrics.horizontalAdvance(shownText()) + kGap + chevron + kPaddingX,
            kPaddingY + std::max(metrics.height(), chevron) + kPaddingY};
}

void LanguagePicker::paintFace(QPainter &painter) {
    // A light bezel, so that it reads as a menu and not as a line of text.
    const QRectF bezel = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(Palette::withOpacity(Palette::woodDark(), 0.3), 1));
    painter.setBrush(Palette::withOpacity(Qt::white, 0.6));
    painter.drawRoundedRect(bezel, 7, 7);
    const QFont font = pickerFont();
    const QRectF inner = QRectF(rect()).adjusted(kPaddingX, kPaddingY, -kPaddingX, -kPaddingY);
    const qreal chevron = Symbols::boxSide(kChevronSize);
    painter.setFont(font);
    painter.setPen(Palette::orange());
    painter.drawText(inner.adjusted(0, 0, -(chevron + kGap), 0), Qt::AlignLeft | Qt::AlignVCenter, shownText());
    Symbols::draw(painter, QRectF(inner.right() - chevron, inner.center().y() - chevron / 2, chevron, chevron),
                  QStringLiteral("chevron.down"), kChevronSize, QFont::Bold, Palette::orange());
}

void LanguagePicker::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) setTexts();
    PlainButton::changeEvent(event);
}

} // namespace morrowick
