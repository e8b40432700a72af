#include "ui/fonts.h"

#include "platform/log.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>
#include <QMutex>
#include <QStringList>

namespace morrowick::Fonts {

namespace {

struct Registered {
    QString interface;
    QString icons;
};

QString registerFile(const QString &file) {
    const int id = QFontDatabase::addApplicationFont(file);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        qCWarning(lcMorrowick) << "Could not load the font" << file;
        return {};
    }
    return families.first();
}

const Registered &registered() {
    static const Registered fonts = [] {
        Registered result;
        // The interface font comes as one file per weight; all of them carry one family name.
        const QDir dir(QStringLiteral(":/morrowick/fonts/interface"));
        for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
            const QString family = registerFile(dir.filePath(name));
            if (result.interface.isEmpty()) result.interface = family;
        }
        result.icons = registerFile(QStringLiteral(":/morrowick/fonts/MaterialIcons-Regular.ttf"));
        return result;
    }();
    return fonts;
}

QString styleName(QFont::Weight weight) {
    if (weight < QFont::Light) return QStringLiteral("ExtraLight");
    if (weight < QFont::Normal) return QStringLiteral("Light");
    if (weight < QFont::Medium) return QStringLiteral("Regular");
    if (weight < QFont::DemiBold) return QStringLiteral("Medium");
    if (weight < QFont::Bold) return QStringLiteral("SemiBold");
    if (weight < QFont::ExtraBold) return QStringLiteral("Bold");
    if (weight < QFont::Black) return QStringLiteral("ExtraBold");
    return QStringLiteral("Black");
}

bool isCjk(const QLocale &locale) {
    const QLocale::Language language = locale.language();
    return language == QLocale::Japanese || language == QLocale::Korean || language == QLocale::Chinese;
}

// Han characters shared by the CJK languages are drawn differently in each: the language shown
// decides which Noto CJK face comes first.
QStringList cjkFamilies() {
    const QLocale locale;
    QString first = QStringLiteral("Noto Sans CJK SC");
    if (locale.language() == QLocale::Japanese) {
        first = QStringLiteral("Noto Sans CJK JP");
    } else if (locale.language() == QLocale::Korean) {
        first = QStringLiteral("Noto Sans CJK KR");
    } else if (locale.language() == QLocale::Chinese && locale.script() == QLocale::TraditionalHanScript) {
        first = QStringLiteral("Noto Sans CJK TC");
    }
    QStringList families{first};
    for (const char *other : {"Noto Sans CJK SC", "Noto Sans CJK TC", "Noto Sans CJK JP", "Noto Sans CJK KR"}) {
        const QString family = QString::fromLatin1(other);
        if (family != first) families.append(family);
    }
    return families;
}

} // namespace

void load() {
    registered();
    QGuiApplication::setFont(font(13));
}

QFont font(qreal pixelSize, QFont::Weight weight) {
    QFont result;
    QStringList families;
    const QString interface = registered().interface;
    const QStringList cjk = cjkFamilies();
    // Qt keeps the faces that stand in for missing glyphs by the first family alone, worked out once
    // for whichever language came first; so in a CJK language its own face comes first (its Latin
    // letters with it), and elsewhere the interface font does.
    if (isCjk(QLocale())) families.append(cjk.first());
    if (!interface.isEmpty()) families.append(interface);
    for (const QString &family : cjk)
        if (!families.contains(family)) families.append(family);
    result.setFamilies(families);
    result.setPixelSize(qMax(1, qRound(pixelSize)));
    result.setWeight(weight);
    // The interface font's files name their weights by style; asking for the style picks the right
    // file where the weight alone might not.
    const QString style = styleName(weight);
    if (!interface.isEmpty() && QFontDatabase::styles(interface).contains(style)) result.setStyleName(style);
    return result;
}

QString interfaceFamily() {
    return registered().interface;
}

QString iconFamily() {
    return registered().icons;
}

} // namespace morrowick::Fonts
