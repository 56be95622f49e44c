// The main window closed while one of its handlers is still running inside a yield (a calculation's
// sweep, the chart grid's repaint, an example being loaded): the handler stops using the window,
// nothing draws or blinks on it, no new main window appears, and the window is destroyed once the
// handler has returned. The sanitizer build proves that nothing touches it after that.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>

#include "app/about_window.h"
#include "app/credit_window.h"
#include "framework/fw.h"
#include "mainwindow/window1.h"

namespace {

void click(fw::Window& window, const char* name)
{
    static_cast<QAbstractButton*>(window.ControlByName<fw::RectControl>(name).Widget())->click();
}

void type(Window1& w, const char* field, const char* text) { w.ControlByName<fw::TextField>(field).SetText(text); }

// Makes the k-th call of fw::Yield() from now (1 to 16) the one that lets pending events run.
// A yield looks at the clock on every 16th call and runs events when 10 ms have passed since it last did.
void letEventsRunAtYield(int k)
{
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    while (!ran)
        fw::Yield();
    // That was a 16th call: count on from it, then let the 10 ms pass.
    for (int i = 0; i < 16 - k; ++i)
        fw::Yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
}

struct CloseCase {
    const char* name;
    std::function<void(Window1&)> prepare;
    const char* button;  // clicked on the main window
    int yield;           // the handler's yield in which the window closes
    bool userCloses;     // through the window system's close, as the title bar's button does
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

// W 1300 kg on an 8 m rotor fails two limits (weight and disk loading): two repaints of the grid,
// seven yields each, before the sweep.
void failingForm(Window1& w)
{
    type(w, "EditFieldWeight", "1300");
    type(w, "EditFieldRotorDia", "8");
}

void plainScan(Window1& w) { w.SetPlainScanForTesting(true); }

void powerChart(Window1& w) { click(w, "RadioButtonPower"); }

// The tail-rotor button unselected, so an example that selects it loads the generic design (and
// repaints the grid) before its own steps.
void coaxialSelected(Window1& w) { w.ControlByName<fw::RadioButton>("ButtonCoaxial").SetValue(true); }

void creditsTurning(Window1& w)
{
    w.AppleAbout_Action();
    click(*app::AboutWindow(), "PushButton1");
}

class CloseDuringAHandler : public ::testing::TestWithParam<CloseCase> {
protected:
    void SetUp() override { fw::SetExecutablePathForTesting(VELMORA_BUNDLE_DIR "/bin/velmora"); }
    void TearDown() override { fw::ReleaseWindowLists(); }
};

TEST_P(CloseDuringAHandler, TheHandlerStopsAndNoNewMainWindowAppears)
{
    const CloseCase& c = GetParam();
    std::shared_ptr<Window1> w = app::Window1();
    if (c.prepare)
        c.prepare(*w);
    const size_t othersOpen = fw::OpenWindows().size() - 1;
    const int reported = fw::ReportedExceptionCount();

    bool closed = false, closedInsideTheHandler = false;
    std::string readOut;
    Window1* raw = w.get();
    letEventsRunAtYield(c.yield);
    QTimer::singleShot(0, [&] {
        closedInsideTheHandler = fw::DispatchDepth() > 0;
        readOut = raw->ControlByName<fw::StaticText>("StaticText111").Text();
        if (c.userCloses)
            raw->Widget()->close();
        else
            raw->Close();
        closed = true;
    });
    click(*w, c.button);

    ASSERT_TRUE(closed) << "the handler ended before its yield " << c.yield;
    ASSERT_TRUE(closedInsideTheHandler);
    EXPECT_TRUE(w->IsClosed());
    EXPECT_EQ(fw::GetImplicitWindow(Window1::kClassName), nullptr) << "a new main window appeared";
    EXPECT_EQ(fw::OpenWindows().size(), othersOpen);
    EXPECT_FALSE(w->ControlByName<fw::Timer>("Timer1").Running()) << "the warning blinks on a closed window";
    EXPECT_EQ(w->ControlByName<fw::StaticText>("StaticText111").Text(), readOut) << "the sweep went on";
    EXPECT_EQ(fw::ReportedExceptionCount(), reported);

    // Once nothing holds it the window is destroyed, with the event loop running on.
    std::weak_ptr<Window1> watch = w;
    w.reset();
    QElapsedTimer clock;
    clock.start();
    while (!watch.expired() && clock.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(watch.expired()) << "the closed main window was never destroyed";
    if (auto credits = std::dynamic_pointer_cast<CreditWindow>(fw::GetImplicitWindow(CreditWindow::kClassName))) {
        for (int i = 0; i < 10; ++i)
            credits->ControlByName<fw::Timer>("Timer1").Fire();
        EXPECT_FALSE(credits->IsClosed());
    }
    EXPECT_EQ(fw::GetImplicitWindow(Window1::kClassName), nullptr);
    EXPECT_EQ(fw::ReportedExceptionCount(), reported);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CloseDuringAHandler,
    ::testing::Values(
        // The sweep yields once per pass; the plain scan once per try as well.
        CloseCase{"CalculateAfterTheFirstPass", nullptr, "PushButtonCalculate", 1, false},
        CloseCase{"CalculateAfterTheFifthPass", nullptr, "PushButtonCalculate", 5, false},
        CloseCase{"CalculateByTheUser", nullptr, "PushButtonCalculate", 9, true},
        CloseCase{"CalculateInsideTheScan", plainScan, "PushButtonCalculate", 3, false},
        CloseCase{"CalculatePowerCurves", powerChart, "PushButtonCalculate", 2, false},
        CloseCase{"CalculateWithTheCreditsTurning", creditsTurning, "PushButtonCalculate", 4, false},
        // A failing form: the first failure's repaint, the second's, then the sweep.
        CloseCase{"FailedLimitsFirstRepaint", failingForm, "PushButtonCalculate", 1, false},
        CloseCase{"FailedLimitsFirstRepaintByTheUser", failingForm, "PushButtonCalculate", 6, true},
        CloseCase{"FailedLimitsSecondRepaint", failingForm, "PushButtonCalculate", 9, false},
        CloseCase{"FailedLimitsSweep", failingForm, "PushButtonCalculate", 15, false},
        // Handlers that repaint the grid.
        CloseCase{"Clear", nullptr, "PushButtonClear", 3, false},
        CloseCase{"PowerModeButton", nullptr, "RadioButtonPower", 4, false},
        CloseCase{"TailRotorButton", coaxialSelected, "ButtonTailRotor", 2, false},
        // Examples: one whose own steps repaint, and ones that load the generic design first.
        CloseCase{"ExampleR22", nullptr, "RadioButtonR22", 2, false},
        CloseCase{"ExampleR22AfterTheGenericDesign", coaxialSelected, "RadioButtonR22", 2, false},
        CloseCase{"ExampleEnstromAfterTheGenericDesign", coaxialSelected, "RadioButtonEnstrom", 7, true},
        CloseCase{"ExampleCoax2D", nullptr, "RadiobuttonCH77", 3, false}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

}  // namespace
