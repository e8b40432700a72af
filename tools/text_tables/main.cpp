// Refreshes the text tables of one source area from its code:
//   morrowick_refresh_texts <lupdate> <project folder> <tables folder> <area>
// Texts new in the code are added as unfinished in all seven languages; texts gone from the code
// stay as vanished (the game never loads them) so that their translations are not lost; translations
// already made are kept. Run it as: scripts/build --target texts_<area>

#include "text_tables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <cstdio>

using namespace morrowick::texts;

namespace {

int fail(const QString &message) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 5) return fail(QStringLiteral("usage: morrowick_refresh_texts <lupdate> <project> <tables> <area>"));
    const QString lupdate = arguments[1];
    const QString area = arguments[4];
    const QDir tables(arguments[3]);
    const QString sources = QDir(arguments[2]).filePath(QStringLiteral("src/") + area);
    if (area.isEmpty() || area.contains(u'_') || !QFileInfo(sources).isDir()) {
        return fail(QStringLiteral("no source area %1 (expected the folder %2)").arg(area, sources));
    }

    const Extraction extraction = extractTexts(lupdate, {sources});
    if (!extraction.error.isEmpty()) return fail(extraction.error);
    if (extraction.messages.isEmpty()) {
        std::printf("src/%s shows no texts; no tables written.\n", qPrintable(area));
        return 0;
    }

    QTemporaryDir work;
    QFile marker(work.filePath(QStringLiteral("texts_built_in_code.cpp")));
    if (!work.isValid() || !marker.open(QIODevice::WriteOnly) || marker.write(markerSource(extraction.builtInCode).toUtf8()) < 0) {
        return fail(QStringLiteral("could not write a temporary file"));
    }
    marker.close();

    QStringList files;
    for (const QString &language : tableLanguages()) {
        files << tables.filePath(area + u'_' + language + QStringLiteral(".ts"));
    }
    const QString refreshed = runLupdate(lupdate, QStringList{QStringLiteral("-silent"), QStringLiteral("-locations"),
                                                              QStringLiteral("none"), QStringLiteral("-source-language"),
                                                              QStringLiteral("en"), sources, marker.fileName(),
                                                              QStringLiteral("-ts")} +
                                                      files);
    if (!refreshed.isEmpty()) return fail(refreshed);

    QList<Table> written;
    for (const QString &file : files) {
        QString error;
        const auto table = readTable(file, &error);
        if (!table) return fail(error);
        written << *table;
    }
    const QStringList problems = tableProblems(extraction.messages, written);
    std::printf("src/%s: %lld texts in %lld tables.\n", qPrintable(area), qlonglong(extraction.messages.size()),
                qlonglong(files.size()));
    // One line per text, naming the languages it still lacks.
    QMap<QString, QStringList> missing;
    for (const QString &problem : problems) {
        const qsizetype colon = problem.indexOf(QStringLiteral(": "));
        const QString language = problem.left(colon);
        if (tableLanguages().contains(language)) missing[problem.mid(colon + 2)] << language;
        else std::printf("  %s\n", qPrintable(problem));
    }
    for (auto it = missing.cbegin(); it != missing.cend(); ++it) {
        std::printf("  %s: %s\n", qPrintable(it.key()), qPrintable(it.value().join(QStringLiteral(", "))));
    }
    if (!problems.isEmpty()) std::printf("Translate these in resources/translations/%s_*.ts.\n", qPrintable(area));
    return 0;
}
