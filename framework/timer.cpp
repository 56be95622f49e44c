/*
 * Drives a Control from a QTimer created in Constructor. Every setter funnels into update, which
 * stops, starts or restarts the QTimer from mode, period and enabled. Each timeout runs Fire
 * inside an EventLoopBoundary. Fire switches a one-shot timer off before raising Action.
 */
#include "framework/timer.h"

#include <QTimer>
#include <algorithm>

#include "framework/dispatch.h"

namespace fw {

// --- Timer ----------------------------------------------------------------------------------------

Timer::~Timer() { delete m_timer; }

void Timer::Constructor()
{
    m_timer = new QTimer();
    // The QTimer is the context object, so the connection disappears when the destructor deletes
    // it.
    QObject::connect(m_timer, &QTimer::timeout, m_timer, [this] {
        detail::EventLoopBoundary boundary;
        Fire();
    });
    update();
}

void Timer::SetMode(int v)
{
    m_mode = v;
    update();
}

void Timer::SetPeriod(int v)
{
    m_period = v;
    update();
}

void Timer::SetEnabled(bool v)
{
    m_enabled = v;
    update();
}

bool Timer::Running() const { return m_enabled && m_mode != 0; }

void Timer::update()
{
    if (!m_timer)
        return;
    if (!Running()) {
        m_timer->stop();
        return;
    }
    // The period is clamped to at least 10 ms, so 0, 5 or a negative value all give 10.
    const int period = std::max(m_period, 10);
    m_timer->setSingleShot(m_mode == 1);
    // The timer is restarted only when it is idle or its interval has changed. Setting the same
    // period again leaves a running countdown where it is.
    if (!m_timer->isActive() || m_timer->interval() != period)
        m_timer->start(period);
}

void Timer::Fire()
{
    if (m_mode == 1) {
        // The timer is switched off before Action is raised. The handler therefore sees Running as
        // false and can re-arm it by setting Mode to 1.
        m_mode = 0;
        update();
    }
    RaiseEvent("Action");
}

}  // namespace fw
