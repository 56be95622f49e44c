/*
 * Counts nested handler calls and decides which call catches exceptions. A handler entered
 * directly at the last EventLoopBoundary's mark catches and reports on stderr; one entered deeper
 * runs unguarded, so its exception unwinds into the calling handler. When the depth falls back to
 * zero, the outermost exit hook runs.
 */
#include "framework/dispatch.h"

#include <QCoreApplication>
#include <cstdio>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif
#include <exception>

#include "framework/exceptions.h"

namespace fw {

namespace {

int g_depth = 0;
int g_boundary = 0;  // handlers deeper than this were called by another handler, not by the event loop
int g_reported = 0;
std::function<void()> g_exitHook;

struct DepthGuard {
    DepthGuard() { ++g_depth; }
    ~DepthGuard()
    {
        --g_depth;
        if (g_depth == 0 && g_exitHook)
            g_exitHook();
    }
};

}  // namespace

void ReportException(const std::string& where, const std::exception& e)
{
    ++g_reported;
    const auto* rt = dynamic_cast<const RuntimeException*>(&e);
    const char* kind = rt ? rt->ClassName() : "exception";
    std::fprintf(stderr, "%s: unhandled %s in %s: %s\n", detail::ProgramName().constData(), kind, where.c_str(), e.what());
    std::fflush(stderr);
}

void ReportUnknownException(const std::string& where)
{
    ++g_reported;
    std::fprintf(stderr, "%s: unhandled exception in %s\n", detail::ProgramName().constData(), where.c_str());
    std::fflush(stderr);
}

// The handler is wrapped as a Boolean one returning false, so both share one guard.
void Dispatch(const std::string& handlerName, const std::function<void()>& handler)
{
    if (!handler)
        return;  // an unbound handler runs nothing
    DispatchBool(handlerName, [&] {
        handler();
        return false;
    });
}

bool DispatchBool(const std::string& handlerName, const std::function<bool()>& handler)
{
    if (!handler)
        return false;
    DepthGuard guard;
    // Example: a boundary at depth 0 sets the mark to 0; the first handler makes depth 1, 1-1 is
    // not above 0, so it is guarded; a handler it calls makes depth 2, and 2-1 > 0 runs it
    // unguarded.
    if (g_depth - 1 > g_boundary)
        return handler();  // called by another handler: its exception ends that one too
    detail::ClearUpperVectorState();
    try {
        return handler();
    } catch (const std::exception& e) {
        ReportException(handlerName, e);
    } catch (...) {
        ReportUnknownException(handlerName);
    }
    return false;
}

int DispatchDepth() { return g_depth; }

int ReportedExceptionCount() { return g_reported; }

namespace detail {

QByteArray ProgramName() { return QCoreApplication::applicationName().toLocal8Bit(); }

#if defined(__x86_64__) || defined(__i386__)
// Compiled for AVX alone and called only after the runtime check, so CPUs without AVX never run
// it.
__attribute__((target("avx"))) static void zeroUpper() { _mm256_zeroupper(); }

void ClearUpperVectorState()
{
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        zeroUpper();
}
#else
void ClearUpperVectorState() {}
#endif

void SetOutermostExitHook(std::function<void()> hook) { g_exitHook = std::move(hook); }

// The previous mark is saved and restored, so boundaries nest.
EventLoopBoundary::EventLoopBoundary() : m_saved(g_boundary) { g_boundary = g_depth; }
EventLoopBoundary::~EventLoopBoundary() { g_boundary = m_saved; }
}

}  // namespace fw
