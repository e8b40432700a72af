/*
 * Keeps one popover in step with a switch; a close by the switch and one from outside both end in
 * the closed handler.
 */
#include "play/switched_popover.h"

#include "presentation/follows_app_language.h"
#include "ui/popover.h"

#include <utility>

namespace morrowick {

SwitchedPopover::SwitchedPopover(QWidget *anchor, std::function<QWidget *()> makeContent, std::function<void()> switchOff)
    : m_anchor(anchor), m_makeContent(std::move(makeContent)), m_switchOff(std::move(switchOff)) {}

void SwitchedPopover::follow(bool on) {
    if (on && !m_popover && m_anchor->isVisible()) {
        QWidget *content = m_makeContent();
        if (!content) return;
        m_popover = new Popover(m_anchor);
        m_popover->setContent(content, 16);
        new FollowsAppLanguage(m_popover);
        QObject::connect(m_popover, &Popover::closed, m_anchor, [this] {
            // The pointer is emptied before switchOff runs, so a follow(false) that comes back
            // from it finds nothing left to close.
            Popover *closing = std::exchange(m_popover, nullptr);
            if (closing) closing->deleteLater();
            m_switchOff();
        });
        m_popover->open();
    } else if (!on && m_popover) {
        m_popover->close();
    }
}

} // namespace morrowick
