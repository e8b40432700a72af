#pragma once

class QMenu;

namespace morrowick {

// Gives a menu the game's look: a cream card with a wood-brown rim, the interface font in brown, an
// orange highlight under the pointer or the keyboard's choice, brown separators. The corners are
// rounded where the desktop can show a window's transparent pixels (a compositor); elsewhere the
// card stays square rather than show black corners. Keyboard use is the menu's own, unchanged.
// Every menu of the game goes through here.
void styleMenu(QMenu *menu);

} // namespace morrowick
