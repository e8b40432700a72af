#pragma once

#include <QDialog>
#include <QString>

class QPushButton;

namespace morrowick {

class LinesLabel;
class TextButton;

// A short message in the game's own look rather than a plain grey system box: the game's icon, a
// heading and a text on the table's wood, an orange button that accepts and, when given, a plain one
// that declines. Window-modal over its parent; deleted when closed.
class WoodNotice : public QDialog {
    Q_OBJECT

public:
    WoodNotice(const QString &windowTitle, const QString &heading, const QString &text, const QString &accept,
               const QString &decline = {}, QWidget *parent = nullptr);

    [[nodiscard]] QPushButton *acceptButton() const { return m_accept; }
    [[nodiscard]] TextButton *declineButton() const { return m_decline; }
    [[nodiscard]] QString heading() const;
    [[nodiscard]] QString text() const;

    static constexpr int noticeWidth = 420;

private:
    LinesLabel *m_heading;
    LinesLabel *m_text;
    QPushButton *m_accept;
    TextButton *m_decline = nullptr;
};

} // namespace morrowick
