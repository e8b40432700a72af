#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QWidget>

namespace morrowick::test {

// Whether screenshots are asked for: MORROWICK_SCREENSHOTS names the folder they go to.
[[nodiscard]] inline bool screenshotsAsked() { return !qEnvironmentVariable("MORROWICK_SCREENSHOTS").isEmpty(); }

// Saves what the widget shows, as <folder>/<name>.png, when screenshots are asked for.
inline void saveShot(QWidget &widget, const QString &name) {
    const QString folder = qEnvironmentVariable("MORROWICK_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QCoreApplication::processEvents();
    QDir().mkpath(folder);
    widget.grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

} // namespace morrowick::test
