/*
 * Runs lupdate over source folders, reads the .ts files it writes, and checks translations for
 * gaps, broken placeholders and typographic faults. Texts are found by extractTexts, which
 * compares two lupdate runs to tell ordinary tr() texts from those passed to the localized
 * functions; markerSource turns the latter into macros that a plain lupdate run can list. Tables
 * come in through readTable as lists of messages, and tableProblems compares these with the texts
 * in use. Failures travel as strings, where empty means success. Nothing here writes a table
 * itself: lupdate does that, through the arguments given to runLupdate.
 */
#include "text_tables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace morrowick::texts {

namespace {

// Takes in the text of nested elements too, since the default behaviour of readElementText is to
// raise an error on a child element. It leaves the reader on the end tag, which the
// readNextStartElement loops rely on.
QString textOf(QXmlStreamReader &xml) { return xml.readElementText(QXmlStreamReader::IncludeChildElements); }

// One <message>; the reader stands on its start element.
Message readMessage(QXmlStreamReader &xml, const QString &context, bool *vanished) {
    Message message;
    message.context = context;
    *vanished = false;
    // Attributes belong to the element the reader stands on, so numerus has to be fetched before
    // the loop moves on to the children.
    const bool numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
    message.numerus = numerus;
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (name == u"source") {
            message.source = textOf(xml);
        } else if (name == u"comment") {
            message.comment = textOf(xml);
        } else if (name == u"location") {
            const auto attributes = xml.attributes();
            // The file and line joined as one string, such as "/src/a.cpp:20", serve extractTexts
            // as the identity of a call. Both of its runs must therefore ask lupdate for the same
            // kind of location.
            message.locations << attributes.value(QLatin1String("filename")).toString() + u':' +
                                     attributes.value(QLatin1String("line")).toString();
            xml.skipCurrentElement();
        } else if (name == u"translation") {
            // Read before the text, because reading the text moves the reader to the end tag,
            // where the attributes are gone.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            *vanished = type == u"vanished" || type == u"obsolete";
            bool empty = false;
            if (numerus) {
                QStringList forms;
                while (xml.readNextStartElement()) forms << textOf(xml);
                // A count text is only as good as its weakest form: "%n files" with the forms "%n
                // Dateien" and "" counts as empty. A null QString equals an empty one in Qt, so
                // this finds blank forms.
                empty = forms.isEmpty() || forms.contains(QString());
                // Plural forms are stored in one string, one per line; formsOf splits them again
                // at the same character, so the two must change together.
                message.translation = forms.join(u'\n');
            } else {
                message.translation = textOf(xml);
                empty = message.translation.isEmpty();
            }
            // A missing type attribute means finished. An entry without text stays unfinished
            // whatever its type says, so a blank translation is reported as missing.
            message.finished = type != u"unfinished" && !empty;
        } else {
            // Unknown children must be skipped to their end tag; otherwise the loop would step
            // into them and take their children for parts of the message.
            xml.skipCurrentElement();
        }
    }
    return message;
}

// Writes a text as a C++ string literal, quotes included, for the source that markerSource builds.
QString cppLiteral(const QString &text) {
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case '"': out += QStringLiteral("\\\""); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        default:
            // Octal escapes are padded to three digits because C++ reads at most three: U+0001
            // followed by "2" becomes \0012, which is read back as \001 and then "2". A shorter
            // escape would swallow the digit.
            if (c.unicode() < 0x20) out += QStringLiteral("\\%1").arg(c.unicode(), 3, 8, QLatin1Char('0'));
            else out += c;
        }
    }
    return out + u'"';
}

// Matches printf-like tokens (%@, %lld, %ld, %d), Qt's arguments (%1, %L1, %n) and the escaped
// percent sign. Matching "%%" as a token of its own keeps "%%d" from being read as "%d".
const QRegularExpression &placeholderPattern() {
    static const QRegularExpression pattern(QStringLiteral("%(?:@|lld|ld|d|L?[0-9]{1,2}|n|%)"));
    return pattern;
}

} // namespace

// This list decides which file names parseTableName accepts, which tables a refresh writes and
// which translations tableProblems demands. Its order is also the order of the languages in the
// reports.
const QStringList &tableLanguages() {
    static const QStringList languages{QStringLiteral("zh_Hans"), QStringLiteral("zh_Hant"), QStringLiteral("ja"),
                                       QStringLiteral("fr"),      QStringLiteral("es"),      QStringLiteral("ko"),
                                       QStringLiteral("de")};
    return languages;
}

// Blocks until lupdate ends and returns an empty string on success, otherwise the reason for the
// failure. It allows 30 seconds for the start and five minutes for the run.
QString runLupdate(const QString &lupdate, const QStringList &arguments) {
    QProcess process;
    process.start(lupdate, arguments);
    if (!process.waitForStarted(30000)) {
        return QStringLiteral("could not start %1: %2").arg(lupdate, process.errorString());
    }
    const bool finished = process.waitForFinished(300000);
    // Outside a Q_OBJECT class lupdate complains about every localized(); that is expected.
    QStringList complaints;
    const QString stderrText = QString::fromUtf8(process.readAllStandardError());
    for (const QString &line : stderrText.split(u'\n', Qt::SkipEmptyParts)) {
        if (!line.contains(QStringLiteral("lacks Q_OBJECT macro"))) complaints << line;
    }
    if (!finished) return QStringLiteral("lupdate did not finish: ") + process.errorString();
    // The exit status is checked before the exit code, because the code means nothing after a
    // crash.
    if (process.exitStatus() != QProcess::NormalExit) return QStringLiteral("lupdate crashed");
    if (process.exitCode() != 0) return QStringLiteral("lupdate failed: ") + complaints.join(u'\n');
    // Complaints alongside exit code 0 are only logged; the caller still sees success.
    if (!complaints.isEmpty()) qWarning("%s", qPrintable(complaints.join(u'\n')));
    return {};
}

// Gives a form such as "Open" (menu) in Toolbar, with the bracketed comment left out when there is
// none.
QString Message::describe() const {
    QString text = u'"' + source + u'"';
    if (!comment.isEmpty()) text += QStringLiteral(" (") + comment + u')';
    return text + QStringLiteral(" in ") + context;
}

// Splits a bare file name into area and language: "hud_zh_Hans.ts" gives "hud" and "zh_Hans". A
// name with no area, such as "_fr.ts", and an area that itself holds an underscore, such as
// "main_menu_fr.ts", are both refused.
std::optional<TableName> parseTableName(const QString &fileName) {
    if (!fileName.endsWith(QStringLiteral(".ts"))) return std::nullopt;
    const QString stem = fileName.chopped(3);
    for (const QString &language : tableLanguages()) {
        const QString suffix = u'_' + language;
        if (stem.endsWith(suffix) && stem.size() > suffix.size()) {
            const QString area = stem.chopped(suffix.size());
            // "x_zh_Hans" must not read as area "x_zh" in a language "Hans".
            if (!area.contains(u'_')) return TableName{area, language};
        }
    }
    return std::nullopt;
}

// Reads one table without its vanished messages. On failure it returns nothing and fills *error;
// on success *error is left untouched.
std::optional<Table> readTable(const QString &path, QString *error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return std::nullopt;
    }
    Table table;
    table.path = path;
    // A name that does not parse is no error here: area and language just stay unset. The
    // temporary files of extractTexts depend on this, while readTables checks names itself
    // beforehand.
    if (const auto name = parseTableName(QFileInfo(path).fileName())) {
        table.area = name->area;
        table.language = name->language;
    }
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != u"TS") {
        *error = path + QStringLiteral(": not a Qt Linguist file");
        return std::nullopt;
    }
    while (xml.readNextStartElement()) {
        if (xml.name() != u"context") {
            xml.skipCurrentElement();
            continue;
        }
        QString context;
        while (xml.readNextStartElement()) {
            if (xml.name() == u"name") {
                // A message is given the context name read so far, so the name element has to come
                // before the messages.
                context = textOf(xml);
            } else if (xml.name() == u"message") {
                bool vanished = false;
                Message message = readMessage(xml, context, &vanished);
                if (!vanished) table.messages << message;
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    // On malformed XML the loops above simply end, as they do at the end of the file. Without this
    // check a truncated table would pass for a short one.
    if (xml.hasError()) {
        *error = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
        return std::nullopt;
    }
    return table;
}

// Goes on after a bad file, so the result can hold tables while *errors holds complaints. Sorting
// by name keeps the order of later reports stable.
QList<Table> readTables(const QString &folder, QStringList *errors) {
    QList<Table> tables;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name)) {
        if (!parseTableName(name)) {
            *errors << name + QStringLiteral(": not named <area>_<language>.ts with one of ") +
                           tableLanguages().join(QStringLiteral(", "));
            continue;
        }
        QString error;
        if (auto table = readTable(dir.filePath(name), &error)) tables << *table;
        else *errors << error;
    }
    return tables;
}

// Finds all texts of the sources. In the result, messages holds every text once the built ones are
// merged in, and builtInCode holds just those passed to the localized functions, which a plain
// lupdate run would miss.
Extraction extractTexts(const QString &lupdate, const QStringList &sources) {
    Extraction extraction;
    // The folder is deleted when this object goes out of scope, so both tables have to be read
    // before the function returns.
    QTemporaryDir work;
    if (!work.isValid()) {
        extraction.error = QStringLiteral("no temporary folder");
        return extraction;
    }
    const QString withCalls = work.filePath(QStringLiteral("with_calls.ts"));
    const QString plain = work.filePath(QStringLiteral("plain.ts"));
    const QStringList common{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("absolute")};
    // The first run treats the three localized functions as further names for tr(); the second,
    // with the same sources, does not. What only the first run finds was therefore a call to one
    // of the three.
    extraction.error = runLupdate(lupdate, common + QStringList{QStringLiteral("-tr-function-alias"),
                                                                QStringLiteral("tr+=localized,tr+=localizedFormat,tr+=localizedCount")} +
                                               sources + QStringList{QStringLiteral("-ts"), withCalls});
    if (extraction.error.isEmpty()) {
        extraction.error = runLupdate(lupdate, common + sources + QStringList{QStringLiteral("-ts"), plain});
    }
    if (!extraction.error.isEmpty()) return extraction;
    QString error;
    const auto all = readTable(withCalls, &error);
    // The second table is read only if the first succeeded, so error still holds the first
    // failure.
    const auto native = all ? readTable(plain, &error) : std::nullopt;
    if (!all || !native) {
        extraction.error = error;
        return extraction;
    }

    // Locations are compared rather than texts alone, because one text can be used both ways. If
    // "Open" stands in tr() at a.cpp:10 and in localized() at a.cpp:20, the first run lists both
    // places and the second only a.cpp:10, which leaves a.cpp:20 as a built call.
    QHash<QString, QSet<QString>> nativeLocations;
    for (const Message &message : native->messages) {
        extraction.messages << message;
        for (const QString &location : message.locations) nativeLocations[message.key()].insert(location);
    }
    QHash<QString, qsizetype> codeIndex;
    for (Message message : all->messages) {
        // Looked up under the context lupdate assigned, before that is replaced below. A text the
        // plain run did not list gives an empty set, so all its locations count as calls.
        const QSet<QString> known = nativeLocations.value(message.key());
        QStringList calls;
        for (const QString &location : std::as_const(message.locations)) {
            if (!known.contains(location)) calls << location;
        }
        if (calls.isEmpty()) continue;
        // lupdate files a call under the context it finds around it; here they all move to
        // kCodeContext. Entries that then share a key are merged, with their locations gathered in
        // the first one.
        message.context = QString::fromLatin1(kCodeContext);
        message.locations = calls;
        if (const auto found = codeIndex.constFind(message.key()); found != codeIndex.cend()) {
            extraction.builtInCode[*found].locations << calls;
            continue;
        }
        // The size before the append is the index the message is about to get, so this line must
        // come before the next.
        codeIndex.insert(message.key(), extraction.builtInCode.size());
        extraction.builtInCode << message;
    }
    // A text both listed natively in kCodeContext and built in code is one text.
    QSet<QString> seen;
    for (const Message &message : std::as_const(extraction.messages)) seen.insert(message.key());
    for (const Message &message : std::as_const(extraction.builtInCode)) {
        if (!seen.contains(message.key())) extraction.messages << message;
    }
    return extraction;
}

// Builds C++ source with one macro line per text, for example QT_TRANSLATE_N_NOOP for a count text
// without a comment. Refreshing passes it to lupdate beside the real sources; without it the built
// texts would be absent from that run and be marked as vanished.
QString markerSource(const QList<Message> &messages) {
    QString out = QStringLiteral("// Texts built in code, as lupdate sees them.\n");
    const QString context = cppLiteral(QString::fromLatin1(kCodeContext));
    for (const Message &message : messages) {
        const QString counted = message.numerus ? QStringLiteral("_N") : QString();
        if (message.comment.isEmpty()) {
            // The arguments go into a single arg() call, which fills all places in one pass.
            // Chained calls would also replace a "%1" that belongs to the text itself.
            out += QStringLiteral("QT_TRANSLATE%1_NOOP(%2, %3)\n").arg(counted, context, cppLiteral(message.source));
        } else {
            out += QStringLiteral("QT_TRANSLATE%1_NOOP3(%2, %3, %4)\n")
                       .arg(counted, context, cppLiteral(message.source), cppLiteral(message.comment));
        }
    }
    return out;
}

// Tokens filled by position must keep their order, while Qt's may move: "%1 of %2" agrees with
// "%2: %1", but "%@ %lld" does not agree with "%lld %@". Repeats count as well, since whole lists
// are compared.
bool samePlaceholders(const QString &source, const QString &translation) {
    const auto split = [](const QString &text, QStringList *ordered, QStringList *numbered) {
        auto matches = placeholderPattern().globalMatch(text);
        while (matches.hasNext()) {
            const QString token = matches.next().captured();
            // An escaped percent sign takes no argument, so a translation may add or drop it.
            if (token == u"%%") continue;
            const bool qtStyle = token == u"%n" || token[1].isDigit() || token[1] == u'L';
            (qtStyle ? numbered : ordered)->append(token);
        }
        numbered->sort();
    };
    QStringList sourceOrdered, sourceNumbered, translationOrdered, translationNumbered;
    split(source, &sourceOrdered, &sourceNumbered);
    split(translation, &translationOrdered, &translationNumbered);
    return sourceOrdered == translationOrdered && sourceNumbered == translationNumbered;
}

namespace {

bool isCjk(QChar c) {
    const char16_t u = c.unicode();
    // Kana and Han; the kana middle dot (U+30FB) is punctuation.
    return (u >= 0x3040 && u <= 0x30FF && u != 0x30FB) || (u >= 0x3400 && u <= 0x4DBF) || (u >= 0x4E00 && u <= 0x9FFF) ||
           (u >= 0xF900 && u <= 0xFAFF);
}

// Limited to ASCII, so full-width letters and digits ask for no space beside Han or kana.
bool isLatinOrDigit(QChar c) { return c.unicode() < 0x80 && c.isLetterOrNumber(); }

bool isNoBreakSpace(QChar c) { return c == u'\u00A0' || c == u'\u202F'; }

QString quoted(const QString &text) { return u'"' + text + u'"'; }

// The forms of a translation: one, or one per plural form for a count text.
QStringList formsOf(const Message &message) {
    return message.numerus ? message.translation.split(u'\n') : QStringList{message.translation};
}

} // namespace

// Checks one form of a translation against the typographic rules of its language and returns each
// distinct fault once. Languages without a branch, such as Spanish, give no problems.
QStringList styleProblems(const QString &language, const QString &translation) {
    QStringList problems;
    const qsizetype n = translation.size();
    // Gives a null character outside the text, so the checks of neighbours need no bounds tests of
    // their own.
    const auto at = [&](qsizetype i) { return i >= 0 && i < n ? translation[i] : QChar(); };
    if (language == u"ja" || language.startsWith(QStringLiteral("zh"))) {
        QChar previous;
        for (qsizetype i = 0; i < n; ++i) {
            const QChar c = translation[i];
            if (QStringLiteral("!:,()?;").contains(c)) {
                // A menu's mnemonic, "(&G)", keeps its ASCII brackets, as menus write it.
                const bool mnemonic = (c == u'(' && at(i + 1) == u'&' && at(i + 3) == u')') ||
                                      (c == u')' && at(i - 3) == u'(' && at(i - 2) == u'&');
                // A comma between two digits, as in "1,000", is part of the number.
                const bool digitGroup = c == u',' && at(i - 1).isDigit() && at(i + 1).isDigit();
                if (!mnemonic && !digitGroup) {
                    problems << QStringLiteral("ASCII \"%1\" where a full-width form belongs").arg(c);
                }
            }
            // A number filled in ("%n", "%lld") counts as the digits it becomes; a text filled in
            // ("%@") may be in the language itself, and so may an argument by its place ("%1"), which
            // is a text or a number: it asks for no space on either side.
            bool number = false;
            if (c == u'%') {
                const QRegularExpressionMatch token = placeholderPattern().match(
                    translation, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
                const QString captured = token.hasMatch() ? token.captured() : QString();
                if (!captured.isEmpty() && captured.back().isDigit()) {
                    // Jumps to the last character of the token, and the loop's increment then
                    // passes it. Clearing previous keeps the text after the argument from being
                    // compared with what stood before it.
                    i += captured.size() - 1;
                    previous = QChar();
                    continue;
                }
                number = !captured.isEmpty() && captured != u"%@" && captured != u"%%";
            }
            // For "第%n关" the fault before the token is found at "%", through number, and the one
            // after it at "关", where previous is the "n" of the token. With "%@" neither side
            // matches, as "@" is no letter or digit.
            if (i > 0 && ((isLatinOrDigit(previous) && isCjk(c)) || (isCjk(previous) && (isLatinOrDigit(c) || number)))) {
                problems << QStringLiteral("no space between \"%1\" and \"%2\"").arg(previous).arg(c);
            }
            previous = c;
        }
    } else if (language == u"fr") {
        for (qsizetype i = 0; i < n; ++i) {
            const QChar c = translation[i];
            if (i > 0 && QStringLiteral(":;!?\u00BB").contains(c) && !isNoBreakSpace(at(i - 1))) {
                problems << QStringLiteral("no no-break space before \"%1\"").arg(c);
            }
            // A «  at the very end is reported too, since the null character after it is no
            // no-break space.
            if (c == u'\u00AB' && !isNoBreakSpace(at(i + 1))) problems << QStringLiteral("no no-break space after \"\u00AB\"");
        }
    } else if (language == u"de") {
        for (qsizetype i = 1; i < n; ++i) {
            if (translation[i] == u'\u2026' && translation[i - 1] == u' ') {
                problems << QStringLiteral("an ordinary space before \"\u2026\" (a no-break one belongs there)");
            }
        }
    } else if (language == u"ko") {
        // The lookahead accepts the ending only at the end of the text or before a space or
        // closing mark, so the same syllables inside a longer word do not count.
        static const QRegularExpression formal(QStringLiteral("(니다|니까)(?=$|[\\s.!?…])"));
        if (translation.contains(formal)) problems << QStringLiteral("a formal -니다 ending (the game speaks in -요)");
    }
    problems.removeDuplicates();
    return problems;
}

// Checks per language that used texts are translated and agree between tables, then checks the
// finished translations themselves. The refresh tool splits each line at its first ": " and groups
// by language if the part before it is one, so the prefixes written here matter to it.
QStringList tableProblems(const QList<Message> &used, const QList<Table> &tables) {
    QStringList problems;
    // A count text is translated only with its plural forms, a plain one only without.
    QHash<QString, bool> counted;
    for (const Message &message : used) counted.insert(message.key(), message.numerus);
    for (const QString &language : tableLanguages()) {
        QHash<QString, bool> finished;
        struct Seen {
            QString translation;
            QString table;
        };
        QHash<QString, Seen> translations;
        for (const Table &table : tables) {
            if (table.language != language) continue;
            const QString tableName = QFileInfo(table.path).fileName();
            for (const Message &message : table.messages) {
                // If the code uses "%n files" as a count text and the table holds it as a plain
                // one, even a finished entry does not count and the text is reported as missing. A
                // text not in use is taken as being of the right kind.
                const bool sameKind = counted.value(message.key(), message.numerus) == message.numerus;
                // Several tables may hold the same text; one finished entry of the right kind is
                // enough.
                finished[message.key()] |= message.finished && sameKind;
                if (!message.finished) continue;
                const auto seen = translations.constFind(message.key());
                if (seen == translations.cend()) {
                    translations.insert(message.key(), {message.translation, tableName});
                } else if (seen->translation != message.translation) {
                    // Later entries are compared with the first finished one, so the order of the
                    // tables decides which is named first.
                    problems << language + QStringLiteral(": ") + message.describe() +
                                    QStringLiteral(" is translated two ways, ") + quoted(seen->translation) +
                                    QStringLiteral(" in ") + seen->table + QStringLiteral(" and ") +
                                    quoted(message.translation) + QStringLiteral(" in ") + tableName;
                }
            }
        }
        for (const Message &message : used) {
            if (!finished.value(message.key())) {
                problems << language + QStringLiteral(": no translation of ") + message.describe();
            }
        }
    }
    for (const Table &table : tables) {
        const QString tableName = QFileInfo(table.path).fileName();
        for (const Message &message : table.messages) {
            if (!message.finished) continue;
            // Placeholders and style are checked form by form, so every plural form has to carry
            // the same placeholders as the source.
            for (const QString &form : formsOf(message)) {
                if (!samePlaceholders(message.source, form)) {
                    problems << tableName + QStringLiteral(": the placeholders of ") + quoted(form) +
                                    QStringLiteral(" differ from ") + message.describe();
                }
                for (const QString &fault : styleProblems(table.language, form)) {
                    problems << tableName + QStringLiteral(": ") + quoted(form) + QStringLiteral(" has ") + fault;
                }
            }
        }
    }
    return problems;
}

} // namespace morrowick::texts
