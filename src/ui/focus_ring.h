#pragma once

#include <QFocusEvent>

namespace morrowick {

// Remembers whether a widget's focus came from the keyboard, so that a focus ring shows for Tab but
// not for the focus a window hands its first control when it opens.
class FocusRingTracker {
public:
    // Call from focusInEvent and focusOutEvent; returns true when the ring changed.
    bool update(const QFocusEvent *event) {
        const bool shown = event->gotFocus() && (event->reason() == Qt::TabFocusReason ||
                                                  event->reason() == Qt::BacktabFocusReason ||
                                                  event->reason() == Qt::ShortcutFocusReason);
        const bool changed = shown != m_shown;
        m_shown = shown;
        return changed;
    }
    [[nodiscard]] bool isShown() const { return m_shown; }

private:
    bool m_shown = false;
};

} // namespace morrowick
