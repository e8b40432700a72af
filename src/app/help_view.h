#pragma once

#include "presentation/wood_background.h"

#include <QUrl>

class QPushButton;
class QScrollArea;

namespace morrowick {

class ShrinkLabel;
class SymbolButton;
class TextButton;

// "How to play": twelve topics, each a symbol, a title and a paragraph, then where to find help and
// a word on privacy, and one button that closes the sheet. On the very first visit it welcomes the
// player and its button says "Let's play".
class HelpView : public WoodBackground {
    Q_OBJECT

public:
    struct Topic {
        QString symbol;
        const char *title;
        const char *text;
    };

    explicit HelpView(bool firstRun, QWidget *parent = nullptr);

    [[nodiscard]] static const QList<Topic> &helpTopics();
    // Only a web address over https is opened; anything else leaves its link disabled.
    [[nodiscard]] static bool isOpenableLink(const QUrl &url);

    [[nodiscard]] bool isFirstRun() const { return m_firstRun; }
    [[nodiscard]] QString titleText() const;
    [[nodiscard]] QPushButton *bottomButton() const { return m_bottom; }
    [[nodiscard]] SymbolButton *closeButton() const { return m_close; }
    [[nodiscard]] TextButton *supportLink() const { return m_support; }
    [[nodiscard]] TextButton *privacyLink() const { return m_privacy; }
    [[nodiscard]] QScrollArea *scrollArea() const { return m_scroll; }

    static constexpr QSize sheetSize{520, 640};

protected:
    void changeEvent(QEvent *event) override;

private:
    void setTexts();
    void dismiss();

    bool m_firstRun;
    ShrinkLabel *m_title;
    SymbolButton *m_close;
    QScrollArea *m_scroll;
    TextButton *m_support;
    TextButton *m_privacy;
    QPushButton *m_bottom;
};

} // namespace morrowick
