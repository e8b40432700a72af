#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// The game's text tables: Qt Linguist files resources/translations/<area>_<language>.ts with the
// English texts as sources. Shared by the tool that refreshes an area's tables and the test that
// holds every table to the texts the code uses.
namespace morrowick::texts {

// The context lupdate cannot see for texts given to localized() and localizedFormat().
inline constexpr char kCodeContext[] = "Morrowick";

// The seven languages we translate into, as they are spelled in table file names.
[[nodiscard]] const QStringList &tableLanguages();

struct Message {
    QString context;
    QString source;
    QString comment; // the disambiguation
    QString translation;
    bool finished = false; // translated and not marked unfinished
    bool numerus = false;  // a count text: one translation per plural form, joined by newlines
    QStringList locations; // "file:line" as lupdate wrote them

    [[nodiscard]] QString key() const { return context + u'\x1f' + source + u'\x1f' + comment; }
    // How a problem report names it: "Easy" (piece count) in Morrowick.
    [[nodiscard]] QString describe() const;
};

struct Table {
    QString path;
    QString area;
    QString language;
    QList<Message> messages; // vanished and obsolete ones left out
};

// The area and language of a table file name ("pictures_zh_Hant.ts"), or none for another name.
struct TableName {
    QString area;
    QString language;
};
[[nodiscard]] std::optional<TableName> parseTableName(const QString &fileName);

[[nodiscard]] std::optional<Table> readTable(const QString &path, QString *error);
// Every table in the folder; misnamed or unreadable files are reported in errors.
[[nodiscard]] QList<Table> readTables(const QString &folder, QStringList *errors);

// Runs lupdate and waits for it; what went wrong, or empty when it finished well. Its complaints
// about localized() outside a Q_OBJECT class are expected and dropped; any other is passed on.
[[nodiscard]] QString runLupdate(const QString &lupdate, const QStringList &arguments);

struct Extraction {
    QList<Message> messages; // every text the sources use, in the context the game looks it up in
    QList<Message> builtInCode; // those given to localized(), localizedFormat() and localizedCount()
    QString error;
};
// Runs lupdate over the sources (files or folders) twice, with and without localized(),
// localizedFormat() and localizedCount() as spellings of tr(). Texts found only with them are built
// in code and go to kCodeContext; the rest keep the context lupdate gives them (a widget's class for
// its tr()).
[[nodiscard]] Extraction extractTexts(const QString &lupdate, const QStringList &sources);

// A C++ file that lupdate reads as those texts in kCodeContext.
[[nodiscard]] QString markerSource(const QList<Message> &messages);

// The placeholders a translation must keep: the game's "%1" ... "%9" and "%n", in any order (they are
// filled by their number), and the older "%@", "%lld", "%ld", "%d" in order (they were filled in order).
[[nodiscard]] bool samePlaceholders(const QString &source, const QString &translation);

// What the house style of a language asks of a translation and this one breaks: ASCII punctuation
// where Japanese and Chinese write full-width forms (a menu's "(&G)" and the comma in "20,000"
// aside), a missing space between a number or Latin word and Han or kana in those three, an
// ordinary space where French needs a no-break one (before : ; ! ? and inside guillemets) and where
// German needs one before an ellipsis, and a formal -니다 ending in Korean, where the game speaks in
// polite -요 forms throughout. One line per fault; empty when there is none.
[[nodiscard]] QStringList styleProblems(const QString &language, const QString &translation);

// What is wrong with the tables for the texts in use: a text with no finished translation in some
// language (any table of that language serves; a count text needs its plural forms), a language
// with no table, a translation whose placeholders differ from its source's or that breaks the
// language's typography, and one text translated two ways in two tables of a language (the table
// loaded last would win). Empty when all is well.
[[nodiscard]] QStringList tableProblems(const QList<Message> &used, const QList<Table> &tables);

} // namespace morrowick::texts
