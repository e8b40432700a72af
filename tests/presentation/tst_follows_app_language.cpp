/*
 * Changes the selected language in an AppLanguageStore and checks that texts and locales follow.
 * The store sits on in-memory defaults and a LanguageManager is built on it, so setSelected is the
 * one trigger in both tests. Label texts are waited for, while locales must be right as soon as
 * setSelected returns.
 */
#include "texts/app_language.h"
#include "texts/language_manager.h"
#include "texts/localized.h"
#include "platform/user_defaults.h"
#include "presentation/follows_app_language.h"


#include <QLabel>
#include <QTest>

using namespace morrowick;

namespace {
const QString kLanguageKey = QStringLiteral("app.language");
} // namespace

class TestFollowsAppLanguage : public QObject {
    Q_OBJECT

private slots:
    void labelResetsItsTextOnChange();
    void windowsAndSheetsFollowTheLocale();
};

void TestFollowsAppLanguage::labelResetsItsTextOnChange() {
    auto defaults = UserDefaults::inMemory();
    // Written before the store is built, so the first text is English whatever language the
    // machine uses.
    defaults->setText(kLanguageKey, QStringLiteral("en"));
    AppLanguageStore store(*defaults);
    LanguageManager manager(store);
    QWidget window;
    auto *label = new QLabel(&window);
    int calls = 0;
    followLanguage(label, [label, &calls] {
        ++calls;
        label->setText(localized("Snow Garden"));
    });
    // Checked without waiting: followLanguage has to run the callback once by itself when it is
    // set up.
    QCOMPARE(label->text(), QStringLiteral("Snow Garden"));

    store.setSelected(AppLanguage::es);
    QTRY_COMPARE(label->text(), QStringLiteral("Jardín nevado"));
    store.setSelected(AppLanguage::ko);
    QTRY_COMPARE(label->text(), QStringLiteral("눈 덮인 정원"));
    // Swapping several tables at once still re-sets the texts once.
    QCoreApplication::processEvents();
    // One call at set-up, one for Spanish and one for Korean.
    QCOMPARE(calls, 3);
}

void TestFollowsAppLanguage::windowsAndSheetsFollowTheLocale() {
    auto defaults = UserDefaults::inMemory();
    AppLanguageStore store(*defaults);
    LanguageManager manager(store);
    QWidget window;
    auto *child = new QWidget(&window);
    new LocalizedRoot(&window, store);
    // A sheet is a window of its own and does not take its parent's locale.
    auto *sheet = new QWidget(&window, Qt::Sheet);
    new FollowsAppLanguage(sheet, store);

    store.setSelected(AppLanguage::fr);
    // The child has no follower of its own and takes the locale from its window.
    for (QWidget *widget : {&window, child, sheet}) QCOMPARE(widget->locale().language(), QLocale::French);
    // A popover, made when it opens, takes the default locale, which follows too.
    QCOMPARE((new QWidget(&window, Qt::Popup))->locale().language(), QLocale::French);
    store.setSelected(AppLanguage::zhHant);
    // Simplified and Traditional Chinese share one language value, so only the script tells them
    // apart.
    QCOMPARE(sheet->locale().script(), QLocale::TraditionalHanScript);
    QCOMPARE(child->locale().script(), QLocale::TraditionalHanScript);
    store.setSelected(AppLanguage::system);
    QCOMPARE(window.locale(), QLocale::system());
    QCOMPARE(sheet->locale(), QLocale::system());
}

QTEST_MAIN(TestFollowsAppLanguage)
#include "tst_follows_app_language.moc"
