#include "ui/fonts.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QLocale>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

using namespace morrowick;

class TestFonts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void hanFollowsTheLanguage_data();
    void hanFollowsTheLanguage();
};

namespace {

// The families the glyphs of text are drawn from, in the interface font at a size and weight.
QStringList familiesDrawing(const QString &text, QFont::Weight weight) {
    QTextLayout layout(text, Fonts::font(15, weight));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun &run : layout.glyphRuns()) families.append(run.rawFont().familyName());
    return families;
}

} // namespace

void TestFonts::initTestCase() {
    Fonts::load();
    if (!QFontDatabase::families().contains(QStringLiteral("Noto Sans CJK JP"))) QSKIP("the Noto CJK fonts are not installed");
}

void TestFonts::hanFollowsTheLanguage_data() {
    QTest::addColumn<QStringList>("locales");
    QTest::addColumn<QString>("family");
    // Switched in this order within one process: the face of the language shown now, whatever was
    // shown before at the same size and weight.
    QTest::newRow("English, then Japanese") << QStringList{QStringLiteral("en"), QStringLiteral("ja")}
                                           << QStringLiteral("Noto Sans CJK JP");
    QTest::newRow("Japanese, then Simplified Chinese") << QStringList{QStringLiteral("ja"), QStringLiteral("zh_Hans")}
                                                      << QStringLiteral("Noto Sans CJK SC");
    QTest::newRow("then Traditional Chinese") << QStringList{QStringLiteral("zh_Hans"), QStringLiteral("zh_Hant")}
                                             << QStringLiteral("Noto Sans CJK TC");
    QTest::newRow("then Korean") << QStringList{QStringLiteral("zh_Hant"), QStringLiteral("ko")}
                                 << QStringLiteral("Noto Sans CJK KR");
    QTest::newRow("back to Japanese") << QStringList{QStringLiteral("ko"), QStringLiteral("ja")}
                                      << QStringLiteral("Noto Sans CJK JP");
}

void TestFonts::hanFollowsTheLanguage() {
    QFETCH(QStringList, locales);
    QFETCH(QString, family);
    for (const QFont::Weight weight : {QFont::Normal, QFont::DemiBold, QFont::Bold}) {
        for (const QString &locale : locales) {
            QLocale::setDefault(QLocale(locale));
            (void)familiesDrawing(QStringLiteral("言語 音楽 絵 设置"), weight);
        }
        const QStringList drawn = familiesDrawing(QStringLiteral("言語"), weight);
        QVERIFY(!drawn.isEmpty());
        for (const QString &name : drawn) QCOMPARE(name, family);
        // Latin text in a CJK language takes that language's face too.
        QCOMPARE(familiesDrawing(QStringLiteral("Settings"), weight), QStringList{family});
    }
    // Back in a language of the Latin alphabet, Latin text has the interface font again.
    QLocale::setDefault(QLocale(QStringLiteral("en")));
    QCOMPARE(familiesDrawing(QStringLiteral("Settings"), QFont::Normal), QStringList{Fonts::interfaceFamily()});
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
