#pragma once

#include "ui/popover.h"

#include <QPointer>

#include <functional>

class QWidget;

namespace morrowick {

// A popover that follows an on-off switch of the screen: opened beside its anchor when the switch
// turns on while the anchor is on screen, closed when it turns off. Closed from outside (a click
// elsewhere, Escape), it turns the switch off itself.
class SwitchedPopover {
public:
    SwitchedPopover(QWidget *anchor, std::function<QWidget *()> makeContent, std::function<void()> switchOff);

    void follow(bool on);
    [[nodiscard]] Popover *popover() const { return m_popover; }

private:
    QWidget *m_anchor;
    std::function<QWidget *()> m_makeContent;
    std::function<void()> m_switchOff;
    QPointer<Popover> m_popover;
};

} // namespace morrowick
