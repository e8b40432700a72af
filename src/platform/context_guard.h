#pragma once

#include <QObject>
#include <QPointer>

namespace morrowick {

// The object a later callback belongs to, so that the callback is skipped once that object is gone.
// Without one (nullptr) the callback always runs.
class ContextGuard {
public:
    explicit ContextGuard(QObject *context = nullptr) : m_context(context), m_hasContext(context != nullptr) {}

    // Whether the callback may still run.
    [[nodiscard]] bool alive() const { return !m_hasContext || m_context; }
    // The object, or nullptr when there was none or it is gone.
    [[nodiscard]] QObject *context() const { return m_context.data(); }

private:
    QPointer<QObject> m_context;
    bool m_hasContext;
};

} // namespace morrowick
