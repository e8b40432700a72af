#pragma once

#include "texts/app_language.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace morrowick {

// Keeps a window's locale (dates, numbers) on the language chosen in the game, now and after every
// change, and makes sure the text tables are in place. Attach one to the root of each window and of
// each sheet or card shown in a window of its own: a child window does not take its parent's locale.
// It lives as a child of the widget.
class FollowsAppLanguage : public QObject {
    Q_OBJECT
public:
    explicit FollowsAppLanguage(QWidget *widget, AppLanguageStore &store = AppLanguageStore::shared());

private:
    void follow(AppLanguage language);

    QPointer<QWidget> m_widget;
};

// The root of a main window or of the settings window: the same as FollowsAppLanguage.
using LocalizedRoot = FollowsAppLanguage;

// For a widget that is not a class of its own: calls setTexts now and whenever the language
// changes (QEvent::LanguageChange). The hook lives as a child of the widget.
void followLanguage(QWidget *widget, std::function<void()> setTexts);

} // namespace morrowick
