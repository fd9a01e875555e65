#pragma once

#include <QPointer>

namespace ploq {

// Stops the process: `name` was looked up before the application installed
// one. A wiring mistake, never something a user can cause.
[[noreturn]] void missingService(const char *name);

// The one installed instance of a process-wide service. The composition root
// installs it; a lookup with nothing installed stops with a message naming
// the service rather than making a second instance with settings of its own.
template <typename T>
class ServiceSlot
{
public:
    explicit ServiceSlot(const char *name)
        : m_name(name)
    {
    }

    void install(T *service) { m_service = service; }
    bool isInstalled() const { return !m_service.isNull(); }
    T *get() const
    {
        if (!m_service)
            missingService(m_name);
        return m_service;
    }

private:
    const char *m_name;
    QPointer<T> m_service;
};

} // namespace ploq
