/*
 * Checks how the chosen language is stored, worked out from the system's languages and turned into
 * shown texts. The tests that need settings build an AppLanguageStore on an in-memory
 * UserDefaults; those about texts put a LanguageManager on top of it and then look texts up
 * through localized(), localizedCount() or Qt's translate. Installed translators and the default
 * locale belong to the whole process, so each test that looks texts up sets its own language
 * first.
 */
#include "texts/app_language.h"
#include "texts/language_manager.h"
#include "texts/localized.h"

#include "test_folders.h"

#include <QSignalSpy>
#include <QTest>

using namespace morrowick;

Q_DECLARE_METATYPE(morrowick::AppLanguage)

namespace {
// Holds the raw value of the choice, "system" included.
const QString kLanguageKey = QStringLiteral("app.language");
// Holds a list of language codes, and is present after a choice only when that choice names a
// language.
const QString kPlatformKey = QStringLiteral("AppleLanguages");

// Keeps what follows the last slash of each path and joins the names with spaces, so one string
// serves both for contains() and as the failure message.
QString fileNames(const QStringList &paths) {
    QStringList names;
    for (const QString &path : paths) names << path.section(u'/', -1);
    return names.join(u' ');
}
} // namespace

class TestAppLanguage : public QObject {
    Q_OBJECT

private slots:
    void rawValuesAndLocaleNames();
    void startUp_data();
    void startUp();
    void choosingWritesBothKeysOnce();
    void systemChoiceFollowsInterfaceLanguages_data();
    void systemChoiceFollowsInterfaceLanguages();
    void tablesOfTheChosenLanguage_data();
    void tablesOfTheChosenLanguage();
    void traditionalChineseLoadsItsOwnTables();
    void countsTakeTheLanguagesPluralForms_data();
    void countsTakeTheLanguagesPluralForms();

private:
    test::TestFolders m_folders; // in case anything reaches for the shared settings
};

// Pins the raw values and their order, with system first, and checks that each one converts back
// to its language. Stored settings hold these texts, so renaming one would make an earlier choice
// unreadable.
void TestAppLanguage::rawValuesAndLocaleNames() {
    QStringList raws;
    for (AppLanguage language : allAppLanguages()) {
        raws << toRaw(language);
        QCOMPARE(appLanguageFromRaw(toRaw(language)), language);
    }
    QCOMPARE(raws.join(u' '), QStringLiteral("system en zh-Hans zh-Hant ja fr es ko de"));
    // Matching is exact: a different case, a trailing space, a bare "zh" or an underscore in place
    // of the hyphen gives no language.
    for (const char *other : {"", "DE", "de ", "zh", "zh_Hant", "pt"}) {
        QVERIFY2(!appLanguageFromRaw(QString::fromLatin1(other)), other);
    }
    // system names no language of its own, so it has no identifier.
    QCOMPARE(localeIdentifier(AppLanguage::system), std::nullopt);
    QCOMPARE(localeIdentifier(AppLanguage::zhHant), QStringLiteral("zh-Hant"));
    QCOMPARE(localeFor(AppLanguage::zhHant).script(), QLocale::TraditionalHanScript);
    QCOMPARE(localeFor(AppLanguage::zhHans).script(), QLocale::SimplifiedHanScript);
}

// Only a text equal to a raw value is taken as the choice. "pt", "FR", a missing value and the
// integer 3 each start up as system.
void TestAppLanguage::startUp_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<AppLanguage>("expected");
    QTest::newRow("fr") << QVariant(QStringLiteral("fr")) << AppLanguage::fr;
    QTest::newRow("zh-Hant") << QVariant(QStringLiteral("zh-Hant")) << AppLanguage::zhHant;
    QTest::newRow("system") << QVariant(QStringLiteral("system")) << AppLanguage::system;
    QTest::newRow("unknown pt") << QVariant(QStringLiteral("pt")) << AppLanguage::system;
    QTest::newRow("wrong case") << QVariant(QStringLiteral("FR")) << AppLanguage::system;
    QTest::newRow("absent") << QVariant() << AppLanguage::system;
    QTest::newRow("not a text") << QVariant(qint64(3)) << AppLanguage::system;
}

// Building the store may read the settings but must not write them. A stored value that is not
// understood stays as it was: "pt" selects system, yet "pt" is still in the settings afterwards.
void TestAppLanguage::startUp() {
    QFETCH(QVariant, stored);
    QFETCH(AppLanguage, expected);
    auto defaults = UserDefaults::inMemory();
    // The type of the row's value decides how it is stored; the invalid QVariant of the "absent"
    // row matches neither line, so the key stays unset.
    if (stored.typeId() == QMetaType::QString) defaults->setText(kLanguageKey, stored.toString());
    if (stored.typeId() == QMetaType::LongLong) defaults->setInteger(kLanguageKey, stored.toLongLong());
    defaults->setTexts(kPlatformKey, {QStringLiteral("ja")});
    // Created after the settings are filled, so that it counts only what the store itself writes.
    QSignalSpy writes(defaults.get(), &UserDefaults::changed);

    AppLanguageStore store(*defaults);
    QCOMPARE(store.selected(), expected);
    QCOMPARE(writes.count(), 0);
    QCOMPARE(defaults->texts(kPlatformKey), QStringList{QStringLiteral("ja")});
    // text() gives nothing both for a missing key and for the stored integer.
    if (stored.typeId() == QMetaType::QString) QCOMPARE(defaults->text(kLanguageKey), stored.toString());
    else QVERIFY(!defaults->text(kLanguageKey));
}

// Follows one store through a choice, the same choice again and a return to system, checking the
// two keys and the number of announcements at each step.
void TestAppLanguage::choosingWritesBothKeysOnce() {
    auto defaults = UserDefaults::inMemory();
    AppLanguageStore store(*defaults);
    QSignalSpy writes(defaults.get(), &UserDefaults::changed);
    QSignalSpy announced(&store, &AppLanguageStore::selectedChanged);

    store.setSelected(AppLanguage::de);
    QCOMPARE(defaults->text(kLanguageKey), QStringLiteral("de"));
    QCOMPARE(defaults->texts(kPlatformKey), QStringList{QStringLiteral("de")});
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.front().front().value<AppLanguage>(), AppLanguage::de);

    // Choosing the current language again neither writes nor announces, so the write count starts
    // again at zero while the announcements stay at 1.
    writes.clear();
    store.setSelected(AppLanguage::de);
    QCOMPARE(writes.count(), 0);
    QCOMPARE(announced.count(), 1);

    store.setSelected(AppLanguage::system);
    QCOMPARE(defaults->text(kLanguageKey), QStringLiteral("system"));
    // Going back to system removes the platform key instead of writing to it, so no language of an
    // earlier choice stays behind.
    QVERIFY(!defaults->contains(kPlatformKey));
    QCOMPARE(announced.count(), 2);

    // A new store, as at the next start, finds the choice.
    store.setSelected(AppLanguage::ko);
    QCOMPARE(AppLanguageStore(*defaults).selected(), AppLanguage::ko);
}

// The list is in order of preference, and entries without a supported language are passed over: in
// pt-BR, es-MX, en-US the first is skipped and Spanish wins although English follows. When nothing
// matches, or the list is empty, the result is English.
void TestAppLanguage::systemChoiceFollowsInterfaceLanguages_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<AppLanguage>("expected");
    QTest::newRow("German") << QStringList{QStringLiteral("de-DE"), QStringLiteral("de")} << AppLanguage::de;
    QTest::newRow("POSIX spelling") << QStringList{QStringLiteral("fr_CA.UTF-8")} << AppLanguage::fr;
    QTest::newRow("first match wins") << QStringList{QStringLiteral("pt-BR"), QStringLiteral("es-MX"),
                                                     QStringLiteral("en-US")}
                                      << AppLanguage::es;
    QTest::newRow("English before German") << QStringList{QStringLiteral("en-GB"), QStringLiteral("de")}
                                           << AppLanguage::en;
    QTest::newRow("none of the eight") << QStringList{QStringLiteral("pt-BR"), QStringLiteral("it")}
                                       << AppLanguage::en;
    QTest::newRow("nothing listed") << QStringList{} << AppLanguage::en;
    QTest::newRow("C locale") << QStringList{QStringLiteral("C")} << AppLanguage::en;
    // Chinese is split by script. A bare zh, CN and SG give Simplified, TW and HK give
    // Traditional, and a script that is spelled out decides before the region does, so zh-Hans-HK
    // is Simplified.
    QTest::newRow("zh") << QStringList{QStringLiteral("zh")} << AppLanguage::zhHans;
    QTest::newRow("zh-CN") << QStringList{QStringLiteral("zh-CN")} << AppLanguage::zhHans;
    QTest::newRow("zh-Hans-CN") << QStringList{QStringLiteral("zh-Hans-CN")} << AppLanguage::zhHans;
    QTest::newRow("zh-SG") << QStringList{QStringLiteral("zh-SG")} << AppLanguage::zhHans;
    QTest::newRow("zh-Hant") << QStringList{QStringLiteral("zh-Hant")} << AppLanguage::zhHant;
    QTest::newRow("zh-TW") << QStringList{QStringLiteral("zh-TW")} << AppLanguage::zhHant;
    QTest::newRow("zh_HK") << QStringList{QStringLiteral("zh_HK")} << AppLanguage::zhHant;
    QTest::newRow("zh-Hant-TW") << QStringList{QStringLiteral("zh-Hant-TW")} << AppLanguage::zhHant;
    QTest::newRow("script named wins over region") << QStringList{QStringLiteral("zh-Hans-HK")}
                                                   << AppLanguage::zhHans;
    QTest::newRow("Japanese, Korean") << QStringList{QStringLiteral("ja-JP"), QStringLiteral("ko")}
                                      << AppLanguage::ja;
}

void TestAppLanguage::systemChoiceFollowsInterfaceLanguages() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(AppLanguage, expected);
    QCOMPARE(languageForUiLanguages(uiLanguages), expected);
}

// An empty disambiguation stands for a text with one meaning. "Easy" has two in Japanese, one as a
// piece count and one as a level, and each must give its own word.
void TestAppLanguage::tablesOfTheChosenLanguage_data() {
    QTest::addColumn<AppLanguage>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("disambiguation");
    QTest::addColumn<QString>("expected");
    QTest::newRow("en keeps the source") << AppLanguage::en << "Mountains" << "" << "Mountains";
    QTest::newRow("de") << AppLanguage::de << "Mountains" << "" << "Berge";
    QTest::newRow("fr") << AppLanguage::fr << "My Photos" << "" << "Mes photos";
    QTest::newRow("ja piece count") << AppLanguage::ja << "Easy" << "piece count" << "かんたん";
    QTest::newRow("ja level") << AppLanguage::ja << "Easy" << "level" << "やさしい";
    QTest::newRow("unknown text comes back") << AppLanguage::ko << "No such text" << "" << "No such text";
}

void TestAppLanguage::tablesOfTheChosenLanguage() {
    QFETCH(AppLanguage, language);
    QFETCH(QString, text);
    QFETCH(QString, disambiguation);
    QFETCH(QString, expected);
    auto defaults = UserDefaults::inMemory();
    AppLanguageStore store(*defaults);
    // Built while the choice is still system, so the row's language reaches it as a change and not
    // as the language it started with.
    LanguageManager manager(store);
    store.setSelected(language);
    QCOMPARE(manager.language(), language);
    // Kept in a variable because localized() gets a pointer into its bytes. No role is passed as
    // null, not as an empty text.
    const QByteArray role = disambiguation.toUtf8();
    QCOMPARE(localized(text, role.isEmpty() ? nullptr : role.constData()), expected);
    // The default QLocale has to change with the texts.
    QCOMPARE(QLocale().name(), QLocale(toRaw(language)).name());
}

// The rows cover the singular and plural rules: zero is singular in French but plural in German,
// Japanese has one form, and English shows its source text unchanged, even as "1 points".
void TestAppLanguage::countsTakeTheLanguagesPluralForms_data() {
    QTest::addColumn<AppLanguage>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qlonglong>("count");
    QTest::addColumn<QString>("expected");
    QTest::newRow("en keeps its one text") << AppLanguage::en << "%1 points" << 1LL << "1 points";
    QTest::newRow("fr zero is singular") << AppLanguage::fr << "%1 points" << 0LL << "0 point";
    QTest::newRow("fr one") << AppLanguage::fr << "%n-day streak" << 1LL << "1 jour d’affilée";
    QTest::newRow("fr two") << AppLanguage::fr << "%n-day streak" << 2LL << "2 jours d’affilée";
    QTest::newRow("de one") << AppLanguage::de << "%n-day streak" << 1LL << "1 Tag in Folge";
    QTest::newRow("de zero is plural") << AppLanguage::de << "%1 points" << 0LL << "0 Punkte";
    QTest::newRow("es one") << AppLanguage::es << "%n-day streak" << 1LL << "Racha de 1 día";
    QTest::newRow("ja has one form") << AppLanguage::ja << "%n-day streak" << 1LL << "1 日連続";
    // Qt picks the plural form by an int, which these counts exceed. The number shown must still
    // be whole: cut to 32 bits, 5000000000 would read 705032704.
    QTest::newRow("past an int's range") << AppLanguage::fr << "%1 points" << 5000000000LL << "5000000000 points";
    QTest::newRow("the count itself past an int's range") << AppLanguage::de << "%n-day streak" << 5000000000LL
                                                          << "5000000000 Tage in Folge";
}

void TestAppLanguage::countsTakeTheLanguagesPluralForms() {
    QFETCH(AppLanguage, language);
    QFETCH(QString, text);
    QFETCH(qlonglong, count);
    QFETCH(QString, expected);
    auto defaults = UserDefaults::inMemory();
    AppLanguageStore store(*defaults);
    LanguageManager manager(store);
    store.setSelected(language);
    // The count goes in twice, once to pick the plural form and once as the value that fills %1.
    QCOMPARE(localizedCount(text.toUtf8().constData(), nullptr, count, {count}), expected);
}

// Starts with Traditional Chinese already stored, then switches three times while the manager
// lives. It checks that new tables come in and that the old ones go.
void TestAppLanguage::traditionalChineseLoadsItsOwnTables() {
    auto defaults = UserDefaults::inMemory();
    defaults->setText(kLanguageKey, QStringLiteral("zh-Hant"));
    AppLanguageStore store(*defaults);
    LanguageManager manager(store);
    const QString files = fileNames(manager.loadedFiles());
    QVERIFY2(files.contains(QStringLiteral("morrowick_zh_Hant.qm")), qPrintable(files));
    // The game's table is named by script but Qt's own by region, so zh-Hant has to lead to zh_TW
    // here.
    QVERIFY2(files.contains(QStringLiteral("qtbase_zh_TW.qm")), qPrintable(files));
    QVERIFY2(!files.contains(QStringLiteral("Hans")) && !files.contains(QStringLiteral("zh_CN")), qPrintable(files));
    QCOMPARE(localized("Mountains"), QStringLiteral("山巒"));

    QSignalSpy changed(&manager, &LanguageManager::languageChanged);
    store.setSelected(AppLanguage::zhHans);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(localized("Mountains"), QStringLiteral("山峦"));
    // If the old tables stayed loaded, a text missing from the new ones could still show in the
    // earlier script.
    QVERIFY(!fileNames(manager.loadedFiles()).contains(QStringLiteral("Hant")));
    // Qt's own texts follow as well.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
    store.setSelected(AppLanguage::de);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    store.setSelected(AppLanguage::en);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    // English is the language of the source texts, so it needs no files and the list ends up
    // empty.
    QVERIFY(manager.loadedFiles().isEmpty());
}

QTEST_GUILESS_MAIN(TestAppLanguage)
#include "tst_app_language.moc"
