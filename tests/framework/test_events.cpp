/*
 * Tests how the event layer of the fw framework runs timer and button handlers, and what it does
 * when a handler throws. A fresh window holds a timer, two push buttons and an option button. The
 * tests start handlers through the framework (Push, Click, Fire, SetValue), through Qt widget
 * clicks and through fw::Yield. They check the stderr reports with ReportCount,
 * fw::ReportedExceptionCount and fw::DispatchDepth. The nesting tests require an exception to end
 * the handler it rises in and any handler the framework runs around it. A handler that Qt or Yield
 * starts must report its own exception.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "support.h"

namespace {

using fwtest::ReportCount;
using fwtest::TestWindow;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;
using Clock = std::chrono::steady_clock;

// The accessors look each control up by name on every call through ControlByName, which throws on
// a missing or mistyped name, so a wrong name in a test fails loudly instead of giving a dangling
// reference.
class EventTest : public fwtest::FrameworkTest {
protected:
    // "Ticker" is a timer, off until the test sets it; "Go" and "Other" are push buttons; "R" is an
    // option button.
    void SetUp() override
    {
        window = fwtest::OpenWindow([](TestWindow& w) {
            fw::Timer& timer = w.Add<fw::Timer>("Ticker");
            // Mode 0 leaves the timer off. The tests below use mode 1 for a single shot and mode 2
            // for repeating, always after setting a period.
            timer.SetMode(0);
            w.Add<fw::PushButton>("Go", 10, 10);
            w.Add<fw::PushButton>("Other", 10, 40);
            w.Add<fw::RadioButton>("R", 10, 70);
        });
    }

    fw::Timer& Ticker() { return window->ControlByName<fw::Timer>("Ticker"); }
    fw::PushButton& Go() { return window->ControlByName<fw::PushButton>("Go"); }
    fw::PushButton& Other() { return window->ControlByName<fw::PushButton>("Other"); }
    fw::RadioButton& R() { return window->ControlByName<fw::RadioButton>("R"); }
    // Handlers append to this log, so a test can see how far a handler got before it threw.
    std::vector<std::string>& Log() { return window->log; }

    std::shared_ptr<TestWindow> window;
};

// --- timers ---------------------------------------------------------------------------------------

TEST_F(EventTest, RepeatingTimerFiresEveryPeriodWhileEnabled)
{
    int ticks = 0;
    Ticker().InstallEventHandler("Action", [&] { ++ticks; });
    // With mode 0 no tick may come, even with a handler installed.
    runEvents(150);
    EXPECT_EQ(ticks, 0) << "mode 0 is off";

    Ticker().SetPeriod(50);
    Ticker().SetMode(2);
    // 520 ms at a 50 ms period is about 10 ticks. The bounds 5 to 11 leave room for a slow machine
    // and for one extra tick at the edge.
    runEvents(520);
    EXPECT_GE(ticks, 5);
    EXPECT_LE(ticks, 11);

    // Disabling stops the ticks but leaves the mode alone, so re-enabling alone starts them again
    // without SetMode.
    Ticker().SetEnabled(false);
    const int stopped = ticks;
    runEvents(200);
    EXPECT_EQ(ticks, stopped);

    Ticker().SetEnabled(true);
    // Waits up to 1000 ms for the first tick after re-enabling, instead of a fixed run.
    EXPECT_TRUE(runEventsUntil([&] { return ticks > stopped; }, 1000));
}

TEST_F(EventTest, SingleTimerFiresOnceAndTurnsItselfOff)
{
    int ticks = 0;
    Ticker().InstallEventHandler("Action", [&] { ++ticks; });
    Ticker().SetPeriod(20);
    Ticker().SetMode(1);
    runEvents(200);
    EXPECT_EQ(ticks, 1);
    // A single-shot timer sets its own mode back to 0 once it has fired.
    EXPECT_EQ(Ticker().Mode(), 0);
}

TEST_F(EventTest, TimerNeverFiresFasterThanEveryTenMilliseconds)
{
    int ticks = 0;
    Ticker().InstallEventHandler("Action", [&] { ++ticks; });
    Ticker().SetPeriod(1);
    Ticker().SetMode(2);
    const auto start = Clock::now();
    runEvents(200);
    // The elapsed time is measured, not assumed, because runEvents may overrun. With a 1 ms period
    // clamped to 10 ms, 200 ms allows at most 200 / 10 + 2 = 22 ticks, counting one at each edge.
    // At least 3 ticks shows the timer did run.
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    EXPECT_GE(ticks, 3);
    EXPECT_LE(ticks, elapsed / 10 + 2);
}

TEST_F(EventTest, ThrowingTimerHandlerEndsThatTickOnly)
{
    int ticks = 0;
    int finished = 0;
    Ticker().InstallEventHandler("Action", [&] {
        ++ticks;
        // Only the first two ticks throw; from the third on the handler reaches ++finished.
        if (ticks <= 2)
            throw std::runtime_error("tick failed");
        ++finished;
    });
    Ticker().SetPeriod(20);
    Ticker().SetMode(2);
    CaptureStderr();
    const bool ran = runEventsUntil([&] { return ticks >= 4; }, 3000);
    // The timer is stopped before stderr is read, so no tick adds to the report after the capture
    // ends.
    Ticker().SetEnabled(false);
    const std::string err = GetCapturedStderr();
    ASSERT_TRUE(ran);
    // finished equals ticks - 2 only if every tick after the two failing ones ran to the end, so a
    // throw ends that tick and not the timer.
    EXPECT_EQ(finished, ticks - 2);
    EXPECT_EQ(ReportCount(err), 2) << err;
    // The report names the failing handler as control name and event joined by an underscore.
    EXPECT_NE(err.find("Ticker_Action"), std::string::npos) << err;
    EXPECT_NE(err.find("tick failed"), std::string::npos) << err;
}

// --- lookups and failing handlers -----------------------------------------------------------------

TEST_F(EventTest, LookupByNameThrowsForMissingOrMistypedControls)
{
    EXPECT_THROW(window->ControlByName<fw::PushButton>("Nope"), fw::NilObjectException);
    // A radio button is not a PushButton, and a timer is not a RectControl, so both lookups fail
    // on type and not on name.
    EXPECT_THROW(window->ControlByName<fw::PushButton>("R"), fw::TypeMismatchException);
    EXPECT_THROW(window->ControlByName<fw::RectControl>("Ticker"), fw::TypeMismatchException);
    // A lookup through the base type RectControl gives the same object as through RadioButton.
    EXPECT_EQ(&window->ControlByName<fw::RectControl>("R"), &window->ControlByName<fw::RadioButton>("R"));
    // FindControl is the lookup that gives nullptr for a missing name instead of throwing.
    EXPECT_EQ(window->FindControl("Nope"), nullptr);
}

// The failing lookup inside a handler ends that handler, is reported once, and the window goes on.
TEST_F(EventTest, ExceptionInButtonActionIsReportedOnceAndTheWindowKeepsWorking)
{
    // The same checks run once for a framework Push and once for a Qt click on the underlying
    // widget, so both paths must report alike.
    const std::function<void()> clicks[] = {
        [this] { Go().Push(); },
        [this] { static_cast<QPushButton*>(Go().Widget())->click(); },
    };
    for (const auto& click : clicks) {
        Log().clear();
        Go().InstallEventHandler("Action", [this] {
            Log().push_back("start");
            // The missing CheckBox makes ControlByName throw NilObjectException, so "end" is never
            // logged.
            window->ControlByName<fw::CheckBox>("Missing").SetValue(true);
            Log().push_back("end");
        });
        const int before = fw::ReportedExceptionCount();
        CaptureStderr();
        click();
        std::string err = GetCapturedStderr();
        EXPECT_EQ(Log(), std::vector<std::string>{"start"});
        EXPECT_EQ(ReportCount(err), 1) << err;
        EXPECT_EQ(fw::ReportedExceptionCount(), before + 1);
        EXPECT_NE(err.find("Go_Action"), std::string::npos) << err;
        EXPECT_NE(err.find("NilObjectException"), std::string::npos) << err;
        // The dispatch depth is back to zero after the exception, so nothing was left counted as
        // still running.
        EXPECT_EQ(fw::DispatchDepth(), 0);

        CaptureStderr();
        // A second click shows the handler is still installed and the window still dispatches; the
        // log then holds two "start" entries.
        click();
        err = GetCapturedStderr();
        EXPECT_EQ(Log(), (std::vector<std::string>{"start", "start"}));
        EXPECT_EQ(ReportCount(err), 1) << err;
    }
}

TEST_F(EventTest, EmptyHandlerRunsNothingAndReportsNothing)
{
    // An empty std::function as handler: pushing must run nothing and report nothing.
    Go().InstallEventHandler("Action", {});
    CaptureStderr();
    Go().Push();
    fw::Dispatch("Empty", {});
    // DispatchBool on a handler that does not exist gives false, without a report.
    EXPECT_FALSE(fw::DispatchBool("Empty", {}));
    EXPECT_EQ(ReportCount(GetCapturedStderr()), 0);
}

// --- nesting --------------------------------------------------------------------------------------

TEST_F(EventTest, ExceptionInNestedHandlerEndsTheOuterOneTooAndIsReportedOnce)
{
    // One throwing lambda serves as the inner handler of every nested case, so each case differs
    // only in how the inner handler is reached.
    auto fail = [] { throw fw::TypeMismatchException("inner failed"); };
    R().InstallEventHandler("Action", fail);
    Other().InstallEventHandler("Action", fail);
    Ticker().InstallEventHandler("Action", fail);
    const struct {
        const char* what;
        std::function<void()> call;
    } nested[] = {
        {"option button set", [this] { R().SetValue(true); }},
        {"option button clicked", [this] { R().Click(); }},
        {"push button pushed", [this] { Other().Push(); }},
        {"timer fired", [this] { Ticker().Fire(); }},
        {"canvas refreshed",
         [fail] {
             // Opens a second window and makes its canvas paint handler fail inside Refresh(true),
             // run from within Go's handler.
             auto window = fwtest::OpenWindow(
                 [](TestWindow& w) { w.Add<fw::Canvas>("Chart", 0, 0, 50, 50); }, 100, 100, "Opened.Opened");
             auto& chart = window->ControlByName<fw::Canvas>("Chart");
             chart.InstallPaintHandler([fail](fw::Graphics&) { fail(); });
             chart.Refresh(true);
         }},
    };
    for (const auto& n : nested) {
        SCOPED_TRACE(n.what);
        // Each round starts with the option button off, so the SetValue(true) case always turns it
        // on.
        R().SetValue(false);
        Log().clear();
        // The case's call is captured by value, so the handler keeps it after the loop moves on.
        Go().InstallEventHandler("Action", [this, call = n.call] {
            Log().push_back("Go<");
            call();
            Log().push_back("Go>");
        });
        CaptureStderr();
        Go().Push();
        const std::string err = GetCapturedStderr();
        EXPECT_EQ(ReportCount(err), 1) << err;
        EXPECT_NE(err.find("inner failed"), std::string::npos) << err;
        // Only "Go<" may be logged: the inner exception must end Go's handler too, and be reported
        // once, not once per level.
        EXPECT_EQ(Log(), std::vector<std::string>{"Go<"}) << "the outer handler went on";
        EXPECT_EQ(fw::DispatchDepth(), 0);
    }
}

// A handler that Qt starts while another handler runs (a widget clicked by code) reports its own
// exception: nothing unwinds through Qt, and the outer handler goes on.
TEST_F(EventTest, HandlerStartedByQtInsideAHandlerReportsItsOwnException)
{
    Other().InstallEventHandler("Action", [this] {
        Log().push_back("Other");
        throw std::runtime_error("inner failed");
    });
    Go().InstallEventHandler("Action", [this] {
        Log().push_back("Go<");
        // A Qt click starts Other's handler through Qt's own signal path, not through the
        // framework's nested dispatch.
        static_cast<QPushButton*>(Other().Widget())->click();
        Log().push_back("Go>");
    });
    CaptureStderr();
    Go().Push();
    const std::string err = GetCapturedStderr();
    EXPECT_EQ(ReportCount(err), 1) << err;
    EXPECT_NE(err.find("Other_Action"), std::string::npos) << err;
    // "Go>" after "Other" shows Go's handler went on after the inner handler failed.
    EXPECT_EQ(Log(), (std::vector<std::string>{"Go<", "Other", "Go>"}));
    EXPECT_EQ(fw::DispatchDepth(), 0);
}

// --- the cooperative yield ------------------------------------------------------------------------

TEST_F(EventTest, YieldLetsPendingTimersFireInALongLoop)
{
    int ticks = 0;
    // A plain QTimer only fires when the Qt event loop gets control, which makes it a probe for
    // whether Yield runs pending events.
    QTimer timer;
    timer.setInterval(50);
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start();

    auto busy = [](bool yield) {
        const auto end = Clock::now() + std::chrono::milliseconds(300);
        while (Clock::now() < end)
            if (yield)
                fw::Yield();
    };
    // Without Yield the loop never returns to the event loop, so not one tick can come in 300 ms.
    busy(false);
    EXPECT_EQ(ticks, 0);
    busy(true);
    // 300 ms at 50 ms is about 6 ticks; at least 3 shows Yield lets pending timers run.
    EXPECT_GE(ticks, 3);
}

// A handler that the yield lets run reports its own exception; the handler that yielded goes on.
TEST_F(EventTest, ExceptionInHandlerRunDuringYieldDoesNotEndTheYieldingHandler)
{
    int ticks = 0;
    // Every tick throws, so each tick that Yield lets run must bring exactly one report.
    Ticker().InstallEventHandler("Action", [&] {
        ++ticks;
        throw std::runtime_error("tick failed");
    });
    Go().InstallEventHandler("Action", [&] {
        Log().push_back("Go<");
        const auto end = Clock::now() + std::chrono::milliseconds(300);
        while (Clock::now() < end)
            fw::Yield();
        Log().push_back("Go>");
    });
    Ticker().SetPeriod(50);
    Ticker().SetMode(2);
    CaptureStderr();
    Go().Push();
    // The timer is turned off as soon as Push returns, so later ticks cannot add to the captured
    // reports.
    Ticker().SetEnabled(false);
    const std::string err = GetCapturedStderr();
    EXPECT_EQ(Log(), (std::vector<std::string>{"Go<", "Go>"}));
    EXPECT_GE(ticks, 2);
    // One report per tick, and "Go>" in the log, show that the ticks' exceptions did not unwind
    // through the yielding handler.
    EXPECT_EQ(ReportCount(err), ticks) << err;
}

}  // namespace
