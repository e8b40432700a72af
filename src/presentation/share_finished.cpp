/*
 * Offers a finished picture for sharing, through a button and the menu it pops up. The item to
 * hand on is looked up once, in the constructor; whether there is one then decides if the button
 * shows, how much room it takes and whether a click does anything. Later only the item's message
 * is rewritten, when changeEvent brings in a new language or font. Menu entries pass the item to
 * the Share functions, and a message box reports a picture, file or e-mail that failed.
 */
#include "presentation/share_finished.h"
#include "presentation/menu_look.h"

#include "texts/localized.h"
#include "pictures/picture_cache.h"
#include "platform/build_config.h"
#include "presentation/palette.h"
#include "ui/fonts.h"
#include "ui/symbols.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QStandardPaths>

#include <utility>

namespace morrowick {

namespace {

const QString kSymbol = QStringLiteral("square.and.arrow.up");
constexpr double kCompactSymbolSize = 13;
constexpr int kFullSpacing = 5;

QString askForLocation(QWidget *parent, const QString &suggested) {
    return QFileDialog::getSaveFileName(parent, localized("Save a Copy"), suggested);
}

// Qt names a pictures folder even when none has been created, so its existence is checked before
// it is suggested.
QString picturesFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QDir(pictures).exists() ? pictures : QDir::homePath();
}

} // namespace

QString shareMessage(const PuzzlePicture &picture, qint64 pieces) {
    return localizedFormat("I finished %1 (%2 pieces) in Morrowick. It is free, with no ads: %3",
                           {picture.displayTitle(), pieces, BuildConfig::homePageUrl().toString()});
}

std::optional<ShareItem> shareItem(const PuzzlePicture &picture, qint64 pieces) {
    const auto file = PictureCache::shared().imageFile(picture);
    // An empty path counts as no file too, so callers need to test only the optional.
    if (!file || file->isEmpty()) return std::nullopt;
    return ShareItem{*file, picture.displayTitle(), shareMessage(picture, pieces)};
}

ShareFinished::ShareFinished(const PuzzlePicture &picture, qint64 pieces, bool compact, QWidget *parent)
    : PlainButton(parent), m_picture(picture), m_pieces(pieces), m_compact(compact),
      m_item(shareItem(picture, pieces)), m_saveLocation(askForLocation) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, &ShareFinished::openMenu);
    setTexts();
    // An explicit hide keeps Qt from showing the button along with its parent.
    if (!m_item) setVisible(false);
}

// show() comes through here as well, so asking for a button without an item leaves it hidden.
void ShareFinished::setVisible(bool visible) { PlainButton::setVisible(visible && m_item.has_value()); }

void ShareFinished::setSaveLocation(SaveLocation chooser) { m_saveLocation = std::move(chooser); }

void ShareFinished::setTexts() {
    setAccessibleName(localized("Share this picture"));
    setToolTip(localized("Share this picture"));
    // The message is in the language shown, so it is made again with the tables.
    if (m_item) m_item->message = shareMessage(m_picture, m_pieces);
    // The size policy is fixed, so a longer or shorter label gets its room only when the layout
    // asks for the size hint again.
    updateGeometry();
    update();
}

// The 4 added each way is the 2-pixel inset paintFace leaves on every side. A symbol box of 20, a
// text 40 wide and a font 18 high give 20 + 5 + 40 + 4 = 69 by 20 + 4 = 24.
QSize ShareFinished::sizeHint() const {
    if (!m_item) return {0, 0};
    if (m_compact) return {compactSide, compactSide};
    const QFontMetrics metrics(font());
    const int symbol = qCeil(Symbols::boxSide(symbolSize()));
    const int text = metrics.horizontalAdvance(localized("Share"));
    return {symbol + kFullSpacing + text + 4, std::max(metrics.height(), symbol) + 4};
}

qreal ShareFinished::symbolSize() const {
    // Sized to the label's text, in both the size hint and the painting.
    return font().pixelSize() > 0 ? font().pixelSize() : QFontMetrics(font()).height() * 0.8;
}

void ShareFinished::paintFace(QPainter &painter) {
    if (m_compact) {
        // The half-pixel inset keeps the one-pixel outline, which straddles the edge, inside the
        // widget.
        const QRectF disc = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QPen(Palette::withOpacity(Palette::woodDark(), 0.4), 1));
        painter.setBrush(Palette::withOpacity(Palette::cream(), 0.9));
        painter.drawEllipse(disc);
        Symbols::draw(painter, QRectF(rect()), kSymbol, kCompactSymbolSize, QFont::Bold, Palette::brown());
        return;
    }
    const QColor color = palette().color(foregroundRole());
    const qreal symbol = symbolSize();
    const qreal side = Symbols::boxSide(symbol);
    const QRectF inner = QRectF(rect()).adjusted(2, 2, -2, -2);
    Symbols::draw(painter, QRectF(inner.left(), inner.center().y() - side / 2, side, side), kSymbol, symbol,
                  font().weight() >= QFont::DemiBold ? QFont::Bold : QFont::Normal, color);
    painter.setFont(font());
    painter.setPen(color);
    painter.drawText(inner.adjusted(side + kFullSpacing, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, localized("Share"));
}

QPainterPath ShareFinished::focusShape() const {
    QPainterPath path;
    if (m_compact)
        path.addEllipse(QRectF(rect()).adjusted(-1, -1, 1, 1));
    else
        path.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
    return path;
}

void ShareFinished::changeEvent(QEvent *event) {
    // The font sets both the label's width and the symbol's size, so its change needs a new layout
    // too.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange) setTexts();
    PlainButton::changeEvent(event);
}

QMenu *ShareFinished::makeMenu() {
    auto *menu = new QMenu(this);
    styleMenu(menu);
    // The menu deletes itself once closed, so a caller must not keep the pointer.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(localized("Copy Picture"), this, [this] {
        if (!m_item || !Share::copyPicture(*m_item)) complain(localized("This picture could not be opened."));
    });
    menu->addAction(localized("Copy Message"), this, [this] {
        if (m_item) Share::copyMessage(*m_item);
    });
    menu->addSeparator();
    menu->addAction(localized("Save a Copy…"), this, &ShareFinished::saveCopy);
    menu->addAction(localized("Send by E-mail…"), this, [this] {
        if (m_item && !Share::sendByEmail(*m_item)) complain(localized("No e-mail program could be opened."));
    });
    return menu;
}

void ShareFinished::openMenu() {
    if (!m_item) return;
    // popup() returns at once and takes screen coordinates, hence the mapping.
    makeMenu()->popup(mapToGlobal(QPoint(0, height() + 2)));
}

void ShareFinished::saveCopy() {
    // Calling an empty chooser would throw, so it is tested along with the item.
    if (!m_item || !m_saveLocation) return;
    const QString suggested =
        QDir(picturesFolder()).filePath(Share::safeFileName(m_item->subject, m_item->file));
    const QString destination = m_saveLocation(window(), suggested);
    // An empty answer means the player cancelled, which is no failure and brings up no message.
    if (destination.isEmpty()) return;
    if (!Share::saveCopy(*m_item, destination)) complain(localized("The copy could not be saved."));
}

void ShareFinished::complain(const QString &text) {
    auto *box = new QMessageBox(QMessageBox::Warning, localized("Share this picture"), text, QMessageBox::NoButton,
                                window());
    box->setTextFormat(Qt::PlainText);
    // The button is added by hand so that its label comes from the game's own texts.
    box->addButton(localized("OK"), QMessageBox::AcceptRole);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // open() does not wait for an answer, so the box lives on the heap and deletes itself when
    // closed.
    box->open();
}

} // namespace morrowick
