#pragma once
// Every call into a handler of the program goes through Dispatch: an exception that leaves the
// outermost handler is reported once on stderr and ends that handler; nothing crosses Qt.

#include <QByteArray>
#include <functional>
#include <string>

namespace fw {

void Dispatch(const std::string& handlerName, const std::function<void()>& handler);

// For handlers with a Boolean result; an exception gives false.
bool DispatchBool(const std::string& handlerName, const std::function<bool()>& handler);

// How many handlers are running now (nested ones included).
int DispatchDepth();

// How many exceptions have been reported since start.
int ReportedExceptionCount();

// Reports an exception the way Dispatch does (used by the start-up code's protected region).
void ReportException(const std::string& where, const std::exception& e);
void ReportUnknownException(const std::string& where);

namespace detail {
// What every line the program writes on stderr begins with: its name.
QByteArray ProgramName();

// Qt's drawing code can leave the upper halves of the AVX registers dirty; until they are cleared
// every SSE instruction pays a transition penalty, which makes the method's pow-heavy loops about
// ten times slower. Called before each handler and after each yield.
void ClearUpperVectorState();

// Runs when the outermost handler has returned (closed windows are destroyed then).
void SetOutermostExitHook(std::function<void()> hook);

// While one lives, handlers that Qt starts (events, signals, a yield) catch their own exceptions,
// so that none unwinds through Qt's code.
class EventLoopBoundary {
public:
    EventLoopBoundary();
    ~EventLoopBoundary();
    EventLoopBoundary(const EventLoopBoundary&) = delete;
    EventLoopBoundary& operator=(const EventLoopBoundary&) = delete;

private:
    int m_saved;
};
}

}  // namespace fw
