/*
 * Carries the chosen language to widgets in two ways: one object sets a window's locale at once
 * and on each store signal, and a hook reruns a widget's text function on LanguageChange events.
 */
#include "presentation/follows_app_language.h"

#include "texts/language_manager.h"

#include <QEvent>

namespace morrowick {

namespace {
class LanguageChangeHook : public QObject {
public:
    LanguageChangeHook(QWidget *widget, std::function<void()> setTexts)
        : QObject(widget), m_setTexts(std::move(setTexts)) {
        widget->installEventFilter(this);
        // No event announces the language already in use, so the first texts are set here.
        m_setTexts();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::LanguageChange && watched == parent()) m_setTexts();
        // False passes the event on, so the widget still handles it itself.
        return false;
    }

private:
    std::function<void()> m_setTexts;
};
} // namespace

FollowsAppLanguage::FollowsAppLanguage(QWidget *widget, AppLanguageStore &store)
    : QObject(widget), m_widget(widget) {
    LanguageManager::ensureStarted();
    connect(&store, &AppLanguageStore::selectedChanged, this, &FollowsAppLanguage::follow);
    follow(store.selected());
}

void FollowsAppLanguage::follow(AppLanguage language) {
    if (m_widget) m_widget->setLocale(localeFor(language));
}

void followLanguage(QWidget *widget, std::function<void()> setTexts) {
    new LanguageChangeHook(widget, std::move(setTexts));
}

} // namespace morrowick
