/*
 * Puts a picture or message on the clipboard, writes a copy to disk, turns a title into a file
 * name and starts an e-mail. The functions share no state: those that need the picture look at its
 * file at the moment of the call. mailRequest only describes the mail, and sendByEmail is what
 * starts it, trying the program first and the address after it.
 */
#include "platform/share.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace morrowick::Share {

bool copyPicture(const ShareItem &item) {
    const QImage image(item.file);
    if (image.isNull()) return false;
    // The clipboard takes ownership of this object in setMimeData, so it must not be deleted here.
    auto *mime = new QMimeData;
    mime->setImageData(image);
    // The path is made absolute because the program that pastes it may run in another folder.
    mime->setUrls({QUrl::fromLocalFile(QFileInfo(item.file).absoluteFilePath())});
    QGuiApplication::clipboard()->setMimeData(mime);
    return true;
}

void copyMessage(const ShareItem &item) { QGuiApplication::clipboard()->setText(item.message); }

QString safeFileName(const QString &title, const QString &sourceFile) {
    QString name;
    for (const QChar c : title) {
        // Folders, characters some desktops refuse, and control characters all become spaces.
        static const QString reserved = QStringLiteral("/\\:*?\"<>|");
        // The loop sees single UTF-16 units, so both halves of a character above U+FFFF fall in
        // the surrogate category and become spaces.
        const bool bad = reserved.contains(c) || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
                         || c.category() == QChar::Other_Surrogate || c.category() == QChar::Other_NotAssigned;
        name += bad ? QChar(u' ') : c;
    }
    // Runs of spaces left by the replacements shrink to one: "A/B: C" becomes "A B C". The loops
    // below strip dots and spaces together, since removing a dot can bare a space and the other
    // way round.
    name = name.simplified();
    while (name.startsWith(u'.') || name.startsWith(u' ')) name.remove(0, 1);
    while (name.endsWith(u'.') || name.endsWith(u' ')) name.chop(1);
    if (name.size() > 80) {
        name.truncate(80);
        if (name.back().isHighSurrogate()) name.chop(1);
        name = name.trimmed();
    }
    if (name.isEmpty()) name = QStringLiteral("Morrowick picture");

    QString extension = QFileInfo(sourceFile).suffix().toLower();
    // Only a short suffix of ASCII letters and digits is kept: "photo.JPEG" gives "jpeg", while a
    // file without a suffix gets "jpg".
    const bool plain = !extension.isEmpty() && extension.size() <= 5
                       && std::all_of(extension.begin(), extension.end(), [](QChar c) {
                              return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
                          });
    if (!plain) extension = QStringLiteral("jpg");
    return name + u'.' + extension;
}

bool saveCopy(const ShareItem &item, const QString &destination) {
    QFile source(item.file);
    if (!source.open(QIODevice::ReadOnly)) return false;
    // QSaveFile writes to a temporary file, so an existing destination stays as it was unless
    // commit() succeeds.
    QSaveFile target(destination);
    if (!target.open(QIODevice::WriteOnly)) return false;
    while (!source.atEnd()) {
        const QByteArray block = source.read(1 << 20);
        // An empty block alone is no proof of failure; the error state tells a failed read apart,
        // so that a truncated copy is never committed.
        if (block.isEmpty() && source.error() != QFile::NoError) {
            target.cancelWriting();
            return false;
        }
        if (target.write(block) != block.size()) {
            target.cancelWriting();
            return false;
        }
    }
    return target.commit();
}

MailRequest mailRequest(const ShareItem &item, const QString &xdgEmail) {
    MailRequest request;
    // Encoded by hand: '&', '=' and '+' in a title must not split or change the fields.
    const QByteArray query = "subject=" + QUrl::toPercentEncoding(item.subject) + "&body="
                             + QUrl::toPercentEncoding(item.message);
    request.mailto.setScheme(QStringLiteral("mailto"));
    // StrictMode keeps the encoding made above: a subject "A&B" travels as "A%26B" and stays one
    // field.
    request.mailto.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    if (!xdgEmail.isEmpty()) {
        request.program = xdgEmail;
        request.arguments = {QStringLiteral("--utf8"), QStringLiteral("--subject"), item.subject,
                             QStringLiteral("--body"), item.message};
        // A picture file that is gone costs the mail its attachment, not the whole request.
        if (QFileInfo(item.file).isFile())
            request.arguments << QStringLiteral("--attach") << QFileInfo(item.file).absoluteFilePath();
    }
    return request;
}

bool sendByEmail(const ShareItem &item) {
    const MailRequest request = mailRequest(item, QStandardPaths::findExecutable(QStringLiteral("xdg-email")));
    // True means only that the program started; how it ends is not seen here. The address is the
    // way out when it is absent or does not start.
    if (!request.program.isEmpty() && QProcess::startDetached(request.program, request.arguments)) return true;
    return QDesktopServices::openUrl(request.mailto);
}

} // namespace morrowick::Share
