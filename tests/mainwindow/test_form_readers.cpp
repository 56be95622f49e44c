// Reading the form into the design state, in metric and in US units, driven by typed texts.

#include <functional>
#include <string>
#include <vector>

#include "tests/support/main_window_test.h"

namespace {

// These are the four ways a case can read the form. The last one runs the US reader and then the
// reconversion, so the reconversion's figures are the ones left.
enum class Reader { Metric, US, Reconversion, USThenReconversion };

// Gives names for trace messages; the empty string is reached only for a value outside the four
// enumerators.
const char* ReaderName(Reader r)
{
    switch (r) {
    case Reader::Metric:
        return "MetricUnits";
    case Reader::US:
        return "USunits";
    case Reader::Reconversion:
        return "ReconversionToMetric";
    case Reader::USThenReconversion:
        return "USunits+ReconversionToMetric";
    }
    return "";
}

void RunReader(Window1& w, Reader r)
{
    switch (r) {
    case Reader::Metric:
        w.MetricUnits();
        break;
    case Reader::US:
        w.USunits();
        break;
    case Reader::Reconversion:
        w.ReconversionToMetric();
        break;
    case Reader::USThenReconversion:
        w.USunits();
        w.ReconversionToMetric();
        break;
    }
}

// One row of the table: the texts typed over the defaults, the readers to try one at a time, and
// the figure to compare afterwards.
struct ReaderCase {
    const char* what;
    std::vector<std::pair<const char*, const char*>> typed;  // field, text
    std::vector<Reader> readers;
    // A plain function returning double lets one member type cover the int blade count b as well
    // as the double figures.
    double (*field)(const Window1&);
    double expected;  // compared exactly: each formula evaluated as written
    // These are the list indexes of the three popup menus, each 0 unless set. The cases show what
    // the rows mean: power row 0 is 100 %, row 1 is 90 % and row 3 is 75 %. Foot row 1 is 2000 ft
    // and row 8 is 16000 ft. Metre row 3 is 1500 m and row 10 is 5000 m.
    int powerRow = 0;
    int footRow = 0;
    int metreRow = 0;
};

double W(const Window1& w) { return w.W; }
double B(const Window1& w) { return w.b; }
double R(const Window1& w) { return w.R; }
double Chord(const Window1& w) { return w.c; }
double M(const Window1& w) { return w.m; }
double Temp(const Window1& w) { return w.temp; }
double Area(const Window1& w) { return w.Arunko; }
double Alt(const Window1& w) { return w.alt; }
double Power(const Window1& w) { return w.Pmoot; }
double Tip(const Window1& w) { return w.VTip; }

const std::vector<Reader> kAllMetric = {Reader::Metric};
// The US cases run both US paths; the US reader alone, the reconversion alone and the two in turn
// must all agree.
const std::vector<Reader> kBothUS = {Reader::US, Reader::Reconversion, Reader::USThenReconversion};
// The altitude cases leave out the reconversion alone, which keeps alt as it was, as
// ScreenChangesOfEachReader checks.
const std::vector<Reader> kUSOnly = {Reader::US, Reader::USThenReconversion};
const std::vector<Reader> kAll = {Reader::Metric, Reader::US, Reader::Reconversion, Reader::USThenReconversion};

const std::vector<ReaderCase>& Cases()
{
    // The table is built on the first call. Cases with nothing typed rely on the loop's defaults,
    // so 125 hp at 100 % is the typed "125" at row 0. For the tip speed, 573 ft/s at 0.305 m a
    // foot is 174.765 m/s and is expected as 174, and -573 as -174: whole metres per second, cut
    // toward zero.
    static const std::vector<ReaderCase> cases = {
        // Blade counts truncate toward zero, in either system.
        {"2.7 blades", {{"EditFieldBladesnumber", "2.7"}}, kAll, B, 2},
        {"-2.7 blades", {{"EditFieldBladesnumber", "-2.7"}}, kAll, B, -2},
        {"3.99 blades", {{"EditFieldBladesnumber", "3.99"}}, kAll, B, 3},
        // Power is in horsepower in both systems, after the power setting.
        {"200 hp at 90 %", {{"EditFieldPower", "200"}}, kAll, Power, 180, 1},
        {"125 hp at 100 %", {}, kAll, Power, 125, 0},
        {"150 hp at 75 %", {{"EditFieldPower", "150"}}, kAll, Power, 150.0 * 75 / 100, 3},
        // Metric figures as typed; the rotor diameter halves.
        {"weight kg", {{"EditFieldWeight", "750"}}, kAllMetric, W, 750},
        {"diameter m", {{"EditFieldRotorDia", "7.5"}}, kAllMetric, R, 3.75},
        {"chord m", {{"EditFieldBladeChord", ".18"}}, kAllMetric, Chord, 0.18},
        {"blade weight kg", {{"EditFieldBladeWeight", "15"}}, kAllMetric, M, 15},
        {"temperature C", {{"EditFieldTemperature", "-5"}}, kAllMetric, Temp, -5},
        {"frontal area m2", {{"TextFieldFrontal", " 2"}}, kAllMetric, Area, 2},
        {"altitude row 1500 m", {}, kAllMetric, Alt, 1500, 0, 0, 3},
        {"altitude row 5000 m", {}, kAllMetric, Alt, 5000, 0, 0, 10},
        {"tip speed m/s", {{"EditFieldTipSpeed", "190"}}, kAllMetric, Tip, 190},
        // US figures, converted in the written order.
        {"100 lb", {{"EditFieldWeight", "100"}}, kBothUS, W, 100 * 0.454},
        {"20 ft diameter", {{"EditFieldRotorDia", "20"}}, kBothUS, R, (20.0 / 2) * 0.305},
        {"50 in chord", {{"EditFieldBladeChord", "50"}}, kBothUS, Chord, (50 * 2.54) / 100},
        {"10 lb blade", {{"EditFieldBladeWeight", "10"}}, kBothUS, M, 10 * 0.454},
        {"68 F", {{"EditFieldTemperature", "68"}}, kBothUS, Temp, (68 - 32) / 1.8},
        {"14 F", {{"EditFieldTemperature", "14"}}, kBothUS, Temp, (14 - 32) / 1.8},
        {"10 sq ft", {{"TextFieldFrontal", "10"}}, kBothUS, Area, 10 * 0.093},
        {"altitude row 2000 ft", {}, kUSOnly, Alt, 2000 * 0.305, 0, 1},
        {"altitude row 16000 ft", {}, kUSOnly, Alt, 16000 * 0.305, 0, 8},
        {"573 ft/s", {{"EditFieldTipSpeed", "573"}}, {Reader::Reconversion, Reader::USThenReconversion}, Tip, 174},
        {"575 ft/s", {{"EditFieldTipSpeed", "575"}}, {Reader::Reconversion}, Tip, 175},
        {"-573 ft/s", {{"EditFieldTipSpeed", "-573"}}, {Reader::Reconversion}, Tip, -174},
    };
    return cases;
}

using FormReaders = MainWindowTest;

TEST_F(FormReaders, TableOfTypedFigures)
{
    for (const ReaderCase& rc : Cases()) {
        for (Reader reader : rc.readers) {
            SCOPED_TRACE(std::string(rc.what) + " by " + ReaderName(reader));
            // Every default is typed again on each pass, so a text typed by one case never carries
            // into the next; the popup rows are likewise set on every pass.
            Type("EditFieldWeight", "600");
            Type("EditFieldBladesnumber", "2");
            Type("EditFieldRotorDia", "7.5");
            Type("EditFieldBladeChord", "0.2");
            Type("EditFieldTipSpeed", "175");
            Type("EditFieldBladeWeight", "15");
            Type("EditFieldTemperature", "20");
            Type("TextFieldFrontal", "1.5");
            Type("EditFieldPower", "125");
            for (const auto& [field, text] : rc.typed)
                Type(field, text);
            C<fw::PopupMenu>("PopupMenupowerpct").SetListIndex(rc.powerRow);
            C<fw::PopupMenu>("PopupMenuft").SetListIndex(rc.footRow);
            C<fw::PopupMenu>("PopupMenum").SetListIndex(rc.metreRow);
            RunReader(*w, reader);
            EXPECT_EQ(rc.field(*w), rc.expected);
        }
    }
}

TEST_F(FormReaders, UsConversionsMeetTheRoundFigures)
{
    // The exact products above are these figures to within the last digits of a double.
    Type("EditFieldWeight", "100");
    Type("EditFieldRotorDia", "20");
    Type("EditFieldBladeChord", "50");
    Type("EditFieldTemperature", "68");
    Type("TextFieldFrontal", "10");
    C<fw::PopupMenu>("PopupMenuft").SetListIndex(1);
    w->USunits();
    // EXPECT_DOUBLE_EQ allows up to 4 units in the last place, so 100 × 0.454 meets 45.4 and (20 /
    // 2) × 0.305 meets 3.05.
    EXPECT_DOUBLE_EQ(w->W, 45.4);
    EXPECT_DOUBLE_EQ(w->R, 3.05);
    EXPECT_DOUBLE_EQ(w->c, 1.27);
    EXPECT_DOUBLE_EQ(w->temp, 20);
    EXPECT_DOUBLE_EQ(w->Arunko, 0.93);
    // 10 × 0.093 is not the double nearest 0.93, so exact equality holds only with the product.
    EXPECT_EQ(w->Arunko, 10 * 0.093) << "the product itself, not the rounded 0.93";
    EXPECT_NE(w->Arunko, 0.93);
    // Foot row 1 is 2000 ft, and 2000 × 0.305 is 610 m.
    EXPECT_DOUBLE_EQ(w->alt, 610);
    Type("EditFieldTemperature", "14");
    w->ReconversionToMetric();
    EXPECT_DOUBLE_EQ(w->temp, -10);
}

TEST_F(FormReaders, UsReadersWriteTheSameFiguresFromTheSameTexts)
{
    Type("EditFieldWeight", "1234.5");
    Type("EditFieldBladesnumber", "3");
    Type("EditFieldRotorDia", "25.3");
    Type("EditFieldBladeChord", "7.1");
    Type("EditFieldBladeWeight", "33");
    Type("EditFieldTemperature", "41");
    Type("TextFieldFrontal", "17");
    Type("EditFieldPower", "180");
    C<fw::PopupMenu>("PopupMenupowerpct").SetListIndex(4);
    w->USunits();
    // Copies the DesignState part of the window as the US reader left it.
    const DesignState first = *w;
    // Every compared figure is set to -1, so a figure that the reconversion does not write shows
    // up as -1 rather than as the earlier value.
    w->W = w->R = w->c = w->m = w->temp = w->Arunko = w->Pmoot = -1;
    w->b = -1;
    w->ReconversionToMetric();
    EXPECT_EQ(w->W, first.W);
    EXPECT_EQ(w->b, first.b);
    EXPECT_EQ(w->R, first.R);
    EXPECT_EQ(w->c, first.c);
    EXPECT_EQ(w->m, first.m);
    EXPECT_EQ(w->temp, first.temp);
    EXPECT_EQ(w->Arunko, first.Arunko);
    EXPECT_EQ(w->Pmoot, first.Pmoot);
    // Power row 4 is 60 %, so 180 hp gives 108.
    EXPECT_EQ(w->Pmoot, 180.0 * 60 / 100);
}

TEST_F(FormReaders, UsReaderAloneLeavesTheTipSpeedAndReadOut)
{
    Type("EditFieldTipSpeed", "573");
    // Preset so that any write shows: the US reader alone keeps 175, while the reconversion turns
    // 573 ft/s into 174.
    w->VTip = 175;
    w->omega = 445.5;
    w->USunits();
    EXPECT_EQ(w->VTip, 175);
    EXPECT_EQ(w->omega, 445.5);
    EXPECT_EQ(Text("TextFieldRpm"), "445");
    w->ReconversionToMetric();
    // Only the reconversion converts the tip speed, and it still leaves omega and the read-out.
    EXPECT_EQ(w->VTip, 174);
    EXPECT_EQ(w->omega, 445.5);
    EXPECT_EQ(Text("TextFieldRpm"), "445");
}

TEST_F(FormReaders, ScreenChangesOfEachReader)
{
    auto& metre = C<fw::PopupMenu>("PopupMenum");
    auto& foot = C<fw::PopupMenu>("PopupMenuft");

    w->USunits();
    EXPECT_EQ(Label("StaticTextFrontal"), "sqr feet");
    EXPECT_FALSE(metre.Visible());
    EXPECT_TRUE(foot.Visible());

    w->MetricUnits();
    EXPECT_EQ(Label("StaticTextFrontal"), "  m2");
    EXPECT_TRUE(metre.Visible());
    EXPECT_FALSE(foot.Visible());

    // The re-reading changes nothing on screen, nor the altitude or the rotor speed.
    foot.SetListIndex(2);
    Type("EditFieldTipSpeed", "600");
    w->alt = 123;
    w->omega = 321;
    w->ReconversionToMetric();
    EXPECT_EQ(Label("StaticTextFrontal"), "  m2");
    EXPECT_TRUE(metre.Visible());
    EXPECT_FALSE(foot.Visible());
    // 445 is the opening's read-out, kept although 600 was typed as the tip speed.
    EXPECT_EQ(Text("TextFieldRpm"), "445");
    EXPECT_EQ(w->alt, 123);
    EXPECT_EQ(w->omega, 321);
    EXPECT_EQ(foot.ListIndex(), 2);
    EXPECT_EQ(metre.ListIndex(), 0);
}

TEST_F(FormReaders, MetricReaderWritesTheReadOutUsReadersDoNot)
{
    Type("EditFieldTipSpeed", "200");
    Type("EditFieldRotorDia", "8");
    w->USunits();
    w->ReconversionToMetric();
    // Neither US reader rewrote the opening's 445, though 200 and 8 were typed.
    EXPECT_EQ(Text("TextFieldRpm"), "445");
    w->MetricUnits();
    // Diameter 8 halves to R 4, so omega is 200 / 4 × 60 / 2 / 3.142, about 477.4, and the
    // read-out shows 477.
    EXPECT_EQ(w->omega, 200 / 4.0 * 60 / 2 / 3.142);
    EXPECT_EQ(Text("TextFieldRpm"), "477");
}

TEST_F(FormReaders, ReadersDoNotTouchTheOtherFigures)
{
    // The drag coefficient, tail share and blade pitch are read elsewhere or not at all.
    w->cdho = 7;
    Type("TextFieldDrag", "0.9");
    Type("EditFieldPowerTail", "50");
    Type("EditFieldBladePitch", "12");
    for (Reader r : kAll) {
        RunReader(*w, r);
        EXPECT_EQ(w->cdho, 7) << ReaderName(r);
        EXPECT_EQ(w->pi, 3.142) << ReaderName(r);
    }
    EXPECT_EQ(Text("TextFieldDrag"), "0.9");
    EXPECT_EQ(Text("EditFieldPowerTail"), "50");
}

}  // namespace
