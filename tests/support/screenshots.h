#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QTest>
#include <QWidget>

namespace morrowick::test {

// Whether screenshots are asked for: MORROWICK_SCREENSHOTS names the folder they go to.
[[nodiscard]] inline bool screenshotsAsked() { return !qEnvironmentVariable("MORROWICK_SCREENSHOTS").isEmpty(); }

// Lets what moves on screen come to rest before a screenshot, on the real clock; only when
// screenshots are asked for, so that no test waits on time otherwise.
inline void settleForShot(int ms) {
    if (screenshotsAsked()) QTest::qWait(ms);
}

// Saves what the widget shows, as <folder>/<name>.png, when screenshots are asked for.
inline void saveShot(QWidget &widget, const QString &name) {
    const QString folder = qEnvironmentVariable("MORROWICK_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QCoreApplication::processEvents();
    QDir().mkpath(folder);
    widget.grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

} // namespace morrowick::test
