// Which controls of the main window have handlers, and that each Action reaches its own one.

#include <QAbstractButton>
#include <set>
#include <string>

#include "mainwindow/layout.h"
#include "tests/support/main_window_test.h"

namespace {

// The 33 controls whose Action the window handles, in binding order.
const char* const kActionControls[] = {
    "ButtonDrag",          "ButtonPodBoom",      "ButtonStreamlined",   "Button0012",         "Button8HClean",
    "ButtonRough",         "PushButtonCalculate", "PushButtonClear",    "ButtonMetric",       "ButtonUS",
    "ButtonOnePlace",      "ButtonSbyS",         "ButtonTandem",        "RadioButtonR22",     "RadioButtonGyrodyne",
    "RadiobuttonCH77",     "RadioButtonFW61",    "RadioButtonEnstrom",  "ButtonTailRotor",    "ButtonCoaxial",
    "RadioButtonCicar",    "RadioButtonKamov",   "RadioButtonMosqAir",  "RadioButtonDrone",   "RadioButtonHRSafari",
    "RadioButtonTaloon",   "RadioButtonMoquito", "Timer1",              "RadioButtonFW223",   "RadioButton300C",
    "RadioButtonR4",       "RadioButtonClimb",   "RadioButtonPower",
};

constexpr QRgb kGrey = 0xFF646464;  // RGB(100, 100, 100), opaque
// Opaque red as the layer stores it after drawing in RGB(255, 0, 0); the mark at (5, 295) is
// compared with it to tell whether a repaint erased the layer.
constexpr QRgb kMarker = 0xFFFF0000;

using MainWindowEvents = MainWindowTest;

TEST_F(MainWindowEvents, OnlyTheBoundControlsHaveHandlers)
{
    // A set collapses repeated names, so the size check catches a name listed twice in the array.
    const std::set<std::string> withAction(std::begin(kActionControls), std::end(kActionControls));
    ASSERT_EQ(withAction.size(), 33u);
    // Counted apart from the per-control checks: a listed name that matches no control in
    // Controls() passes those checks but leaves this total under 33.
    int actions = 0;
    for (fw::Control* control : w->Controls()) {
        SCOPED_TRACE(control->Name());
        const bool bound = withAction.count(control->Name()) > 0;
        EXPECT_EQ(control->HasEventHandler("Action"), bound);
        actions += control->HasEventHandler("Action");
        EXPECT_EQ(control->HasEventHandler("Open"), control->Name() == "Canvas1");
        for (const char* other : {"Paint", "Change", "TextChange", "MouseDown", "KeyDown", "GotFocus", "LostFocus",
                                  "Close", "DropObject"})
            EXPECT_FALSE(control->HasEventHandler(other)) << other;
    }
    EXPECT_EQ(actions, 33);
}

TEST_F(MainWindowEvents, OnlyTheChartCanvasPaints)
{
    // Refresh(true) erases the layer and then repaints; a canvas with no paint handler keeps a
    // fully transparent layer, so counting pixels with nonzero alpha shows which canvases drew.
    for (const char* name : {"Canvas1", "Canvas2", "CanvasFuselage", "CanvasGyro"}) {
        SCOPED_TRACE(name);
        auto& canvas = C<fw::Canvas>(name);
        canvas.Refresh(true);
        const QImage& layer = canvas.Graphics().Layer();
        int drawn = 0;
        for (int y = 0; y < layer.height(); ++y)
            for (int x = 0; x < layer.width(); ++x)
                drawn += qAlpha(layer.pixel(x, y)) != 0;
        // The name becomes a std::string so the comparison is of text; comparing two const char*
        // would compare addresses.
        if (std::string(name) == "Canvas1")
            EXPECT_GT(drawn, 0);
        else
            EXPECT_EQ(drawn, 0) << "a canvas without a paint handler stays empty";
    }
}

TEST_F(MainWindowEvents, CanvasOpenSelectsTheTailRotorAndStopsTheTimer)
{
    // Starts from the opposite of what Open sets up, so each expectation below can only pass
    // through the handler's own effect.
    C<fw::RadioButton>("ButtonTailRotor").SetValue(false);
    C<fw::Timer>("Timer1").SetEnabled(true);
    C<fw::Canvas>("Canvas1").RaiseEvent("Open");
    EXPECT_TRUE(C<fw::RadioButton>("ButtonTailRotor").Value());
    EXPECT_FALSE(C<fw::RadioButton>("ButtonCoaxial").Value());
    EXPECT_FALSE(C<fw::Timer>("Timer1").Enabled());
    EXPECT_FALSE(C<fw::Timer>("Timer1").Running());
}

// Each Action, raised on a window whose chart is hidden and marked, shows the effect that belongs to
// its own handler and no effect that belongs only to another one: only Calculate sets the chart's
// scale, only the timer counts blinks, only Clear shows the chart again, and the repaints of Clear and
// the chart-mode buttons erase the mark and draw the grid.
class ActionBinding : public MainWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ActionBinding, ReachesItsOwnHandler)
{
    const std::string name = GetParam();
    auto& canvas = C<fw::Canvas>("Canvas1");
    // Hidden first, so a visible canvas afterwards can only come from the Clear handler.
    canvas.SetVisible(false);
    canvas.Graphics().SetForeColor(fw::RGB(255, 0, 0));
    // The mark lies off the grid: the vertical grid lines start at x 140 and the horizontal ones
    // end at y 239, so pixel (5, 295) turns transparent only when a repaint erases the layer.
    canvas.Graphics().DrawLine(0, 295, 20, 295);
    ASSERT_EQ(canvas.Graphics().Layer().pixel(5, 295), kMarker);
    // sck and n start at 0, so afterwards sck at 10 or n at 1 can only come from the Calculate or
    // the timer handler.
    ASSERT_EQ(w->sck, 0);
    ASSERT_EQ(w->n, 0);

    // An unchanged count of reported exceptions shows that the handler returned without one being
    // reported.
    const int reported = fw::ReportedExceptionCount();
    w->FindControl(name)->RaiseEvent("Action");
    EXPECT_EQ(fw::ReportedExceptionCount(), reported) << "the handler ran to its end";

    // Each check compares two booleans: the effect appears exactly when the raised control is the
    // one that owns it.
    EXPECT_EQ(w->sck == 10, name == "PushButtonCalculate");
    EXPECT_EQ(w->n == 1, name == "Timer1");
    EXPECT_EQ(canvas.Visible(), name == "PushButtonClear");

    const QImage& layer = canvas.Graphics().Layer();
    if (name == "PushButtonClear" || name == "RadioButtonClimb" || name == "RadioButtonPower") {
        EXPECT_EQ(qAlpha(layer.pixel(5, 295)), 0) << "the repaint erased the mark";
        EXPECT_EQ(layer.pixel(140, 100), kGrey) << "and drew the grid";
    }
    if (name == "PushButtonCalculate") {
        // The start form is within limits: the points of the sweep go onto the chart, nothing is erased.
        EXPECT_EQ(layer.pixel(5, 295), kMarker);
        int blue = 0;
        for (int y = 0; y < layer.height(); ++y)
            for (int x = 0; x < layer.width(); ++x)
                blue += layer.pixel(x, y) == 0xFF171AFF;
        EXPECT_GT(blue, 0);
        EXPECT_FALSE(C<fw::StaticText>("StaticTextLimits").Visible());
    }
    if (name == "Timer1") {
        EXPECT_TRUE(C<fw::StaticText>("StaticTextLimits").Visible()) << "the first blink shows the warning";
    }
}

// Each test is named after its control, which works because every listed name is only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(MainWindowEvents, ActionBinding, ::testing::ValuesIn(kActionControls),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(MainWindowEvents, ClicksOnTheRealWidgetsReachTheHandlers)
{
    auto& canvas = C<fw::Canvas>("Canvas1");
    const auto mark = [&] {
        canvas.Graphics().SetForeColor(fw::RGB(255, 0, 0));
        canvas.Graphics().DrawLine(0, 295, 20, 295);
    };
    const auto marked = [&] { return canvas.Graphics().Layer().pixel(5, 295) == kMarker; };

    Click("PushButtonCalculate");
    EXPECT_EQ(w->sck, 10);

    mark();
    Click("RadioButtonClimb");  // already selected: nothing runs
    EXPECT_TRUE(marked());
    Click("RadioButtonPower");
    EXPECT_TRUE(C<fw::RadioButton>("RadioButtonPower").Value());
    EXPECT_FALSE(C<fw::RadioButton>("RadioButtonClimb").Value());
    // Switching the chart mode through the real widget ran its handler, and that handler's repaint
    // erased the mark.
    EXPECT_FALSE(marked());

    mark();
    Click("RadioButtonClimb");
    EXPECT_FALSE(marked());

    mark();
    // Hidden before the click, so visibility afterwards proves that the click reached the Clear
    // handler.
    canvas.SetVisible(false);
    Click("PushButtonClear");
    EXPECT_TRUE(canvas.Visible());
    EXPECT_FALSE(marked());
}

}  // namespace
