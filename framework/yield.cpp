#include "framework/yield.h"

#include <QCoreApplication>
#include <chrono>

#include "framework/dispatch.h"

namespace fw {

void Yield()
{
    // Reading the clock costs more than the rest; look at it on every 16th call only.
    static unsigned calls = 0;
    if ((++calls & 15u) != 0)
        return;
    using Clock = std::chrono::steady_clock;
    static Clock::time_point last = Clock::now();
    const Clock::time_point now = Clock::now();
    if (now - last < std::chrono::milliseconds(10))
        return;
    last = now;
    if (QCoreApplication::instance()) {
        detail::EventLoopBoundary boundary;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        detail::ClearUpperVectorState();
    }
    last = Clock::now();
}

}  // namespace fw
