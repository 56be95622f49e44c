// The Calculate command end to end on the main window: read-outs, design fields and the chart's
// pixels, against the pure method and the worked example's figures.

#include <QElapsedTimer>
#include <QTimer>
#include <bit>
#include <cmath>
#include <cstdint>
#include <ostream>

#include "tests/calc/calc_window_test.h"

namespace {

using calctest::CalcWindowTest;
using calctest::DesignOf;
using calctest::ExpectedLayer;
using calctest::Form;
using calctest::LoneOvalRows;
using calctest::Mode;
using calctest::PlotOptions;
using calctest::RowsWith;
using calctest::SameLayer;
using calctest::StartForm;
using method::Airfoil;

bool SameBits(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }

// Three significant digits, as the worked example gives them.
void ExpectFigure(double actual, double expected, const char* what)
{
    EXPECT_NEAR(actual, expected, std::abs(expected) * 0.005) << what;
}

using CalculationTest = CalcWindowTest;

TEST_F(CalculationTest, StartFormGivesTheWorkedExampleAndItsReadOuts)
{
    const QImage before = Layer();
    const PlotOptions pen = CurrentPen();
    Calculate();

    // The window's own fields and read-outs.
    ExpectFigure(w->Po, 116, "Po");
    ExpectFigure(w->Pt, 11.6, "Pt");
    ExpectFigure(w->Proot, 104, "Proot");
    // Po = Pmoot x (1.11 rho / roo - 0.11) gives the density back.
    ExpectFigure((w->Po / w->Pmoot + 0.11) / 1.11 * w->roo, 1.14, "rho");
    EXPECT_EQ(Text("TextFieldRpm"), "445");
    EXPECT_GT(w->omega, 445.5);
    EXPECT_LT(w->omega, 446);  // 3.142 for pi, not the full value
    EXPECT_EQ(Label("StaticTextPower"), "103.9761");
    EXPECT_EQ(Label("StaticText112"), "0.03394865");
    EXPECT_EQ(Label("StaticText80"), "175");
    EXPECT_EQ(Label("StaticText111"), "1.002245");  // f of pass 499

    // The same figures, bit for bit, from the pure method fed with the form.
    const method::Design d = DesignOf(StartForm());
    const method::Preamble pre = method::ComputePreamble(d);
    const auto passes = method::Sweep(d, Airfoil::N0012);
    ExpectFigure(pre.rho, 1.14, "rho");
    ExpectFigure(pre.vh, 7.64, "vh");
    EXPECT_TRUE(SameBits(w->Po, pre.Po));
    EXPECT_TRUE(SameBits(w->Pt, pre.Pt));
    EXPECT_TRUE(SameBits(w->Proot, pre.Proot));
    EXPECT_TRUE(SameBits(w->omega, pre.omega));
    EXPECT_TRUE(SameBits(w->Cdo, passes.back().Cdo));
    EXPECT_TRUE(SameBits(w->Dp, passes.back().Dp));
    EXPECT_EQ(Label("StaticText112"), fw::Str(pre.sigma));
    EXPECT_EQ(Label("StaticText111"), fw::Str(passes.back().f));
    ASSERT_EQ(passes.size(), 500u);

    // No warning: normal state, disk loading about 13.6.
    EXPECT_NEAR(w->Dload, 13.58, 0.01);
    EXPECT_TRUE(ChartShown());
    EXPECT_FALSE(WarningShown());
    EXPECT_FALSE(Blinking());
    EXPECT_EQ(w->n, 0);

    // Every pass drawn where the method puts it, over what the chart held.
    EXPECT_TRUE(SameLayer(Layer(), ExpectedLayer(before, d, Airfoil::N0012, pen)));
}

// The passes the worked example names, where the plot puts their boxes.
TEST_F(CalculationTest, WorkedExamplePassesLandAtTheirPixels)
{
    const auto passes = method::Sweep(DesignOf(StartForm()), Airfoil::N0012);
    struct Anchor {
        int pass;
        double V, Preq, RoC;
        int x, y;
    };
    const Anchor anchors[] = {
        {0, 0, 79.2, 3.09, 0, 207},        {100, 17.5, 47.4, 7.07, 175, 87}, {135, 23.6, 44.7, 7.41, 236, 77},
        {300, 52.5, 93.5, 1.30, 525, 260}, {499, 87.3, 316, -26.5, 873, 1093},
    };
    for (const Anchor& a : anchors) {
        SCOPED_TRACE(a.pass);
        const method::Pass& p = passes[static_cast<size_t>(a.pass)];
        EXPECT_NEAR(p.V, a.V, 0.05);
        ExpectFigure(p.Preq, a.Preq, "Preq");
        ExpectFigure(p.RoC, a.RoC, "RoC");
        EXPECT_EQ(fw::ToInt32(0 + p.V * 10), a.x);
        EXPECT_EQ(fw::ToInt32(300 - p.RoC * 30), a.y);
    }
    // Pass 135 is the highest point of the sweep.
    for (size_t i = 0; i < passes.size(); ++i) {
        if (i != 135) {
            EXPECT_LT(passes[i].RoC, passes[135].RoC) << i;
        }
    }

    Calculate();
    const QImage chart = Layer();
    // Column 0 holds only the hover box (pass 1 starts at x 1): its left edge, rows 209 to 211.
    const auto rows = RowsWith(chart, 0, 190, 230, calctest::kClimb);
    EXPECT_EQ(rows, LoneOvalRows(0, 207, 0, 190, 230));
    EXPECT_EQ(rows, (std::vector<int>{209, 210, 211}));
    // Nothing rises above the highest box's top row, y 77.
    bool top = false, above = false;
    for (int x = 0; x < 560; ++x) {
        top = top || chart.pixel(x, 77) == calctest::kClimb;
        above = above || chart.pixel(x, 76) == calctest::kClimb;
    }
    EXPECT_TRUE(top);
    EXPECT_FALSE(above);
    // The top row of the box at (236, 77): x 238 to 240.
    for (int x = 238; x <= 240; ++x)
        EXPECT_EQ(chart.pixel(x, 77), calctest::kClimb) << x;
}

// Each airfoil's law reaches the plot; Rough lies 0.003 above N 8H12 in Cdo.
TEST_F(CalculationTest, AirfoilRowsChangeTheProfileDrag)
{
    struct Row {
        const char* button;
        Airfoil airfoil;
        double hoverPreq, hoverRoC;
        int hoverY;
    };
    const Row rows[] = {
        {"Button0012", Airfoil::N0012, 79.2, 3.09, 207},
        {"Button8HClean", Airfoil::N8H12, 74.6, 3.68, 189},
        {"ButtonRough", Airfoil::Rough, 79.2, 3.09, 207},
    };
    double cdo8H12 = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.button);
        Click(r.button);
        ASSERT_TRUE(C<fw::RadioButton>(r.button).Value());
        Clear();
        const QImage before = Layer();
        Calculate();
        const method::Design d = DesignOf(StartForm());
        const auto passes = method::Sweep(d, r.airfoil);
        ExpectFigure(passes[0].Preq, r.hoverPreq, "Preq");
        ExpectFigure(passes[0].RoC, r.hoverRoC, "RoC");
        EXPECT_EQ(RowsWith(Layer(), 0, 170, 230, calctest::kClimb), LoneOvalRows(0, r.hoverY, 0, 170, 230));
        EXPECT_TRUE(SameBits(w->Cdo, passes.back().Cdo));
        EXPECT_TRUE(SameLayer(Layer(), ExpectedLayer(before, d, r.airfoil, PlotOptions{})));
        if (r.airfoil == Airfoil::N8H12)
            cdo8H12 = w->Cdo;
        if (r.airfoil == Airfoil::Rough) {
            EXPECT_NEAR(w->Cdo - cdo8H12, 0.003, 1e-15);
        }
    }
}

// The fast search and the plain scan give the same chart, read-outs and fields.
struct ScanCase {
    const char* name;
    Form form;
};

void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.name; }

class ScanEquivalence : public CalcWindowTest, public ::testing::WithParamInterface<ScanCase> {};

TEST_P(ScanEquivalence, PlainScanDrawsTheSameChart)
{
    Fill(GetParam().form);
    Calculate();
    const QImage fast = Layer();
    const std::string labels[] = {Label("StaticTextPower"), Label("StaticText112"), Label("StaticText80"),
                                  Label("StaticText111"), Text("TextFieldRpm")};
    const double fields[] = {w->Po, w->Pt, w->Proot, w->omega, w->Cdo, w->Dp};

    w->SetPlainScanForTesting(true);
    Clear();
    Calculate();
    EXPECT_TRUE(SameLayer(Layer(), fast));
    const std::string plainLabels[] = {Label("StaticTextPower"), Label("StaticText112"), Label("StaticText80"),
                                       Label("StaticText111"), Text("TextFieldRpm")};
    const double plainFields[] = {w->Po, w->Pt, w->Proot, w->omega, w->Cdo, w->Dp};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(plainLabels[i], labels[i]);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(SameBits(plainFields[i], fields[i])) << i;
}

Form HeavyRotor()
{
    Form f;
    f.weight = "1200";
    f.dia = "6";
    f.tip = "200";
    f.power = "250";
    return f;
}

Form NoTipSpeed()
{
    Form f;
    f.tip = "0";
    return f;
}

INSTANTIATE_TEST_SUITE_P(Forms, ScanEquivalence,
                         ::testing::Values(ScanCase{"StartForm", StartForm()}, ScanCase{"HeavyRotor", HeavyRotor()},
                                           ScanCase{"NoTipSpeed", NoTipSpeed()}),
                         [](const auto& info) { return std::string(info.param.name); });

// vh 13.5 m/s: the hover search runs to its bound and stops just above 10 m/s, which the hover
// box's height shows (with the real root the rotor could not climb at all).
TEST_F(CalculationTest, HeavyRotorHoverSearchStopsAtItsBound)
{
    Fill(HeavyRotor());
    Calculate();
    const method::Design d = DesignOf(HeavyRotor());
    const method::Preamble pre = method::ComputePreamble(d);
    const auto passes = method::Sweep(d, Airfoil::N0012);
    ExpectFigure(pre.vh, 13.5, "vh");
    EXPECT_GT(passes[0].vi, 10);
    EXPECT_LT(passes[0].vi, 10.0011);
    EXPECT_LT(passes[0].f, 1);
    EXPECT_EQ(fw::ToInt32(300 - passes[0].RoC * 30), 284);

    // Disk loading 42 kg/m2: the warning blinks and hides the chart, but the points are drawn.
    EXPECT_TRUE(WarningShown());
    EXPECT_FALSE(ChartShown());
    const QImage chart = Layer();
    EXPECT_EQ(RowsWith(chart, 0, 270, 300, calctest::kClimb), LoneOvalRows(0, 284, 0, 270, 300));
    EXPECT_EQ(Label("StaticText111"), fw::Str(passes.back().f));
    // The failure erased the chart before the calculation drew on it.
    Clear();
    const QImage erased = Layer();
    EXPECT_TRUE(SameLayer(chart, ExpectedLayer(erased, d, Airfoil::N0012, PlotOptions{})));
}

// A tip speed of 0: no figure is finite, every search runs to its bound, and the call ends. A rate
// of climb or power that is not a number is not plotted (it would truncate to 0, the top edge).
TEST_F(CalculationTest, NoTipSpeedFinishesWithEverySearchAtItsBound)
{
    Fill(NoTipSpeed());
    const QImage before = Layer();
    Calculate();
    const method::Design d = DesignOf(NoTipSpeed());
    const auto passes = method::Sweep(d, Airfoil::N0012, false);
    ASSERT_EQ(passes.size(), 500u);
    for (const auto& p : passes) {
        ASSERT_GT(p.vi, 10);
        ASSERT_TRUE(std::isnan(p.f));
        ASSERT_TRUE(std::isnan(p.RoC));
    }
    EXPECT_EQ(Text("TextFieldRpm"), "0");
    EXPECT_EQ(Label("StaticText80"), "0");
    EXPECT_EQ(Label("StaticText111"), fw::Str(passes.back().f));
    EXPECT_TRUE(std::isinf(w->Cdo));  // CT and CLmean are infinite
    EXPECT_TRUE(SameLayer(Layer(), before));

    // In the power mode only the finite powers show: Proot and Pmoot, no Preq.
    Click("RadioButtonPower");
    PlotOptions o = CurrentPen();
    o.mode = Mode::Power;
    const QImage empty = Layer();
    Calculate();
    EXPECT_FALSE(calctest::HasColour(Layer(), calctest::kPreq));
    EXPECT_TRUE(calctest::HasColour(Layer(), calctest::kProot));
    EXPECT_TRUE(SameLayer(Layer(), ExpectedLayer(empty, d, Airfoil::N0012, o)));
}

// A rotor diameter of 0: the rotor-speed read-out saturates instead of failing.
TEST_F(CalculationTest, NoRotorGivesASaturatedRotorSpeed)
{
    Form f;
    f.dia = "0";
    Fill(f);
    Calculate();
    EXPECT_TRUE(std::isinf(w->omega));
    EXPECT_EQ(Text("TextFieldRpm"), "2147483647");
    EXPECT_TRUE(std::isinf(w->Dload));
    EXPECT_TRUE(WarningShown());
}

TEST_F(CalculationTest, TwoCalculationsDrawTheSamePoints)
{
    Calculate();
    const QImage first = Layer();
    const std::string f = Label("StaticText111");
    Calculate();  // nothing is erased in between: the points land on the first ones
    EXPECT_TRUE(SameLayer(Layer(), first));
    Clear();
    Calculate();
    EXPECT_TRUE(SameLayer(Layer(), first));
    EXPECT_EQ(Label("StaticText111"), f);
}

// The power mode: three boxes per pass, the Pmoot box at the top edge (-3.75 truncates to -3).
TEST_F(CalculationTest, PowerModeDrawsThreePointsPerPass)
{
    Click("RadioButtonPower");
    ASSERT_TRUE(C<fw::RadioButton>("RadioButtonPower").Value());
    C<fw::CheckBox>("CheckBoxSpecs").SetValue(true);
    w->maxspeed = 52.5;
    w->rateclimb = 6.1;
    const QImage before = Layer();
    PlotOptions o = CurrentPen();
    o.mode = Mode::Power;
    Calculate();
    const QImage chart = Layer();

    const char* labels[] = {"StaticTextP1", "StaticTextP2", "StaticTextP3", "StaticTextP4", "StaticTextP5"};
    const char* texts[] = {"0", "25", "50", "75", "100"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Label(labels[i]), texts[i]);
    EXPECT_EQ(RowsWith(chart, 0, 90, 130, calctest::kPreq), LoneOvalRows(0, 107, 0, 90, 130, o.penWidth));
    EXPECT_EQ(RowsWith(chart, 0, 30, 70, calctest::kProot), LoneOvalRows(0, 47, 0, 30, 70, o.penWidth));
    EXPECT_EQ(RowsWith(chart, 0, 0, 20, calctest::kPmoot), LoneOvalRows(0, -3, 0, 0, 20, o.penWidth));
    EXPECT_EQ(RowsWith(chart, 0, 0, 20, calctest::kPmoot), (std::vector<int>{0, 1}));
    EXPECT_FALSE(calctest::HasColour(chart, calctest::kClimb));
    EXPECT_FALSE(calctest::HasColour(chart, calctest::kMarks));  // never in the power mode
    EXPECT_TRUE(SameLayer(chart, ExpectedLayer(before, DesignOf(StartForm()), Airfoil::N0012, o)));
}

// The power axis by engine power, 50 and 140 hp included; each case starts from another row's
// labels so that the texts are seen to be rewritten.
struct AxisCase {
    const char* power;
    const char* previousPower;
    const char* labels[5];
    int pmootY;
};

void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.power << " hp"; }

class PowerAxis : public CalcWindowTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(PowerAxis, LabelsAndScaleFollowTheEnginePower)
{
    const AxisCase& c = GetParam();
    Click("RadioButtonPower");
    Form f;
    f.power = c.previousPower;
    Fill(f);
    Calculate();
    f.power = c.power;
    Fill(f);
    Clear();
    Calculate();
    const char* names[] = {"StaticTextP1", "StaticTextP2", "StaticTextP3", "StaticTextP4", "StaticTextP5"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Label(names[i]), c.labels[i]) << names[i];
    EXPECT_EQ(Label("StaticTextP6"), "hp");
    const int pen = C<fw::Canvas>("Canvas1").Graphics().PenWidth();
    const auto rows = RowsWith(Layer(), 0, 0, 300, calctest::kPmoot);
    EXPECT_FALSE(rows.empty());
    EXPECT_EQ(rows, LoneOvalRows(0, c.pmootY, 0, 0, 300, pen));
}

INSTANTIATE_TEST_SUITE_P(
    EnginePowers, PowerAxis,
    ::testing::Values(AxisCase{"150", "40", {"0", "50", "100", "150", "200"}, 115},
                      AxisCase{"125", "150", {"0", "25", "50", "75", "100"}, -3},
                      AxisCase{"140", "125", {"0", "50", "100", "150", "200"}, 127},
                      AxisCase{"50", "40", {"0", "25", "50", "75", "100"}, 178},
                      AxisCase{"40", "150", {"0", "10", "20", "30", "40"}, 60}),
    [](const auto& info) { return std::string("P") + info.param.power; });

// The example's marks in the rate-of-climb mode, drawn with the pen the points left (2 x 2).
struct MarksCase {
    const char* name;
    double maxspeed, rateclimb;
    bool ticked;
};

void PrintTo(const MarksCase& c, std::ostream* os) { *os << c.name; }

class PerformanceMarks : public CalcWindowTest, public ::testing::WithParamInterface<MarksCase> {};

TEST_P(PerformanceMarks, StrokesStandAtThePublishedFigures)
{
    const MarksCase& c = GetParam();
    w->maxspeed = c.maxspeed;
    w->rateclimb = c.rateclimb;
    C<fw::CheckBox>("CheckBoxSpecs").SetValue(c.ticked);
    const QImage before = Layer();
    Calculate();
    const QImage chart = Layer();
    PlotOptions o;
    o.specs = c.ticked;
    o.maxspeed = c.maxspeed;
    o.rateclimb = c.rateclimb;
    EXPECT_TRUE(SameLayer(chart, ExpectedLayer(before, DesignOf(StartForm()), Airfoil::N0012, o)));
    if (!c.ticked) {
        EXPECT_FALSE(calctest::HasColour(chart, calctest::kMarks));
        return;
    }
    // The vertical stroke: x xs..xs+1, from y 250 down to the bottom edge.
    const int xs = fw::ToInt32(c.maxspeed * 10);
    std::vector<int> column;
    for (int y = 250; y < 300; ++y)
        column.push_back(y);
    EXPECT_EQ(RowsWith(chart, xs, 240, 300, calctest::kMarks), column);
    EXPECT_EQ(RowsWith(chart, xs + 1, 240, 300, calctest::kMarks), column);
    EXPECT_TRUE(RowsWith(chart, xs + 2, 240, 300, calctest::kMarks).empty());
    if (xs > 0) {
        EXPECT_TRUE(RowsWith(chart, xs - 1, 240, 300, calctest::kMarks).empty());
    }
    // The horizontal stroke: rows yr and yr + 1 from x 50 to 201 (out of sight at y 300).
    const int yr = fw::ToInt32(300 - c.rateclimb * 30);
    if (yr >= 0 && yr < 300) {
        for (int x : {50, 120, 201}) {
            EXPECT_EQ(chart.pixel(x, yr), calctest::kMarks) << x;
            EXPECT_EQ(chart.pixel(x, yr + 1), calctest::kMarks) << x;
            EXPECT_NE(chart.pixel(x, yr - 1), calctest::kMarks) << x;
            EXPECT_NE(chart.pixel(x, yr + 2), calctest::kMarks) << x;
        }
        EXPECT_NE(chart.pixel(49, yr), calctest::kMarks);
        EXPECT_NE(chart.pixel(202, yr), calctest::kMarks);
    }
}

INSTANTIATE_TEST_SUITE_P(Marks, PerformanceMarks,
                         ::testing::Values(MarksCase{"R22Figures", 52.5, 6.1, true},
                                           MarksCase{"GenericDesign", 0, 0, true},
                                           MarksCase{"Unticked", 52.5, 6.1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A chart-mode button erases the chart and draws nothing; the next Calculate draws in the new mode.
TEST_F(CalculationTest, ModeButtonsEraseAndDrawNothing)
{
    Clear();
    const QImage empty = Layer();
    Calculate();
    ASSERT_FALSE(SameLayer(Layer(), empty));
    const std::string readOut = Label("StaticText111");

    Click("RadioButtonPower");
    EXPECT_TRUE(SameLayer(Layer(), empty));
    EXPECT_EQ(Label("StaticText111"), readOut);
    Calculate();
    EXPECT_TRUE(calctest::HasColour(Layer(), calctest::kPreq));
    EXPECT_FALSE(calctest::HasColour(Layer(), calctest::kClimb));

    Click("RadioButtonClimb");
    EXPECT_TRUE(SameLayer(Layer(), empty));
    Click("RadioButtonClimb");  // the selected button: nothing happens
    EXPECT_TRUE(SameLayer(Layer(), empty));
}

// A second Calculate that arrives through a yield of a running calculation is ignored at once.
TEST_F(CalculationTest, CalculateDuringACalculationIsIgnored)
{
    Form heavy;  // within limits, about 1.8 million tries with the plain scan
    heavy.weight = "1200";
    heavy.dia = "8";
    heavy.power = "250";
    Fill(heavy);
    w->SetPlainScanForTesting(true);
    Clear();
    const QImage before = Layer();

    bool running = false, nestedRan = false, nestedDuringRun = false;
    qint64 nestedMs = -1;
    QTimer::singleShot(0, [&] {
        nestedRan = true;
        nestedDuringRun = running;
        Type("EditFieldWeight", "900");  // a nested calculation would read this
        QElapsedTimer t;
        t.start();
        Calculate();
        nestedMs = t.elapsed();
    });
    running = true;
    QElapsedTimer outer;
    outer.start();
    Calculate();
    const qint64 outerMs = outer.elapsed();
    running = false;

    ASSERT_TRUE(nestedRan);
    EXPECT_TRUE(nestedDuringRun);
    EXPECT_LT(nestedMs, outerMs / 4) << "outer " << outerMs << " ms";
    EXPECT_EQ(w->W, 1200);
    const method::Design d = DesignOf(heavy);
    EXPECT_EQ(Label("StaticText111"), fw::Str(method::Sweep(d, Airfoil::N0012).back().f));
    EXPECT_TRUE(SameLayer(Layer(), ExpectedLayer(before, d, Airfoil::N0012, PlotOptions{})));

    // The guard is released: the next Calculate runs and reads the new weight.
    Calculate();
    EXPECT_EQ(w->W, 900);
}

// The sweep takes no snapshot of the design fields: a unit switch during a calculation, which
// rewrites them through the conversion, applies from the next pass on.
TEST_F(CalculationTest, FieldsChangedDuringACalculationApplyToLaterPasses)
{
    Form heavy;  // long enough with the plain scan to meet a yield
    heavy.weight = "1200";
    heavy.dia = "8";
    heavy.power = "250";
    Fill(heavy);
    w->SetPlainScanForTesting(true);
    bool switched = false;
    QTimer::singleShot(0, [&] {
        Click("ButtonUS");
        switched = true;
    });
    Calculate();
    ASSERT_TRUE(switched);
    ASSERT_EQ(w->VTip, 174);  // 573 ft/s read back

    method::Design now = DesignOf(heavy);
    now.W = w->W;
    now.R = w->R;
    now.c = w->c;
    now.VTip = w->VTip;
    now.temp = w->temp;
    now.Arunko = w->Arunko;
    method::Preamble pre = method::ComputePreamble(DesignOf(heavy));  // density and vh stay
    pre.Proot = w->Proot;
    double mu = 0;
    for (int i = 0; i < 499; ++i)
        mu = mu + 0.001;
    const method::Pass last = method::ComputePass(now, pre, mu, Airfoil::N0012, 0);
    EXPECT_TRUE(SameBits(w->Dp, last.Dp));
    EXPECT_TRUE(SameBits(w->Cdo, last.Cdo));
    EXPECT_EQ(Label("StaticText111"), fw::Str(last.f));
}

}  // namespace
