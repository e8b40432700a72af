#pragma once

#include "texts/app_language.h"
#include "presentation/plain_button.h"

class QMenu;

namespace morrowick {

// A language's name as its own speakers write it ("日本語", "Deutsch"); for the system's choice the
// interface text "System default" in the language shown.
[[nodiscard]] QString languageItemText(AppLanguage language);

// The settings' language menu: shows the chosen language in orange with a small chevron and, on a
// click, lists every language in the order of allAppLanguages(), each in its own name; picking one
// sets AppLanguageStore::selected. "Language" is its accessible name, not shown.
class LanguagePicker : public PlainButton {
    Q_OBJECT

public:
    explicit LanguagePicker(AppLanguageStore &store = AppLanguageStore::shared(), QWidget *parent = nullptr);

    // The menu of languages, made afresh with the chosen one checked.
    [[nodiscard]] QMenu *makeMenu();
    [[nodiscard]] QString shownText() const { return languageItemText(m_store.selected()); }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintFace(QPainter &painter) override;
    void changeEvent(QEvent *event) override;

private:
    void setTexts();

    AppLanguageStore &m_store;
};

} // namespace morrowick
