/*
 * Checks the translation tables that ship with the game and the tools that read, judge and refresh
 * them. Texts in use come from running lupdate over source code, tables are read from .ts files,
 * and tableProblems() compares the two. The first two tests work on the project's real tables; the
 * others feed small made-up sources, tables or strings to one rule at a time, so that a fault in
 * the checker is not mistaken for one in the tables. The last test runs the refresh tool as a
 * separate process with a wrapper in place of lupdate.
 */
#include "text_tables.h"

#include "texts/app_language.h"
#include "texts/language_manager.h"
#include "platform/resources.h"
#include "platform/user_defaults.h"

#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace morrowick::texts;

namespace {

// The build passes these three in as string literals: the source folder, the lupdate program and
// the refresh tool, which refreshFailsWhenLupdateDoes() starts.
const QString kProject = QStringLiteral(MORROWICK_SOURCE_DIR);
const QString kLupdate = QStringLiteral(MORROWICK_LUPDATE);
const QString kTexts = QStringLiteral(MORROWICK_TEXTS);

// One message of a table written by a test. Context and source together identify it, and an empty
// type means finished.
struct Entry {
    const char *context;
    const char *source;
    const char *translation;
    const char *type; // "", "unfinished" or "vanished"
};

// Writes a minimal .ts file with a context element for each entry, even where contexts repeat. A
// failed QVERIFY marks the test as failed but returns from this helper only, so the caller carries
// on.
void writeTable(const QString &path, const QList<Entry> &entries) {
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">\n");
    for (const Entry &entry : entries) {
        // The four texts are filled in by a single arg() call, which never looks for place markers
        // inside the text it has just put in. Chained calls would change a source that itself
        // contains "%1".
        xml += QStringLiteral("<context><name>%1</name><message><source>%2</source><translation%3>%4</translation>"
                              "</message></context>\n")
                   .arg(QString::fromUtf8(entry.context).toHtmlEscaped(), QString::fromUtf8(entry.source).toHtmlEscaped(),
                        *entry.type ? QStringLiteral(" type=\"%1\"").arg(QLatin1String(entry.type)) : QString(),
                        QString::fromUtf8(entry.translation).toHtmlEscaped());
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write((xml + QStringLiteral("</TS>\n")).toUtf8());
}

// The facet values of the built-in pictures reach the menus through localized().
QList<Message> facetTexts(const QString &path) {
    QList<Message> texts;
    QFile file(path);
    // No path or an unreadable file gives an empty list, so the caller also works before the table
    // has been built.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return texts;
    const QJsonObject table = QJsonDocument::fromJson(file.readAll()).object();
    // Many pictures share a value, and the set keeps each one once.
    QSet<QString> values;
    for (const QJsonValue &entry : table) {
        const QJsonObject facets = entry.toObject();
        // A facet that a picture lacks reads as an empty string, which is removed after the loop.
        for (const char *key : {"category", "style", "mood", "orientation"}) values.insert(facets.value(QLatin1String(key)).toString());
        for (const QJsonValue &colour : facets.value(QLatin1String("colors")).toArray()) values.insert(colour.toString());
    }
    values.remove(QString());
    for (const QString &value : std::as_const(values)) {
        // localized() looks texts up in the code context, so a facet value needs its translation
        // there. The path of the table is given as the place where the text is used.
        Message text{QString::fromLatin1(kCodeContext), value, {}, {}, false, false, {path}};
        texts << text;
    }
    return texts;
}

// A small source area, src/pictures, with a widget's own text and two texts built in code.
void writeCardSource(const QString &project) {
    // The folder below src gives the area, here pictures, and the tables for it are named after
    // that.
    QVERIFY(QDir(project).mkpath(QStringLiteral("src/pictures")));
    QFile source(project + QStringLiteral("/src/pictures/card.cpp"));
    QVERIFY(source.open(QIODevice::WriteOnly));
    // lupdate finds three messages here. "Play" belongs to the context morrowick::Card because
    // tr() uses the class, while the two localized texts belong to Morrowick. checkerFindsFaults()
    // counts on exactly these three.
    source.write(R"(namespace morrowick {
class Card : public QWidget {
    Q_OBJECT
    void setTexts() {
        m_play->setText(tr("Play"));
        m_note->setText(localized("Only English"));
        m_count->setText(localizedFormat("%lld pieces", {count}));
    }
};
}
)");
}

} // namespace

class TestTextTables : public QObject {
    Q_OBJECT

private slots:
    void everyTextInUseIsTranslated();
    void everyEntryReadsBackThroughTheGame_data();
    void everyEntryReadsBackThroughTheGame();
    void checkerFindsFaults_data();
    void checkerFindsFaults();
    void placeholders_data();
    void placeholders();
    void tableNames_data();
    void tableNames();
    void style_data();
    void style();
    void tableRules_data();
    void tableRules();
    void refreshFailsWhenLupdateDoes_data();
    void refreshFailsWhenLupdateDoes();
};

// Gathers the texts used in src and in the facet table, and lists everything wrong with their
// translations before failing, so that one run shows all the work to be done.
void TestTextTables::everyTextInUseIsTranslated() {
    const Extraction extraction = extractTexts(kLupdate, {kProject + QStringLiteral("/src")});
    QVERIFY2(extraction.error.isEmpty(), qPrintable(extraction.error));
    QStringList errors;
    const QList<Table> tables = readTables(kProject + QStringLiteral("/resources/translations"), &errors);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));

    QList<Message> used = extraction.messages;
    // The facet table as the game ships it, once the build has it.
    used << facetTexts(morrowick::Resources::path({}, QStringLiteral("bundled_facets"), QStringLiteral("json")));
    QStringList problems = tableProblems(used, tables);

    // Each area that has tables has all seven, so its texts have a home in every language.
    QHash<QString, QSet<QString>> languagesOfArea;
    // Groups the languages found by area. An area with only a German table would then be reported
    // for each of the other six languages.
    for (const Table &table : tables) languagesOfArea[table.area].insert(table.language);
    for (auto it = languagesOfArea.cbegin(); it != languagesOfArea.cend(); ++it) {
        for (const QString &language : tableLanguages()) {
            if (!it.value().contains(language)) problems << it.key() + u'_' + language + QStringLiteral(".ts is missing");
        }
    }
    // Printed one by one because the failure message below gives only their number.
    for (const QString &problem : std::as_const(problems)) qWarning("%s", qPrintable(problem));
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 problems in the text tables (listed above). Refresh "
                                                           "with scripts/build --target texts_<area>, then "
                                                           "translate in resources/translations.")
                                                .arg(problems.size())));
}

// Tables are named with an underscore and the settings use a hyphen, so each row carries both
// spellings.
void TestTextTables::everyEntryReadsBackThroughTheGame_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("raw");
    const QMap<QString, QString> raw{{QStringLiteral("zh_Hans"), QStringLiteral("zh-Hans")},
                                     {QStringLiteral("zh_Hant"), QStringLiteral("zh-Hant")}};
    // Only the two Chinese names differ. The rest fall back to themselves: zh_Hant gives zh-Hant,
    // and de stays de.
    for (const QString &language : tableLanguages())
        QTest::newRow(qPrintable(language)) << language << raw.value(language, language);
}

// Each entry of every table, looked up as the game looks it up once the language is chosen, gives
// that entry's own translation: a text with two meanings never shows the other meaning's word, and a
// text with one meaning in two areas is translated alike in both.
void TestTextTables::everyEntryReadsBackThroughTheGame() {
    QFETCH(QString, language);
    QFETCH(QString, raw);
    QStringList errors;
    const QList<Table> tables = readTables(kProject + QStringLiteral("/resources/translations"), &errors);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
    auto defaults = morrowick::UserDefaults::inMemory();
    morrowick::AppLanguageStore store(*defaults);
    morrowick::LanguageManager manager(store);
    // Dereferenced without a check, so each raw value in the rows must be one that
    // appLanguageFromRaw() knows.
    store.setSelected(*morrowick::appLanguageFromRaw(raw));
    // The areas have separate .ts files, but the game loads one file of its own for the language.
    // Entries with the same key in two areas therefore meet there, and only one translation of
    // them can show.
    QCOMPARE(manager.loadedFiles().filter(QStringLiteral("morrowick_")).size(), 1);
    QStringList wrong;
    QHash<QString, QString> first; // key -> the translation of its first table
    for (const Table &table : tables) {
        if (table.language != language) continue;
        for (const Message &message : table.messages) {
            // An unfinished entry has no settled translation to compare with what is shown.
            if (!message.finished) continue;
            const QByteArray context = message.context.toUtf8();
            const QByteArray source = message.source.toUtf8();
            const QByteArray comment = message.comment.toUtf8();
            // A text without a comment is looked up with a null meaning, as localized() callers do
            // when they pass no role.
            const char *meaning = message.comment.isEmpty() ? nullptr : comment.constData();
            // insert() below replaces the stored value, so an entry is compared with the latest
            // one before it under the same key.
            if (const auto seen = first.constFind(message.key()); seen != first.cend() && *seen != message.translation)
                wrong << message.describe() + QStringLiteral(": translated two ways in two tables");
            first.insert(message.key(), message.translation);
            if (message.numerus) {
                // The forms are one string joined by newlines. With "%n Tag" and "%n Tage" and n =
                // 2 the candidates are "2 Tag" and "2 Tage", and the text shown must be one of
                // them. Which form fits which count is not checked here.
                for (const int n : {1, 2, 5}) {
                    // Qt writes the count for "%n".
                    const QStringList forms = QString(message.translation).replace(QStringLiteral("%n"), QString::number(n)).split(u'\n');
                    const QString shown = QCoreApplication::translate(context.constData(), source.constData(), meaning, n);
                    if (!forms.contains(shown)) wrong << message.describe() + QStringLiteral(" (%1) reads \"%2\"").arg(n).arg(shown);
                }
            } else {
                const QString shown = QCoreApplication::translate(context.constData(), source.constData(), meaning);
                if (shown != message.translation)
                    wrong << message.describe() + QStringLiteral(" reads \"%1\", its table says \"%2\"").arg(shown, message.translation);
            }
        }
    }
    // Without this, a language whose tables hold no finished entry would pass with nothing
    // compared.
    QVERIFY(!first.isEmpty());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
}

// Each row changes the complete German table in one way and gives the start of the single problem
// expected. Problems about a missing text begin with the language, those about a faulty
// translation with the file name.
void TestTextTables::checkerFindsFaults_data() {
    QTest::addColumn<QList<Entry>>("changes"); // replace or add entries in the German table
    QTest::addColumn<QString>("problem");      // empty: none expected

    QTest::newRow("all translated") << QList<Entry>{} << QString();
    QTest::newRow("a text built in code lacks its translation")
        << QList<Entry>{{"Morrowick", "Only English", "", "unfinished"}}
        << "de: no translation of \"Only English\" in Morrowick";
    // The translation is there, but its type says it is not done, so it is treated like an empty
    // one.
    QTest::newRow("unfinished counts as missing")
        << QList<Entry>{{"Morrowick", "Only English", "Nur Englisch", "unfinished"}}
        << "de: no translation of \"Only English\" in Morrowick";
    QTest::newRow("a vanished translation counts as missing")
        << QList<Entry>{{"Morrowick", "Only English", "Nur Englisch", "vanished"}}
        << "de: no translation of \"Only English\" in Morrowick";
    // localized() looks only in the Morrowick context, so the same translation filed under the
    // calling class does not help. The second entry is new to the table and is added, not
    // replaced.
    QTest::newRow("translated in the caller's class, where it is never looked up")
        << QList<Entry>{{"Morrowick", "Only English", "", "unfinished"},
                        {"morrowick::Card", "Only English", "Nur Englisch", ""}}
        << "de: no translation of \"Only English\" in Morrowick";
    // The type is empty, which means finished, but a translation without text is still reported as
    // missing.
    QTest::newRow("a widget's own text lacks its translation")
        << QList<Entry>{{"morrowick::Card", "Play", "", ""}} << "de: no translation of \"Play\" in morrowick::Card";
    QTest::newRow("a placeholder lost")
        << QList<Entry>{{"Morrowick", "%lld pieces", "Teile", ""}}
        << "pictures_de.ts: the placeholders of \"Teile\" differ from \"%lld pieces\" in Morrowick";
    QTest::newRow("a placeholder changed")
        << QList<Entry>{{"Morrowick", "%lld pieces", "%@ Teile", ""}}
        << "pictures_de.ts: the placeholders of \"%@ Teile\" differ";
    // An entry that no code uses any more is left alone, so removing a text from the code does not
    // break the tables at once.
    QTest::newRow("an extra text in a table is harmless")
        << QList<Entry>{{"Morrowick", "Gone from the code", "Weg", ""}} << QString();
}

// Runs the real lupdate over the small card source, writes one table for each language, and
// compares the checker's findings with the row.
void TestTextTables::checkerFindsFaults() {
    QFETCH(QList<Entry>, changes);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    writeCardSource(dir.path());
    const Extraction extraction = extractTexts(kLupdate, {dir.filePath(QStringLiteral("src"))});
    QVERIFY2(extraction.error.isEmpty(), qPrintable(extraction.error));
    // If lupdate missed one of the calls, the checker would have less to complain about and rows
    // could pass for the wrong reason.
    QCOMPARE(extraction.messages.size(), 3);

    const QList<Entry> complete{{"morrowick::Card", "Play", "Spielen", ""},
                                {"Morrowick", "Only English", "Nur Englisch", ""},
                                {"Morrowick", "%lld pieces", "%lld Teile", ""}};
    // The other languages get the complete table unchanged. Leaving them out would add their
    // missing texts to the problems and break the count of one below.
    for (const QString &language : tableLanguages()) {
        QList<Entry> entries = complete;
        if (language == u"de") {
            for (const Entry &change : changes) {
                // Source alone would not do, since the same text may stand in two contexts and
                // these are separate entries.
                const auto same = [&](const Entry &e) {
                    return qstrcmp(e.context, change.context) == 0 && qstrcmp(e.source, change.source) == 0;
                };
                const auto found = std::find_if(entries.begin(), entries.end(), same);
                if (found != entries.end()) *found = change;
                else entries << change;
            }
        }
        writeTable(dir.filePath(QStringLiteral("pictures_%1.ts").arg(language)), entries);
    }
    QStringList errors;
    const QStringList problems = tableProblems(extraction.messages, readTables(dir.path(), &errors));
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
    if (problem.isEmpty()) {
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    } else {
        // Exactly one, so a change must not set off a second complaint as well. Only the start is
        // compared, which lets the message go on with details.
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems.front().startsWith(problem), qPrintable(problems.front()));
    }
}

// Placeholders without a number are filled in order, so their kinds and sequence must match: "%@:
// %lld" turned into "%lld: %@" would put a number where a text belongs. Numbered ones are filled
// by number and may move, but none may be lost.
void TestTextTables::placeholders_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<bool>("same");
    QTest::newRow("kept") << "%lld pieces" << "%lld pièces" << true;
    QTest::newRow("two texts") << "%@ of %@" << "%@ de %@" << true;
    // "%%" prints a percent sign and takes no value, so the space put before it in French changes
    // nothing.
    QTest::newRow("percent sign is no placeholder") << "%d%% done" << "%d %% fait" << true;
    QTest::newRow("lost") << "%lld pieces" << "pièces" << false;
    QTest::newRow("added") << "Realm" << "Reich %@" << false;
    QTest::newRow("other kind") << "%d stars" << "%lld Sterne" << false;
    QTest::newRow("filled in order, so never reordered") << "%@: %lld" << "%lld: %@" << false;
    QTest::newRow("filled by their number, so reordered") << "%1 of %2" << "%2 の %1" << true;
    QTest::newRow("a numbered one lost") << "%1 tabs, %n pieces" << "%n Teile" << false;
    QTest::newRow("Qt's numbered ones may move") << "%1 of %2" << "%2 中的 %1" << true;
    QTest::newRow("Qt's numbered one lost") << "%1 of %2" << "%1" << false;
}

void TestTextTables::placeholders() {
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(bool, same);
    QCOMPARE(samePlaceholders(source, translation), same);
}

// Rows with an empty area are names that must be refused, such as a language without tables,
// English, or a compiled .qm file.
void TestTextTables::tableNames_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("language");
    QTest::newRow("de") << "pictures_de.ts" << "pictures" << "de";
    // The language itself contains an underscore. Cutting at the last one would give the area
    // progress_zh and the language Hant.
    QTest::newRow("zh_Hant") << "progress_zh_Hant.ts" << "progress" << "zh_Hant";
    QTest::newRow("not one of the seven") << "pictures_pt.ts" << "" << "";
    QTest::newRow("English is the source") << "pictures_en.ts" << "" << "";
    QTest::newRow("no area") << "_de.ts" << "" << "";
    QTest::newRow("no language") << "pictures.ts" << "" << "";
    QTest::newRow("area with underscore") << "x_zh_Hans.ts" << "x" << "zh_Hans";
    QTest::newRow("not a table") << "pictures_de.qm" << "" << "";
}

void TestTextTables::tableNames() {
    QFETCH(QString, fileName);
    QFETCH(QString, area);
    QFETCH(QString, language);
    const auto parsed = parseTableName(fileName);
    // An empty expected area stands for no result at all.
    QCOMPARE(parsed.has_value(), !area.isEmpty());
    if (parsed) {
        QCOMPARE(parsed->area, area);
        QCOMPARE(parsed->language, language);
    }
}

// The rules depend on the language: full-width punctuation and spacing for Japanese and Chinese,
// no-break spaces for French and German, the polite ending for Korean. Spanish has none of these.
// Rows that expect no fault mark the exceptions that the rules must leave alone.
void TestTextTables::style_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("fault"); // the start of a fault expected among those found, or empty for none

    QTest::newRow("ja ASCII exclamation") << "ja" << "ランクアップ!" << "ASCII \"!\"";
    QTest::newRow("ja full-width exclamation") << "ja" << "ランクアップ！" << "";
    QTest::newRow("zh ASCII comma and colon") << "zh_Hans" << "%lld / %lld,下一级:%@" << "ASCII \",\"";
    QTest::newRow("zh ASCII brackets") << "zh_Hant" << "圖片 (%@)" << "ASCII \"(\"";
    // The brackets of a mnemonic such as (&G) stay ASCII, unlike those around a value in the row
    // above.
    QTest::newRow("menu mnemonic keeps its brackets") << "ja" << "ゲーム(&G)" << "";
    // A comma between digits groups them and is not punctuation.
    QTest::newRow("digit group comma") << "zh_Hans" << "每边最多 20,000 像素" << "";
    // A number placeholder counts as a digit, since a digit is what will stand there, so it needs
    // a space before the kanji. %@ is exempt, because the text that fills it may itself be kana or
    // kanji.
    QTest::newRow("number against kanji") << "ja" << "%lld日連続" << "no space";
    QTest::newRow("digit against Han") << "zh_Hant" << "完成 10幅拼圖" << "no space";
    QTest::newRow("Latin word against kana") << "ja" << "Morrowickで" << "no space";
    QTest::newRow("spaced number") << "zh_Hans" << "一幅 %lld 片" << "";
    QTest::newRow("text filled in may touch") << "ja" << "%@になれます" << "";
    QTest::newRow("kana middle dot is punctuation") << "ja" << "0・1・2 個" << "";
    // The no-break spaces in the rows below are written as escapes because they look like ordinary
    // ones on screen. An ordinary space would allow the mark to wrap onto a line of its own.
    QTest::newRow("fr ordinary space before question mark") << "fr" << "Combien de pièces ?" << "no no-break space before \"?\"";
    QTest::newRow("fr colon glued") << "fr" << "Crédit: %@" << "no no-break space before \":\"";
    QTest::newRow("fr no-break space before colon") << "fr" << "Crédit\u00A0: %@" << "";
    QTest::newRow("fr narrow no-break space") << "fr" << "Bon retour\u202F!" << "";
    // Only the opening side is wrong here; the closing one already has its no-break space.
    QTest::newRow("fr ordinary space inside guillemets") << "fr" << "« Rotation\u00A0»" << "no no-break space after";
    QTest::newRow("fr guillemets") << "fr" << "«\u00A0Rotation\u00A0»" << "";
    QTest::newRow("de ordinary space before ellipsis") << "de" << "Einstellungen …" << "an ordinary space";
    QTest::newRow("de no-break space before ellipsis") << "de" << "Einstellungen\u00A0…" << "";
    QTest::newRow("ko formal ending") << "ko" << "이 그림을 열 수 없습니다." << "a formal";
    // The first sentence is polite and the second formal, so each sentence has to be looked at,
    // not just the first.
    QTest::newRow("ko formal question") << "ko" << "계속할까요? 정말입니까?" << "a formal";
    QTest::newRow("ko polite ending") << "ko" << "다시 시도해 주세요." << "";
    QTest::newRow("es has no such rules") << "es" << "¿Cuántas piezas? (%@)" << "";
}

void TestTextTables::style() {
    QFETCH(QString, language);
    QFETCH(QString, translation);
    QFETCH(QString, fault);
    const QStringList problems = styleProblems(language, translation);
    if (fault.isEmpty()) {
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    } else {
        // One translation may break several rules: the Chinese row with an ASCII comma also has an
        // ASCII colon. The expected fault therefore only has to be among those found.
        const bool found = std::any_of(problems.begin(), problems.end(), [&](const QString &p) { return p.startsWith(fault); });
        QVERIFY2(found, qPrintable(problems.join(u'\n')));
    }
}

// Covers rules that need whole tables: agreement between areas, and texts with plural forms.
void TestTextTables::tableRules_data() {
    QTest::addColumn<QString>("appTranslation"); // of "Close" in app_de.ts
    QTest::addColumn<QString>("playTranslation"); // of "Close" in play_de.ts
    QTest::addColumn<bool>("pointsCounted");      // "%lld points" has plural forms in the table
    QTest::addColumn<QString>("pointsForms");     // its translation, forms joined by a newline
    QTest::addColumn<QString>("problem");         // the start of the one German problem, or empty

    QTest::newRow("all well") << "Schließen" << "Schließen" << true << "%lld Punkt\n%lld Punkte" << "";
    QTest::newRow("one text translated two ways")
        << "Schließen" << "Zumachen" << true << "%lld Punkt\n%lld Punkte"
        << "de: \"Close\" in Morrowick is translated two ways, \"Schließen\" in app_de.ts and \"Zumachen\" in play_de.ts";
    // The code uses this text with a count. An entry of the same source without plural forms does
    // not satisfy that, so it is reported as missing, not as wrong.
    QTest::newRow("a count text translated as a plain one")
        << "Schließen" << "Schließen" << false << "%lld Punkte" << "de: no translation of \"%lld points\"";
    // Each form is checked by itself. "Ein Punkt" reads well for one, but it drops %lld and is
    // refused although the second form keeps it.
    QTest::newRow("a plural form loses its placeholder")
        << "Schließen" << "Schließen" << true << "Ein Punkt\n%lld Punkte" << "app_de.ts: the placeholders of \"Ein Punkt\"";
    QTest::newRow("a plural form breaks the style")
        << "Schließen" << "Schließen" << true << "%lld Punkt …\n%lld Punkte" << "app_de.ts: \"%lld Punkt …\" has an ordinary space";
}

// Builds the tables in memory, so neither lupdate nor files are involved and the rules are tested
// alone.
void TestTextTables::tableRules() {
    QFETCH(QString, appTranslation);
    QFETCH(QString, playTranslation);
    QFETCH(bool, pointsCounted);
    QFETCH(QString, pointsForms);
    QFETCH(QString, problem);
    const QString context = QString::fromLatin1(kCodeContext);
    // Makes a finished message in the code context. For the used texts the translation stays
    // empty, as there the source and the plural flag are what is asked for.
    const auto message = [&](const QString &source, const QString &translation, bool numerus) {
        Message m;
        m.context = context;
        m.source = source;
        m.translation = translation;
        m.finished = true;
        m.numerus = numerus;
        return m;
    };
    const QList<Message> used{message(QStringLiteral("Close"), {}, false), message(QStringLiteral("%lld points"), {}, true)};
    const QList<Table> tables{
        {QStringLiteral("app_de.ts"), QStringLiteral("app"), QStringLiteral("de"),
         {message(QStringLiteral("Close"), appTranslation, false), message(QStringLiteral("%lld points"), pointsForms, pointsCounted)}},
        {QStringLiteral("play_de.ts"), QStringLiteral("play"), QStringLiteral("de"),
         {message(QStringLiteral("Close"), playTranslation, false)}}};
    // Only German has tables here; the other languages' missing texts are not the point.
    QStringList problems;
    for (const QString &p : tableProblems(used, tables)) {
        // Missing texts and double translations start with the language, while faults inside a
        // table name its file, so both spellings are needed to catch the German ones.
        if (p.startsWith(QStringLiteral("de:")) || p.contains(QStringLiteral("_de.ts"))) problems << p;
    }
    if (problem.isEmpty()) {
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    } else {
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems.front().startsWith(problem), qPrintable(problems.front()));
    }
}

// Each value is a shell command put into the wrapper script. ":" does nothing, so the script goes
// on to the real lupdate; "exit 3" and the signal sent to the script's own process end it before
// that.
void TestTextTables::refreshFailsWhenLupdateDoes_data() {
    QTest::addColumn<QString>("onRefresh"); // what the stand-in lupdate does when asked to write the tables
    QTest::addColumn<bool>("succeeds");
    QTest::newRow("finishes") << ":" << true;
    QTest::newRow("fails") << "exit 3" << false;
    QTest::newRow("crashes") << "kill -SEGV $$" << false;
}

// The refresh tool runs lupdate three times; the last one writes the tables and must not be taken as
// done when it was not.
void TestTextTables::refreshFailsWhenLupdateDoes() {
    QFETCH(QString, onRefresh);
    QFETCH(bool, succeeds);
    QTemporaryDir dir;
    writeCardSource(dir.path());
    const QString tables = dir.filePath(QStringLiteral("tables"));
    QVERIFY(QDir().mkpath(tables));
    QFile lupdate(dir.filePath(QStringLiteral("lupdate")));
    QVERIFY(lupdate.open(QIODevice::WriteOnly));
    // Only the call with -source-language runs the row's command; other calls go straight to the
    // real lupdate with their arguments unchanged. The spaces around $* let the option match as a
    // whole word, even in first or last place.
    lupdate.write(QStringLiteral("#!/bin/sh\ncase \" $* \" in *\" -source-language \"*) %1 ;; esac\nexec \"%2\" \"$@\"\n")
                      .arg(onRefresh, kLupdate)
                      .toUtf8());
    // Closed before it is run, so that its text is on disk; Linux can also refuse to execute a
    // file that is still open for writing.
    lupdate.close();
    // QFile creates the file without the right to execute, which the tool needs to start it.
    QVERIFY(lupdate.setPermissions(lupdate.permissions() | QFileDevice::ExeOwner));

    QProcess tool;
    tool.start(kTexts, {lupdate.fileName(), dir.path(), tables, QStringLiteral("pictures")});
    QVERIFY(tool.waitForFinished(120000));
    // The exit code means something only after a normal exit, so a crash of the tool itself also
    // counts as a failure.
    const bool ok = tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    QVERIFY2(ok == succeeds, qPrintable(QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError())));
    // A successful run has to leave one table for each language, even though the folder started
    // out empty.
    if (succeeds) QCOMPARE(QDir(tables).entryList({QStringLiteral("pictures_*.ts")}, QDir::Files).size(), tableLanguages().size());
}

// Runs with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestTextTables)
#include "tst_text_tables.moc"
