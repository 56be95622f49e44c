// The input limits, the blinking warning and the Clear command, driven through the form, the
// buttons and the blink timer's ticks.

#include <cmath>
#include <ostream>

#include "tests/calc/calc_window_test.h"

namespace {

using calctest::CalcWindowTest;
using calctest::DesignOf;
using calctest::ExpectedLayer;
using calctest::Form;
using calctest::PlotOptions;
using calctest::SameLayer;
using method::Airfoil;

class LimitsTest : public CalcWindowTest {
protected:
    void SetUp() override
    {
        CalcWindowTest::SetUp();
        auto& timer = C<fw::Timer>("Timer1");
        ASSERT_EQ(timer.Mode(), 2);
        ASSERT_EQ(timer.Period(), 200);
        // The test delivers every tick itself; keep the real ones out of the way.
        timer.SetPeriod(3600 * 1000);
    }

    void Tick() { C<fw::Timer>("Timer1").Fire(); }

    // A form with the gross weight beyond its limit, and nothing else.
    static Form Overweight()
    {
        Form f;
        f.weight = "1300";
        f.dia = "9";  // keeps the disk loading below 25
        return f;
    }

    void ExpectNormal()
    {
        EXPECT_TRUE(ChartShown());
        EXPECT_FALSE(WarningShown());
        EXPECT_FALSE(Blinking());
    }
};

// Each figure exactly at its limit passes, just beyond it fails; the calculation runs either way.
struct LimitCase {
    const char* name;
    Form form;
    bool fails;
};

Form With(void (*edit)(Form&))
{
    Form f;
    edit(f);
    return f;
}

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class LimitEdges : public LimitsTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(LimitEdges, OnlyAFigureBeyondItsLimitRaisesTheWarning)
{
    const LimitCase& c = GetParam();
    Fill(c.form);
    Calculate();
    EXPECT_EQ(Blinking(), c.fails);
    EXPECT_EQ(WarningShown(), c.fails);
    EXPECT_EQ(ChartShown(), !c.fails);
    const method::Design d = DesignOf(c.form);
    EXPECT_EQ(w->Dload, d.W / 3.142 / std::pow(d.R, 2));
    // The calculation ran all the same.
    EXPECT_EQ(Label("StaticTextPower"), fw::Str(method::ComputePreamble(d).Proot));
    EXPECT_EQ(Label("StaticText111"), fw::Str(method::Sweep(d, Airfoil::N0012).back().f));
}

INSTANTIATE_TEST_SUITE_P(
    Figures, LimitEdges,
    ::testing::Values(
        LimitCase{"StartForm", Form{}, false},
        LimitCase{"Weight1200", With([](Form& f) { f.weight = "1200"; f.dia = "8"; }), false},
        LimitCase{"Weight1200_01", With([](Form& f) { f.weight = "1200.01"; f.dia = "8"; }), true},
        LimitCase{"Blades4", With([](Form& f) { f.blades = "4"; }), false},
        LimitCase{"Blades4_9", With([](Form& f) { f.blades = "4.9"; }), false},
        LimitCase{"Blades5", With([](Form& f) { f.blades = "5"; }), true},
        LimitCase{"Diameter12", With([](Form& f) { f.dia = "12"; }), false},
        LimitCase{"Diameter12_01", With([](Form& f) { f.dia = "12.01"; }), true},
        LimitCase{"Chord0_3", With([](Form& f) { f.chord = "0.3"; }), false},
        LimitCase{"Chord0_301", With([](Form& f) { f.chord = "0.301"; }), true},
        LimitCase{"Power250", With([](Form& f) { f.power = "250"; }), false},
        LimitCase{"Power250_1", With([](Form& f) { f.power = "250.1"; }), true},
        LimitCase{"Power300At80", With([](Form& f) { f.power = "300"; f.pct = "80"; }), false},
        LimitCase{"Power300At90", With([](Form& f) { f.power = "300"; f.pct = "90"; }), true},
        // 490.9375 / 3.142 / 2.5^2 is exactly 25 in doubles.
        LimitCase{"DiskLoading25", With([](Form& f) { f.weight = "490.9375"; f.dia = "5"; }), false},
        LimitCase{"DiskLoadingAbove25", With([](Form& f) { f.weight = "490.95"; f.dia = "5"; }), true},
        LimitCase{"DiskLoading23_9", With([](Form& f) { f.weight = "1200"; f.dia = "8"; }), false},
        LimitCase{"NoRotor", With([](Form& f) { f.dia = "0"; }), true}),
    [](const auto& info) { return std::string(info.param.name); });

// In US units the form is read back through the conversion; the tip speed is truncated to whole
// metres per second, and figures converted from a metric limit land just above it.
TEST_F(LimitsTest, CalculateInUSUnitsUsesTheConvertedFigures)
{
    Click("ButtonUS");
    ASSERT_TRUE(C<fw::RadioButton>("ButtonUS").Value());
    Calculate();
    const double tip = fw::Val(Text("EditFieldTipSpeed"));
    EXPECT_EQ(w->VTip, fw::ToInt32(tip * 0.305));
    EXPECT_EQ(w->VTip, 174);  // 573 ft/s
    EXPECT_EQ(w->W, fw::Val(Text("EditFieldWeight")) * 0.454);
    EXPECT_EQ(w->R, fw::Val(Text("EditFieldRotorDia")) / 2 * 0.305);
    EXPECT_EQ(Label("StaticText80"), fw::Str(w->VTip));
    EXPECT_EQ(Text("TextFieldRpm"), fw::Str(fw::ToInt32(w->VTip / w->R * 60 / 2 / 3.142)));
    ExpectNormal();
}

struct UsCase {
    const char* name;
    Form metric;
};

void PrintTo(const UsCase& c, std::ostream* os) { *os << c.name; }

class UsLimitEdges : public LimitsTest, public ::testing::WithParamInterface<UsCase> {};

TEST_P(UsLimitEdges, MetricLimitSwitchedToUSFails)
{
    Fill(GetParam().metric);
    Click("ButtonUS");
    Calculate();
    EXPECT_TRUE(Blinking());
    EXPECT_TRUE(WarningShown());
    EXPECT_FALSE(ChartShown());
}

INSTANTIATE_TEST_SUITE_P(Figures, UsLimitEdges,
                         ::testing::Values(UsCase{"Weight1200", With([](Form& f) {
                                                      f.weight = "1200";
                                                      f.dia = "8";
                                                  })},
                                           UsCase{"Diameter12", With([](Form& f) { f.dia = "12"; })},
                                           UsCase{"Chord0_3", With([](Form& f) { f.chord = "0.3"; })}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LimitsTest, DiskLoadingIsWrittenBeforeItsTest)
{
    Calculate();
    EXPECT_NEAR(w->Dload, 13.6, 0.05);
    Fill(Overweight());
    Calculate();
    EXPECT_NEAR(w->Dload, 1300 / 3.142 / 20.25, 1e-12);  // written although the weight failed first
    Form f;
    f.weight = "1200";
    f.dia = "8";
    Fill(f);
    Calculate();
    EXPECT_NEAR(w->Dload, 23.9, 0.05);
}

// A failure erases the chart before the calculation draws: only the new points are on it.
TEST_F(LimitsTest, FailureErasesTheChartButTheCalculationStillDraws)
{
    Clear();
    const QImage empty = Layer();
    Calculate();
    Form f;
    f.power = "300";  // 300 hp fails; its points lie on the chart
    Fill(f);
    Calculate();
    EXPECT_TRUE(Blinking());
    EXPECT_FALSE(ChartShown());
    EXPECT_TRUE(SameLayer(Layer(), ExpectedLayer(empty, DesignOf(f), Airfoil::N0012, PlotOptions{})));
}

// The blink cycle after one failure, tick by tick: the label is seen for 400 ms of every 1000 ms,
// the first time for 800 ms.
TEST_F(LimitsTest, BlinkCycleTickByTick)
{
    Fill(Overweight());
    Calculate();
    ASSERT_TRUE(Blinking());
    EXPECT_EQ(w->n, 0);
    EXPECT_TRUE(WarningShown());
    EXPECT_FALSE(ChartShown());

    struct Step {
        int n;         // after the tick
        bool visible;  // the label after the tick
    };
    const Step steps[] = {
        {1, true},  {2, true},  {3, true},  {4, false}, {5, false}, {1, false}, {2, true}, {3, true},
        {4, false}, {5, false}, {1, false}, {2, true},  {3, true},  {4, false}, {5, false},
    };
    int tick = 0;
    for (const Step& s : steps) {
        Tick();
        ++tick;
        EXPECT_EQ(w->n, s.n) << "tick " << tick;
        EXPECT_EQ(WarningShown(), s.visible) << "tick " << tick;
        EXPECT_FALSE(ChartShown()) << "tick " << tick;
        EXPECT_TRUE(Blinking()) << "tick " << tick;
    }
}

// The counter survives a stop: a later failure shows the label at once only when it was 0 or 1.
struct CounterCase {
    int ticks;            // ticks of the first warning before it is stopped
    int n;                // the counter they leave
    bool shownAtFailure;  // the label right after the next failure
};

void PrintTo(const CounterCase& c, std::ostream* os) { *os << c.ticks << " ticks"; }

class CounterSurvives : public LimitsTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(CounterSurvives, NextFailureStartsFromTheKeptCounter)
{
    const CounterCase& c = GetParam();
    Fill(Overweight());
    Calculate();
    for (int i = 0; i < c.ticks; ++i)
        Tick();
    Fill(Form{});
    Calculate();  // within limits: the blinking stops, the counter stays
    ASSERT_FALSE(Blinking());
    ASSERT_FALSE(WarningShown());
    ASSERT_EQ(w->n, c.n);

    Fill(Overweight());
    Calculate();
    EXPECT_EQ(WarningShown(), c.shownAtFailure);
    EXPECT_EQ(w->n, 0);
    EXPECT_TRUE(Blinking());
    Tick();  // 200 ms later it shows in every case
    EXPECT_TRUE(WarningShown());
}

INSTANTIATE_TEST_SUITE_P(Counters, CounterSurvives,
                         ::testing::Values(CounterCase{0, 0, true}, CounterCase{1, 1, true},
                                           CounterCase{2, 2, false}, CounterCase{3, 3, false},
                                           CounterCase{4, 4, false}, CounterCase{5, 5, false},
                                           CounterCase{6, 1, true}),
                         [](const auto& info) { return "Ticks" + std::to_string(info.param.ticks); });

// Two failing figures run the failure steps twice: the second blink step starts from 0.
TEST_F(LimitsTest, TwoFailingFiguresRunTheFailureStepsTwice)
{
    Fill(Overweight());
    Calculate();
    for (int i = 0; i < 3; ++i)
        Tick();
    ASSERT_EQ(w->n, 3);
    ASSERT_TRUE(WarningShown());

    // One failing figure with n 3: the blink step hides the label.
    Calculate();
    EXPECT_FALSE(WarningShown());
    EXPECT_EQ(w->n, 0);
    for (int i = 0; i < 3; ++i)
        Tick();
    ASSERT_EQ(w->n, 3);

    // Weight and blades fail: the second failure's blink step sees n 0 and shows the label.
    Form two = Overweight();
    two.blades = "5";
    Fill(two);
    Calculate();
    EXPECT_TRUE(WarningShown());
    EXPECT_EQ(w->n, 0);
    EXPECT_TRUE(Blinking());
    EXPECT_FALSE(ChartShown());
}

// blinking -> stopped after a warning -> normal.
TEST_F(LimitsTest, WarningStatesAndTheirTransitions)
{
    Clear();
    const QImage empty = Layer();
    ExpectNormal();

    Fill(Overweight());
    Calculate();
    EXPECT_TRUE(Blinking());
    EXPECT_TRUE(WarningShown());
    EXPECT_FALSE(ChartShown());
    Tick();
    Tick();

    // Within limits after a warning: the blinking stops, but the chart stays hidden.
    Fill(Form{});
    Calculate();
    EXPECT_FALSE(Blinking());
    EXPECT_FALSE(WarningShown());
    EXPECT_FALSE(ChartShown());
    EXPECT_EQ(w->n, 2);
    EXPECT_FALSE(SameLayer(Layer(), empty));  // drawn while hidden...

    const std::string weight = Text("EditFieldWeight");
    const double po = w->Po;
    Clear();
    ExpectNormal();
    EXPECT_TRUE(SameLayer(Layer(), empty));  // ...and erased before the chart shows again
    EXPECT_EQ(w->n, 2);
    EXPECT_EQ(Text("EditFieldWeight"), weight);
    EXPECT_EQ(w->Po, po);
    EXPECT_TRUE(C<fw::RadioButton>("RadioButtonClimb").Value());
}

// Clear while blinking: the label goes at once, the timer stops, the empty chart shows again.
TEST_F(LimitsTest, ClearWhileBlinking)
{
    Clear();
    const QImage empty = Layer();
    Fill(Overweight());
    Calculate();
    Tick();
    ASSERT_TRUE(WarningShown());
    Clear();
    ExpectNormal();
    EXPECT_TRUE(SameLayer(Layer(), empty));
    EXPECT_EQ(w->n, 1);
}

// Clear in the normal state erases the points and changes nothing else.
TEST_F(LimitsTest, ClearInTheNormalState)
{
    Click("RadioButtonPower");
    Clear();
    const QImage empty = Layer();
    const auto backdrop = C<fw::Canvas>("Canvas1").Backdrop();
    Calculate();
    ASSERT_FALSE(SameLayer(Layer(), empty));
    const std::string labels[] = {Label("StaticTextP1"), Label("StaticText111"), Text("TextFieldRpm")};
    Clear();
    ExpectNormal();
    EXPECT_TRUE(SameLayer(Layer(), empty));
    EXPECT_TRUE(C<fw::RadioButton>("RadioButtonPower").Value());
    EXPECT_EQ(C<fw::Canvas>("Canvas1").Backdrop(), backdrop);
    EXPECT_EQ(Label("StaticTextP1"), labels[0]);
    EXPECT_EQ(Label("StaticText111"), labels[1]);
    EXPECT_EQ(Text("TextFieldRpm"), labels[2]);
    EXPECT_EQ(w->n, 0);
}

}  // namespace
