/*
 * Turns a QMenu into the game's card by setting its window flags, font and one style sheet.
 * styleMenu first asks desktopComposites whether see-through pixels will work, and that one answer
 * decides both the translucent window and the corner radius, so the two always agree. Colours come
 * from Palette and pass through css into the sheet's text. Call it before the menu is shown, since
 * setWindowFlags hides a visible widget.
 */
#include "presentation/menu_look.h"

#include "presentation/palette.h"
#include "ui/fonts.h"

#include <QGuiApplication>
#include <QMenu>

#include <xcb/xcb.h>

namespace morrowick {

namespace {

// Style sheet text for a colour, with channels in 0...255 and alpha as a fraction: cream gives an
// alpha of 1, woodDark at 0.55 about 0.55.
QString css(const QColor &color) {
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(double(color.alphaF()));
}

// Whether transparent pixels of a window show what lies beneath it. On X11 that takes a compositing
// manager, which owns the _NET_WM_CM_S<screen> selection while it runs.
bool desktopComposites() {
    const QString platform = QGuiApplication::platformName();
    if (platform != u"xcb") return platform != u"minimal";
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection) return false;
    const QByteArray name = "_NET_WM_CM_S0";
    // The 1 asks only for an existing atom. If nobody has made the name, the atom is none, the
    // owner query fails, and its null reply counts as not composited.
    const xcb_intern_atom_cookie_t atomCookie = xcb_intern_atom(connection, 1, uint16_t(name.size()), name.constData());
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(connection, atomCookie, nullptr);
    if (!atom) return false;
    const xcb_get_selection_owner_cookie_t ownerCookie = xcb_get_selection_owner(connection, atom->atom);
    free(atom); // NOLINT: allocated by xcb
    xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(connection, ownerCookie, nullptr);
    const bool composited = owner && owner->owner != XCB_NONE;
    free(owner); // NOLINT: allocated by xcb
    return composited;
}

} // namespace

void styleMenu(QMenu *menu) {
    const bool rounded = desktopComposites();
    if (rounded) {
        menu->setWindowFlags(menu->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
        menu->setAttribute(Qt::WA_TranslucentBackground);
    }
    menu->setFont(Fonts::font(14, QFont::Medium));
    const QString radius = rounded ? QStringLiteral("10px") : QStringLiteral("0px");
    // The disabled rule follows the selected one, so a highlighted disabled item keeps its faded
    // text.
    menu->setStyleSheet(QStringLiteral(
        "QMenu { background: %1; border: 1px solid %2; border-radius: %3; padding: 6px; color: %4; }"
        "QMenu::item { padding: 6px 18px 6px 28px; border-radius: 6px; background: transparent; color: %4; }"
        "QMenu::item:selected { background: %5; color: white; }"
        "QMenu::item:disabled { color: %6; }"
        "QMenu::separator { height: 1px; background: %7; margin: 5px 10px; }"
        "QMenu::icon { padding-left: 8px; }")
                            .arg(css(Palette::cream()), css(Palette::withOpacity(Palette::woodDark(), 0.55)), radius,
                                 css(Palette::brown()), css(Palette::orange()), css(Palette::withOpacity(Palette::brown(), 0.45)),
                                 css(Palette::withOpacity(Palette::woodDark(), 0.3))));
}

} // namespace morrowick
