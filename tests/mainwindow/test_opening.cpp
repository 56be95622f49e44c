// The main window right after its opening: the design state read from the start form, the
// start selections, the stopped blink timer and the untouched declared-only fields.

#include <cmath>

#include "app/pictures.h"
#include "tests/mainwindow/design_state_fields.h"
#include "tests/support/event_loop.h"
#include "tests/support/main_window_test.h"

namespace {

using MainWindowOpening = MainWindowTest;

TEST_F(MainWindowOpening, DesignStateHoldsTheStartFormInMetricUnits)
{
    // The actual values are read when the vector is built, before any check runs.
    struct Field {
        const char* name;
        double value;
        double actual;
    };
    // Equality is exact on doubles. Integer fields such as b and n are widened to double for the
    // comparison.
    const std::vector<Field> fields = {
        {"W", 600, w->W},           {"b", 2, double(w->b)},     {"R", 3.75, w->R},          {"c", 0.2, w->c},
        {"VTip", 175, w->VTip},     {"m", 15, w->m},            {"alt", 0, w->alt},         {"temp", 20, w->temp},
        {"Arunko", 1.5, w->Arunko}, {"Pmoot", 125, w->Pmoot},   {"roo", 1.225, w->roo},     {"g", 9.81, w->g},
        {"pi", 3.142, w->pi},
        // Set only by Calculate and the calculation.
        {"scx", 0, w->scx},         {"scy", 0, w->scy},         {"sck", 0, w->sck},         {"cdho", 0, w->cdho},
        {"Po", 0, w->Po},           {"Pt", 0, w->Pt},           {"Proot", 0, w->Proot},     {"Cdo", 0, w->Cdo},
        {"Dp", 0, w->Dp},           {"Dload", 0, w->Dload},     {"n", 0, double(w->n)},
        {"rateclimb", 0, w->rateclimb}, {"maxspeed", 0, w->maxspeed},
        // The first showing of the chart repainted it, which keeps the whole rotor speed.
        {"omega", 445, w->omega},
    };
    for (const Field& f : fields)
        EXPECT_EQ(f.actual, f.value) << f.name;
    // The read-out shows the same whole rotor speed that omega holds.
    EXPECT_EQ(Text("TextFieldRpm"), "445");
}

// 175/3.75 = 46.666…, times 60 is 2800, halved is 1400, and divided by 3.142 that is about
// 445.576. Dividing by pi instead gives about 445.634.
TEST_F(MainWindowOpening, MetricReaderKeepsTheRotorSpeedWithThreeDecimalsOfPi)
{
    w->MetricUnits();
    // The expected value is written in the same order of operations, so exact equality holds.
    EXPECT_EQ(w->omega, 175 / 3.75 * 60 / 2 / 3.142);
    EXPECT_LT(w->omega, 175 / 3.75 * 60 / 2 / M_PI) << "3.142 is slightly more than pi";
    EXPECT_GT(w->omega, 445.5);
    // The field shows 445, not 446, so the read-out drops the fraction rather than rounding it.
    EXPECT_EQ(Text("TextFieldRpm"), "445");
}

TEST_F(MainWindowOpening, StartSelectionsAndVisibility)
{
    // Each visibility is checked twice: once as the control's flag and once as the Qt widget's own
    // state.
    EXPECT_TRUE(C<fw::PopupMenu>("PopupMenum").Visible());
    EXPECT_TRUE(C<fw::PopupMenu>("PopupMenum").Widget()->isVisible());
    EXPECT_FALSE(C<fw::PopupMenu>("PopupMenuft").Visible());
    EXPECT_FALSE(C<fw::PopupMenu>("PopupMenuft").Widget()->isVisible());
    EXPECT_EQ(Label("StaticTextFrontal"), "  m2");
    EXPECT_TRUE(C<fw::RadioButton>("ButtonTailRotor").Value());
    EXPECT_FALSE(C<fw::RadioButton>("ButtonCoaxial").Value());
    EXPECT_TRUE(C<fw::RadioButton>("ButtonMetric").Value());
    // The selected metric option starts disabled.
    EXPECT_FALSE(C<fw::RadioButton>("ButtonMetric").Enabled());
    EXPECT_FALSE(C<fw::TextField>("TextFieldRpm").Enabled()) << "the read-out cannot be edited";
    EXPECT_TRUE(C<fw::Canvas>("Canvas1").Visible());
    EXPECT_TRUE(C<fw::Canvas>("Canvas1").Painted());
    EXPECT_FALSE(C<fw::StaticText>("StaticTextLimits").Visible());
    EXPECT_FALSE(C<fw::Timer>("Timer1").Enabled());
    EXPECT_FALSE(C<fw::Timer>("Timer1").Running());
}

TEST_F(MainWindowOpening, NoHandlerRanWhileBuilding)
{
    // The selected fuselage button's handler would have written its own drag coefficient.
    EXPECT_EQ(Text("TextFieldDrag"), "0.35");
    EXPECT_EQ(Text("TextFieldFrontal"), "1.5");
    // The chart still shows the backdrop given in its table row.
    EXPECT_EQ(C<fw::Canvas>("Canvas1").Backdrop(), app::ohtail3());
    EXPECT_EQ(w->n, 0);
}

TEST_F(MainWindowOpening, TheStoppedBlinkTimerNeverFires)
{
    runEvents(450);  // two periods and more
    // n stays 0, and neither the canvas nor the warning has changed visibility, so no blink step
    // ran.
    EXPECT_EQ(w->n, 0);
    EXPECT_TRUE(C<fw::Canvas>("Canvas1").Visible());
    EXPECT_FALSE(C<fw::StaticText>("StaticTextLimits").Visible());
}

TEST_F(MainWindowOpening, DeclaredOnlyFieldsStayEmptyThroughAnySequenceOfCommands)
{
    // Walks both lists of member pointers on the window. Number fields must be 0 and text fields
    // empty, and each failure names the field and the step just taken.
    const auto expectEmpty = [&](const char* after) {
        for (const auto& [name, field] : mwtest::DeclaredOnlyNumbers())
            EXPECT_EQ((*w).*field, 0) << name << " after " << after;
        for (const auto& [name, field] : mwtest::DeclaredOnlyTexts())
            EXPECT_EQ((*w).*field, "") << name << " after " << after;
    };
    // The fatal size check keeps the loops from passing vacuously on empty lists.
    ASSERT_EQ(mwtest::DeclaredOnlyNumbers().size() + mwtest::DeclaredOnlyTexts().size(), 32u);
    expectEmpty("the opening");

    Click("PushButtonCalculate");
    expectEmpty("Calculate");
    Type("EditFieldWeight", "1500");  // beyond its limit: the warning blinks
    Click("PushButtonCalculate");
    // The timer is fired by hand seven times, so the blink steps run without waiting on real time.
    for (int i = 0; i < 7; ++i)
        C<fw::Timer>("Timer1").Fire();
    expectEmpty("a blinking warning");
    Click("PushButtonClear");
    Click("RadioButtonPower");
    // The metric option is cleared before the US and back-to-metric conversions are called
    // directly.
    C<fw::RadioButton>("ButtonMetric").SetValue(false);
    w->USunits();
    w->ReconversionToMetric();
    C<fw::Canvas>("Canvas1").Refresh(true);
    Click("PushButtonCalculate");
    expectEmpty("US units");
    Click("RadioButtonR22");
    Click("ButtonCoaxial");
    expectEmpty("the example designs");
}

}  // namespace
