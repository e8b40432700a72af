/*
 * Builds a fixed-size message dialog once, in its constructor: a wood background fills the window,
 * and the icon, texts and buttons are laid out on top of it. The buttons feed the dialog's own
 * accept and reject, so callers learn the answer from QDialog's result signals.
 */
#include "presentation/wood_notice.h"

#include "platform/resources.h"
#include "presentation/palette.h"
#include "presentation/primary_button_style.h"
#include "presentation/text_button.h"
#include "presentation/wood_background.h"
#include "ui/fit_labels.h"
#include "ui/fonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace morrowick {

WoodNotice::WoodNotice(const QString &windowTitle, const QString &heading, const QString &text, const QString &accept,
                       const QString &decline, QWidget *parent)
    : QDialog(parent) {
    // Closing frees the dialog, so it must live on the heap, and button pointers taken from it
    // must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(windowTitle);
    // With no parent window to block, the notice blocks the whole application instead.
    setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *wood = new WoodBackground(this);
    outer->addWidget(wood);
    auto *column = new QVBoxLayout(wood);
    column->setContentsMargins(24, 24, 24, 20);
    column->setSpacing(12);

    auto *top = new QHBoxLayout;
    top->setSpacing(16);
    auto *icon = new QLabel(wood);
    const QPixmap picture(Resources::path({}, QStringLiteral("morrowick"), QStringLiteral("png")));
    // A picture that cannot be loaded leaves the label empty and the notice still works.
    if (!picture.isNull()) icon->setPixmap(picture.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    top->addWidget(icon, 0, Qt::AlignTop);
    auto *words = new QVBoxLayout;
    words->setSpacing(6);
    m_heading = new LinesLabel(heading, 0, wood);
    m_heading->setFont(Fonts::font(20, QFont::Black));
    m_heading->setColor(Palette::brown());
    m_text = new LinesLabel(text, 0, wood);
    m_text->setFont(Fonts::font(14));
    m_text->setColor(Palette::brown());
    words->addWidget(m_heading);
    words->addWidget(m_text);
    top->addLayout(words, 1);
    column->addLayout(top);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(16);
    buttons->addStretch(1);
    // An empty text makes no button, so declineButton() returns null; Escape still rejects through
    // QDialog.
    if (!decline.isEmpty()) {
        m_decline = new TextButton(decline, Fonts::font(15, QFont::Bold), Palette::linkOnWood(), wood);
        connect(m_decline, &QAbstractButton::clicked, this, &QDialog::reject);
        buttons->addWidget(m_decline, 0, Qt::AlignVCenter);
    }
    m_accept = new QPushButton(accept, wood);
    PrimaryButtonStyle::apply(m_accept);
    // Lets Enter accept the notice.
    m_accept->setDefault(true);
    connect(m_accept, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(m_accept, 0, Qt::AlignVCenter);
    column->addLayout(buttons);

    setFixedWidth(noticeWidth);
    // Comes last because the height depends on everything laid out above, with the texts wrapped
    // at 420. A layout without height-for-width answers -1, and the size hint is used then.
    setFixedHeight(heightForWidth(noticeWidth) > 0 ? heightForWidth(noticeWidth) : sizeHint().height());
}

QString WoodNotice::heading() const { return m_heading->text(); }
QString WoodNotice::text() const { return m_text->text(); }

} // namespace morrowick
