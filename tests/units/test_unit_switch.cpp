// The unit switch: conversions of the form's figures, labels, unit buttons and altitude lists.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "units_test.h"

namespace {

// Field texts typed and expected around one round trip from metric to US units and back. An empty
// list types or checks nothing.
struct RoundTrip {
    const char* name;
    FieldTexts typedMetric;  // typed on the metric start form
    FieldTexts us;           // after "US"
    FieldTexts typedUS;      // then typed on the US form
    FieldTexts metric;       // after "Metric"
};

// Worked numbers: 600 kg shows as 1321.6 lb and comes back as 600. The frontal area 1 m² gives
// 10.7 ft², which comes back as 1 since the return computes 10.7 × 0.093 + 0.1 = 1.0951. A typed
// 10.8 gives 1.1044 and shows "1.1". For temperature, −12.3 °C gives 9.86 °F, shown as 9, and 9 °F
// gives −12.78, shown as −12.7. Both directions cut toward zero. The blade count 2.7 becomes 2
// either way, and power is never converted.
const RoundTrip kRoundTrips[] = {
    {"StartForm", {},
     {{"EditFieldWeight", "1321.6"}, {"EditFieldBladesnumber", "2"}, {"EditFieldRotorDia", "24.6"},
      {"EditFieldBladeChord", "7.88"}, {"EditFieldTipSpeed", "573"}, {"EditFieldBladeWeight", "33.1"},
      {"EditFieldTemperature", "68"}, {"TextFieldFrontal", "16.1"}, {"EditFieldPower", "125"},
      {"EditFieldPowerTail", "10"}, {"TextFieldDrag", "0.35"}},
     {},
     {{"EditFieldWeight", "600"}, {"EditFieldBladesnumber", "2"}, {"EditFieldRotorDia", "7.5"},
      {"EditFieldBladeChord", "0.2"}, {"EditFieldTipSpeed", "175"}, {"EditFieldBladeWeight", "15"},
      {"EditFieldTemperature", "20"}, {"TextFieldFrontal", "1.5"}, {"EditFieldPower", "125"},
      {"EditFieldPowerTail", "10"}, {"TextFieldDrag", "0.35"}}},
    {"DigitsBeyondTheMetricTexts",
     {{"EditFieldWeight", "622"}, {"EditFieldRotorDia", "7.67"}, {"EditFieldBladeChord", "0.133"},
      {"EditFieldTipSpeed", "208"}, {"EditFieldTemperature", "20.5"}},
     {{"EditFieldWeight", "1370.1"}, {"EditFieldRotorDia", "25.15"}, {"EditFieldBladeChord", "5.24"},
      {"EditFieldTipSpeed", "681"}, {"EditFieldTemperature", "68"}},
     {},
     {{"EditFieldWeight", "622"}, {"EditFieldRotorDia", "7.6"}, {"EditFieldBladeChord", "0.13"},
      {"EditFieldTipSpeed", "208"}, {"EditFieldTemperature", "20"}}},
    // The factor 10 comes before the division for the gross weight and after it for the blade weight.
    {"GrossAndBladeWeight", {{"EditFieldWeight", "68.1"}, {"EditFieldBladeWeight", "68.1"}},
     {{"EditFieldWeight", "150.1"}, {"EditFieldBladeWeight", "150"}}, {}, {}},
    {"FrontalAreaBiasOnlyTowardMetric", {{"TextFieldFrontal", "1"}}, {{"TextFieldFrontal", "10.7"}}, {},
     {{"TextFieldFrontal", "1"}}},
    {"UsFrontalAreaGainsTheBias", {}, {}, {{"TextFieldFrontal", "10.8"}}, {{"TextFieldFrontal", "1.1"}}},
    {"TemperatureCutTowardZero", {{"EditFieldTemperature", "-12.3"}}, {{"EditFieldTemperature", "9"}}, {},
     {{"EditFieldTemperature", "-12.7"}}},
    {"TemperatureBelowFreezingInBoth", {{"EditFieldTemperature", "-41"}}, {{"EditFieldTemperature", "-41"}}, {},
     {{"EditFieldTemperature", "-40.5"}}},
    {"TemperatureExact", {{"EditFieldTemperature", "-10"}}, {{"EditFieldTemperature", "14"}}, {},
     {{"EditFieldTemperature", "-10"}}},
    {"BladeCountTowardUS", {{"EditFieldBladesnumber", "2.7"}}, {{"EditFieldBladesnumber", "2"}}, {},
     {{"EditFieldBladesnumber", "2"}}},
    {"BladeCountTowardMetric", {}, {}, {{"EditFieldBladesnumber", "2.7"}}, {{"EditFieldBladesnumber", "2"}}},
    {"PowerNotConverted", {{"EditFieldPower", "131.7"}}, {{"EditFieldPower", "131.7"}}, {},
     {{"EditFieldPower", "131.7"}}},
};

// Lets gtest print a case by its name.
void PrintTo(const RoundTrip& t, std::ostream* os) { *os << t.name; }

class RoundTripTest : public UnitsTest, public ::testing::WithParamInterface<RoundTrip> {};

// Types the metric figures, switches to US and checks, types US figures, then switches back and
// checks.
TEST_P(RoundTripTest, FieldTextsAfterEachSwitch)
{
    const RoundTrip& t = GetParam();
    TypeAll(t.typedMetric);
    // Stops the case if the switch did not select US, since the US texts would then be
    // meaningless.
    Click("ButtonUS");
    ASSERT_TRUE(Selected("ButtonUS"));
    ExpectTexts(t.us, "in US units");
    TypeAll(t.typedUS);
    Click("ButtonMetric");
    ASSERT_TRUE(Selected("ButtonMetric"));
    ExpectTexts(t.metric, "back in metric units");
}

INSTANTIATE_TEST_SUITE_P(Units, RoundTripTest, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

using UnitSwitchTest = UnitsTest;

// After each switch, the window's state holds the figures that switch read from the texts it
// converted.
TEST_F(UnitSwitchTest, DesignStateHoldsWhatEachSwitchLastRead)
{
    Click("ButtonUS");
    // Read back from the US texts: the tip speed without the bias of the way back.
    EXPECT_EQ(w->VTip, 174);
    // 1321.6 × 0.454 = 600.0064, not the 600 first shown.
    EXPECT_DOUBLE_EQ(w->W, 1321.6 * 0.454);
    // Half the diameter converted from feet: 24.6 / 2 × 0.305 = 3.7515.
    EXPECT_DOUBLE_EQ(w->R, 24.6 / 2 * 0.305);
    EXPECT_EQ(w->b, 2);

    // The switch back reads the US texts, so W keeps its value.
    Click("ButtonMetric");
    // Before the truncation for display, the frontal area with its bias.
    EXPECT_EQ(w->VTip, 175);
    EXPECT_DOUBLE_EQ(w->W, 1321.6 * 0.454);
    // 16.1 × 0.093 + 0.1 = 1.5973, which is displayed as "1.5".
    EXPECT_DOUBLE_EQ(w->Arunko, 16.1 * 0.093 + 0.1);
    // (68 − 32) / 1.8 = 20.
    EXPECT_DOUBLE_EQ(w->temp, (68 - 32) / 1.8);
}

// Neither the power figure, its label nor the power setting changes over three round trips.
TEST_F(UnitSwitchTest, PowerAndSettingSurviveRepeatedSwitches)
{
    // Index 1 shows as "90".
    C<fw::PopupMenu>("PopupMenupowerpct").SetListIndex(1);
    for (int i = 0; i < 3; ++i) {
        Click("ButtonUS");
        EXPECT_EQ(Label("StaticText22"), "Power (Hp and %)");
        Click("ButtonMetric");
        EXPECT_EQ(Label("StaticText22"), "Power (Hp and %)");
    }
    EXPECT_EQ(Text("EditFieldPower"), "125");
    EXPECT_EQ(PopupText("PopupMenupowerpct"), "90");
}

// One label's text at start, after the switch to US and after the switch back.
struct UnitLabel {
    const char* name;
    const char* atStart;
    const char* us;
    const char* metric;
};

// Several start texts differ from the switch's metric texts in case or spacing, for example "Rotor
// diameter (m)" and "Blade chord  (m)". Labels therefore do not return to their start texts.
const UnitLabel kLabels[] = {
    {"StaticText12", "Gross Weight (kg)", "Gross Weight (lb)", "Gross Weight (kg)"},
    {"StaticText3", "Rotor diameter (m)", "Rotor Diameter (ft)", "Rotor Diameter (m)"},
    {"StaticText5", "Blade chord  (m)", "Blade Chord (in)", "Blade Chord (m)"},
    {"StaticText6", "Blade Weight (kg)", "Blade Weight (lb)", "Blade Weight (kg)"},
    {"StaticText22", "Power (Hp and %)", "Power (Hp and %)", "Power (Hp and %)"},
    {"StaticText34", "Altitude  (m)", "Altitude (ft)", "Altitude (m)"},
    {"StaticText35", "Temperature (deg C)", "Temperature (deg F)", "Temperature (deg C)"},
    {"StaticTextFrontal", "  m2", "sqr feet", "  m2"},
    {"StaticTextTipSpeed", "Tip speed m/s", "Tip Speed fps", "Tip Speed m/s"},
};

TEST_F(UnitSwitchTest, LabelsAfterEachSwitch)
{
    for (const UnitLabel& l : kLabels)
        EXPECT_EQ(Label(l.name), l.atStart) << l.name;
    Click("ButtonUS");
    for (const UnitLabel& l : kLabels)
        EXPECT_EQ(Label(l.name), l.us) << l.name;
    Click("ButtonMetric");
    for (const UnitLabel& l : kLabels)
        EXPECT_EQ(Label(l.name), l.metric) << l.name;
}

// The unit buttons disable the selected system, and only that system's altitude list is visible.
// Each list keeps its index while hidden.
TEST_F(UnitSwitchTest, ButtonsAndAltitudeListsFollowTheUnitSystem)
{
    // Index 2 shows "1000" and index 3 shows "6000", as checked after each switch.
    C<fw::PopupMenu>("PopupMenum").SetListIndex(2);
    C<fw::PopupMenu>("PopupMenuft").SetListIndex(3);
    EXPECT_FALSE(C<fw::RadioButton>("ButtonMetric").Enabled());
    EXPECT_TRUE(C<fw::RadioButton>("ButtonUS").Enabled());
    EXPECT_TRUE(Visible("PopupMenum"));
    EXPECT_FALSE(Visible("PopupMenuft"));

    Click("ButtonUS");
    EXPECT_TRUE(C<fw::RadioButton>("ButtonMetric").Enabled());
    EXPECT_FALSE(C<fw::RadioButton>("ButtonUS").Enabled());
    EXPECT_FALSE(Visible("PopupMenum"));
    EXPECT_TRUE(Visible("PopupMenuft"));
    EXPECT_EQ(PopupText("PopupMenuft"), "6000");

    Click("ButtonMetric");
    EXPECT_FALSE(C<fw::RadioButton>("ButtonMetric").Enabled());
    EXPECT_TRUE(C<fw::RadioButton>("ButtonUS").Enabled());
    EXPECT_TRUE(Visible("PopupMenum"));
    EXPECT_FALSE(Visible("PopupMenuft"));
    EXPECT_EQ(PopupText("PopupMenum"), "1000");
    EXPECT_EQ(PopupText("PopupMenuft"), "6000");
}

// Setting Metric while already metric, or clicking it while it is disabled, changes nothing. From
// US units, setting it from code runs the full switch.
TEST_F(UnitSwitchTest, MetricFromCodeActsOnlyInUSUnits)
{
    const std::string start = Snapshot();
    C<fw::RadioButton>("ButtonMetric").SetValue(true);
    // The button is selected and disabled, so the click has no effect.
    Click("ButtonMetric");  // selected and disabled
    EXPECT_EQ(Snapshot(), start);

    Click("ButtonUS");
    // Runs the switch back exactly as a click would, as the labels, lists and texts below show.
    C<fw::RadioButton>("ButtonMetric").SetValue(true);
    EXPECT_TRUE(Selected("ButtonMetric"));
    EXPECT_FALSE(Selected("ButtonUS"));
    EXPECT_FALSE(C<fw::RadioButton>("ButtonMetric").Enabled());
    EXPECT_TRUE(C<fw::RadioButton>("ButtonUS").Enabled());
    EXPECT_TRUE(Visible("PopupMenum"));
    EXPECT_FALSE(Visible("PopupMenuft"));
    EXPECT_EQ(Label("StaticText3"), "Rotor Diameter (m)");
    // Back to 7.5 m and 175 m/s from 24.6 ft and 573 fps.
    EXPECT_EQ(Text("EditFieldRotorDia"), "7.5");
    EXPECT_EQ(Text("EditFieldTipSpeed"), "175");
}

// Calculate in US units reads the tip speed as 174 from "573", where the switch back to metric
// gives 175.
TEST_F(UnitSwitchTest, CalculateInUSUnitsUsesTheTipSpeedWithoutTheBias)
{
    Click("ButtonUS");
    ASSERT_EQ(Text("EditFieldTipSpeed"), "573");
    Click("PushButtonCalculate");
    EXPECT_EQ(w->VTip, 174);
    // The result label shows the same 174 that Calculate read.
    EXPECT_EQ(Label("StaticText80"), "174");
    EXPECT_FALSE(Visible("StaticTextLimits"));

    Click("ButtonMetric");
    // After the switch back, Calculate reads the metric "175".
    Click("PushButtonCalculate");
    EXPECT_EQ(w->VTip, 175);
}

// A case named after the limit it tests, with the metric figures it types.
struct LimitCase {
    const char* name;
    FieldTexts typed;
};

// Each passes its limit exactly in metric units; the bias added toward US units lifts it just above.
const LimitCase kLimitCases[] = {
    {"GrossWeight", {{"EditFieldWeight", "1200"}, {"EditFieldRotorDia", "8"}}},
    {"RotorDiameter", {{"EditFieldRotorDia", "12"}}},
    {"BladeChord", {{"EditFieldBladeChord", "0.3"}}},
};

void PrintTo(const LimitCase& t, std::ostream* os) { *os << t.name; }

// Runs the same two calculations for each kLimitCases entry.
class LimitAfterConversionTest : public UnitsTest, public ::testing::WithParamInterface<LimitCase> {};

// The same figures pass the limits in metric units and fail them after conversion to US units.
TEST_P(LimitAfterConversionTest, FailsOnlyInUSUnits)
{
    TypeAll(GetParam().typed);
    Click("PushButtonCalculate");
    // In metric units the calculation passes: no warning, no blinking, and the chart stays shown.
    EXPECT_FALSE(Visible("StaticTextLimits"));
    EXPECT_FALSE(C<fw::Timer>("Timer1").Running());
    EXPECT_TRUE(Visible("Canvas1"));

    // The switch converts the typed figures; Calculate then reads the US texts.
    Click("ButtonUS");
    Click("PushButtonCalculate");
    // After the conversion the failure shows the warning, starts the blink timer and hides the
    // chart.
    EXPECT_TRUE(Visible("StaticTextLimits"));
    EXPECT_TRUE(C<fw::Timer>("Timer1").Running());
    EXPECT_FALSE(Visible("Canvas1"));
}

INSTANTIATE_TEST_SUITE_P(Units, LimitAfterConversionTest, ::testing::ValuesIn(kLimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
