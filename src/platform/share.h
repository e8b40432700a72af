#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace morrowick {

// What the player shares: a picture's file with a subject and a message.
struct ShareItem {
    QString file;
    QString subject;
    QString message;

    bool operator==(const ShareItem &) const = default;
};

// The desktop's ways of sharing: the clipboard, a copy on disk and an e-mail through the desktop's
// mail handler. Nothing here goes through a shell: programs get their arguments as a list.
namespace Share {

// Puts the picture on the clipboard (as an image and as its file). False when it cannot be read.
bool copyPicture(const ShareItem &item);
void copyMessage(const ShareItem &item);

// A file name made from a title that is safe on every desktop: no folders, no control or reserved
// characters, not hidden, not empty, at most 80 characters before the extension.
[[nodiscard]] QString safeFileName(const QString &title, const QString &sourceFile);

// Writes a copy of the picture to destination, replacing it atomically. False on any failure.
bool saveCopy(const ShareItem &item, const QString &destination);

// How an e-mail is started: xdg-email with the picture attached when the desktop has it, else a
// mailto: address for the desktop's handler (which cannot carry the picture).
struct MailRequest {
    QString program; // empty when only the address serves
    QStringList arguments;
    QUrl mailto;
};
[[nodiscard]] MailRequest mailRequest(const ShareItem &item, const QString &xdgEmail);
bool sendByEmail(const ShareItem &item);

} // namespace Share

} // namespace morrowick
