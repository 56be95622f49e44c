// The example helicopters and the generic designs of the two rotor-layout buttons.

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "units_test.h"

namespace {

// Field names in the order that ExpectDesignFields pairs with each expected list: weight, blade
// count, rotor diameter, chord, blade weight, power, tail power, temperature, tip speed. Every
// Loaded::fields row and every literal list passed in must follow this order.
const std::array<const char*, 9> kDesignFields = {
    "EditFieldWeight",     "EditFieldBladesnumber", "EditFieldRotorDia",
    "EditFieldBladeChord", "EditFieldBladeWeight",  "EditFieldPower",
    "EditFieldPowerTail",  "EditFieldTemperature",  "EditFieldTipSpeed",
};

// Adds helpers to UnitsTest for loading a design the way a user reaches its button, and for
// telling whether the chart was repainted.
class ExamplesTest : public UnitsTest {
protected:
    // The colour that MarkChart draws with, fw::RGB(255, 0, 255), as the opaque pixel value that
    // Chart reads back from the canvas layer.
    static constexpr QRgb kMarker = 0xFFFF00FF;

    // A design's button as its user reaches it: a click where the window shows it, its Action beyond
    // the window's edge.
    void Load(const std::string& button)
    {
        // A button whose left edge is at or past the window's width could not be clicked by a
        // user, so it is set from code instead. Every other button goes through a real click on
        // its widget.
        auto& b = C<fw::RadioButton>(button);
        if (b.Left() >= w->Width())
            b.SetValue(true);
        else
            Click(button);
    }

    // Draws a dot three pixels wide at (10, 10) on Canvas1's drawing layer, then asserts that the
    // pixel (11, 11) inside it holds the marker. A later ChartErased then shows whether anything
    // cleared or redrew the chart.
    void MarkChart()
    {
        fw::Graphics& g = C<fw::Canvas>("Canvas1").Graphics();
        g.SetForeColor(fw::RGB(255, 0, 255));
        g.SetPenWidth(3);
        g.SetPenHeight(3);
        g.DrawLine(10, 10, 10, 10);
        ASSERT_EQ(Chart(11, 11), kMarker);
    }
    // True as soon as the marker pixel holds anything else, whether transparent or another
    // drawing.
    bool ChartErased() { return Chart(11, 11) != kMarker; }

    // Joins the two layout buttons' marks. An empty result means neither is selected, and "TRCX"
    // would mean both are, which no expectation accepts.
    std::string TypeSelected()
    {
        return std::string(Selected("ButtonTailRotor") ? "TR" : "") + (Selected("ButtonCoaxial") ? "CX" : "");
    }

    // Compares each field's text with the entry at the same index. The field name and when are
    // appended to a failure, so a row shows which field differs.
    void ExpectDesignFields(const std::array<const char*, 9>& texts, const std::string& when)
    {
        for (std::size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(Text(kDesignFields[i]), texts[i]) << kDesignFields[i] << " " << when;
    }
};

// One row per design button: what the form and the window's state hold after that button is loaded
// onto the form prepared in LoadOnStartFormTest.
struct Loaded {
    const char* button;
    // Texts expected in the fields of kDesignFields, in that order.
    std::array<const char*, 9> fields;
    const char* type;  // "TR", "CX", or "" for neither
    // The airfoil button that is expected to be selected after the load.
    const char* airfoil;
    // The fuselage button that is expected to be selected after the load.
    const char* fuselage;
    // The seating button that is expected to be selected after the load.
    const char* seating;
    // The drag text is compared as a string, so ".36" and "0.35" are different results even where
    // the numbers would be close.
    const char* drag;
    const char* frontal;
    // Compared exactly with EXPECT_EQ. A 99 here means the load left the value that the test sets
    // beforehand.
    double rateclimb;
    double maxspeed;
    // Text of PopupMenupowerpct. "75" is the setting the test selects beforehand, so a row with
    // "75" (Cicar) shows that the load kept it.
    const char* power;
    // Called when the check runs. A null result stops the test at the ASSERT before the backdrop
    // is compared.
    fw::PicturePtr (*picture)();
    // Whether MarkChart's dot is gone after the load.
    bool erased;
    // True when the load hides StaticTextLimits, which the test makes visible beforehand.
    bool warningHidden;
    double W;     // what DesignState holds afterwards
    // Throughout the table this equals the power field times the power setting: Cicar 180 at 75%
    // gives 135, HR Safari 180 at 80% gives 144, and rows at 100% repeat the field.
    double Pmoot;
    // Text that TextFieldRpm holds after the load.
    const char* rpm;
};

// Lets gtest print a row by its button name when an expectation fails.
void PrintTo(const Loaded& t, std::ostream* os) { *os << t.button; }

// Before each load: marks 99, power setting "75", picture Prop behind a marked chart, the warning
// shown and the blink timer running, so that whatever a design leaves alone stays visible.
const Loaded kLoaded[] = {
    {"RadioButtonR22", {"622", "2", "7.67", "0.18", "15", "131", "15", "20", "208"}, "TR", "Button0012",
     "ButtonStreamlined", "ButtonSbyS", ".36", "1.5", 6.1, 52.5, "100", app::RobinsonR22, true, false, 622, 131,
     "517"},
    {"RadioButtonGyrodyne", {"378", "4", "6.1", "0.14", "10", "72", "5", "20", "150"}, "CX", "Button0012",
     "ButtonDrag", "ButtonOnePlace", "1.0", ".7", 5.8, 125 / 3.6, "100", app::XRONlow, true, true, 378, 72, "469"},
    // Not read after the load: the generic coaxial design's figures, the read-out from the chart's repaint.
    {"RadiobuttonCH77", {"450", "4", "6.5", "0.18", "10", "125", "10", "20", "175"}, "CX", "Button0012",
     "ButtonPodBoom", "ButtonSbyS", ".6", "1.4", 10, 170 / 3.6, "100", app::Coax2D, true, true, 620, 125, "477"},
    {"RadioButtonFW61", {"475", "3", "7", "0.2", "10", "80", "8", "20", "160"}, "", "ButtonRough", "ButtonDrag",
     "ButtonOnePlace", "1.0", "1.25", 3.5, 122 / 3.6, "100", app::FW61, true, false, 475, 80, "436"},
    {"RadioButtonEnstrom", {"1067", "3", "9.75", "0.25", "15", "225", "12", "20", "155"}, "TR", "Button0012",
     "ButtonPodBoom", "ButtonSbyS", ".7", "1.7", 7.4, 185 / 3.6, "100", app::Enstrom, true, false, 1067, 225,
     "303"},
    {"ButtonCoaxial", {"620", "4", "7", "0.2", "10", "125", "5", "20", "150"}, "CX", "Button0012",
     "ButtonStreamlined", "ButtonSbyS", "0.35", "1.5", 0, 0, "100", app::ohcoax3, false, true, 620, 125, "409"},
    {"RadioButtonCicar", {"700", "2", "7.7", "0.2", "15", "180", "10", "20", "175"}, "TR", "Button0012",
     "ButtonStreamlined", "ButtonSbyS", "0.35", "1.7", 7, 205 / 3.6, "75", app::Prop, false, false, 700, 135, "434"},
    {"RadioButtonKamov", {"1370", "6", "10", "0.25", "15", "255", "5", "20", "140"}, "CX", "Button0012",
     "ButtonPodBoom", "ButtonSbyS", ".6", " 2", 5.1, 150 / 3.6, "100", app::ohcoax3, false, true, 1370, 255, "267"},
    {"RadioButtonMosqAir", {"240", "2", "5.4", "0.13", "10", "55", "15", "20", "170"}, "TR", "Button0012",
     "ButtonDrag", "ButtonOnePlace", "1.0", ".7", 99, 99, "100", app::MosquitoXE, true, false, 240, 55, "601"},
    {"RadioButtonDrone", {"160", "4", "4.45", "0.133", "5", "30", "5", "20", "145"}, "CX", "Button8HClean",
     "ButtonPodBoom", "ButtonOnePlace", ".6", ".7", 0, 0, "100", app::drone, false, true, 160, 30, "622"},
    {"RadioButtonHRSafari", {"726", "2", "7.72", "0.2", "20", "180", "10", "20", "175"}, "TR", "Button0012",
     "ButtonPodBoom", "ButtonSbyS", ".6", "1.85", 5.1, 160 / 3.6, "80", app::Safari, true, false, 726, 144, "432"},
    {"RadioButtonTaloon", {"680", "2", "7.6", "0.2", "15", "147", "10", "20", "208"}, "TR", "Button0012",
     "ButtonPodBoom", "ButtonSbyS", "0.5", "1.5", 5.1, 185 / 3.6, "100", app::A600Taloon, true, false, 680, 147,
     "522"},
    {"RadioButtonMoquito", {"277", "2", "5.9", "0.177", "12", "55", "10", "20", "160"}, "TR", "Button0012",
     "ButtonPodBoom", "ButtonOnePlace", ".6", ".7", 99, 99, "100", app::MosquitoXE, true, false, 277, 55, "517"},
    {"RadioButtonFW223", {"2150", "3", "12", "0.3", "20", "500", "5", "20", "176"}, "", "Button0012", "ButtonDrag",
     "ButtonSbyS", "1.0", "2.3", 4, 182 / 3.6, "100", app::FW61, true, false, 2150, 500, "280"},
    {"RadioButton300C", {"930", "3", "8.2", "0.174", "15", "190", "15", "20", "185"}, "TR", "Button0012",
     "ButtonPodBoom", "ButtonSbyS", ".6", "1.7", 3.82, 176 / 3.6, "100", app::hughes300, true, false, 930, 190,
     "430"},
    {"RadioButtonR4", {"1170", "3", "11.5", ".3", "20", "200", "15", "20", "140"}, "TR", "Button0012",
     "ButtonPodBoom", "ButtonSbyS", ".6", "5", 4, 120 / 3.6, "100", app::Prop, true, false, 1170, 200, "232"},
};

// Runs the same test once per kLoaded row, each on the fresh window that SetUp builds.
class LoadOnStartFormTest : public ExamplesTest, public ::testing::WithParamInterface<Loaded> {};

TEST_P(LoadOnStartFormTest, LeavesTheDesignOnTheForm)
{
    const Loaded& t = GetParam();
    // These are set to 99 so that a row expecting 99 (MosqAir, Moquito) proves the load did not
    // write them.
    w->rateclimb = 99;
    w->maxspeed = 99;
    // Index 3 shows as "75", the setting that rows which leave the power setting alone expect.
    C<fw::PopupMenu>("PopupMenupowerpct").SetListIndex(3);
    // Prop is the backdrop that Cicar and R4 are expected to show, so they prove the load left the
    // picture alone.
    C<fw::Canvas>("Canvas1").SetBackdrop(app::Prop());
    MarkChart();
    // Shows the warning and starts the blink timer, so the checks at 252 and 253 see whether the
    // load stops and hides them.
    C<fw::StaticText>("StaticTextLimits").SetVisible(true);
    C<fw::Timer>("Timer1").SetEnabled(true);

    // Clicks or sets the row's button, depending on whether it lies inside the window.
    Load(t.button);

    EXPECT_TRUE(Selected(t.button));
    ExpectDesignFields(t.fields, "");
    EXPECT_EQ(TypeSelected(), t.type);
    EXPECT_TRUE(Selected(t.airfoil));
    EXPECT_TRUE(Selected(t.fuselage));
    EXPECT_TRUE(Selected(t.seating));
    EXPECT_EQ(Text("TextFieldDrag"), t.drag);
    EXPECT_EQ(Text("TextFieldFrontal"), t.frontal);
    EXPECT_EQ(w->rateclimb, t.rateclimb);
    EXPECT_EQ(w->maxspeed, t.maxspeed);
    EXPECT_EQ(PopupText("PopupMenupowerpct"), t.power);
    // A null picture would make the backdrop comparison pass against an empty canvas, so it is
    // ruled out first.
    ASSERT_NE(t.picture(), nullptr);
    EXPECT_EQ(Backdrop("Canvas1"), t.picture());
    EXPECT_EQ(ChartErased(), t.erased);
    // Every row expects the blink timer to be stopped, whatever it does to the warning.
    EXPECT_FALSE(C<fw::Timer>("Timer1").Running());
    EXPECT_EQ(Visible("StaticTextLimits"), !t.warningHidden);
    // Exact comparison: W must hold the weight as read, for example 620 for CH77 whose field shows
    // 450.
    EXPECT_EQ(w->W, t.W);
    EXPECT_DOUBLE_EQ(w->Pmoot, t.Pmoot);
    EXPECT_EQ(Text("TextFieldRpm"), t.rpm);
    // Already metric: the unit switch did not run, so the labels keep the layout's texts.
    EXPECT_EQ(Label("StaticText3"), "Rotor diameter (m)");
    EXPECT_TRUE(Visible("Canvas1"));
}

// Names each case after its button, so a failure reads, for example,
// Examples/LoadOnStartFormTest.LeavesTheDesignOnTheForm/RadioButtonR22.
INSTANTIATE_TEST_SUITE_P(Examples, LoadOnStartFormTest, ::testing::ValuesIn(kLoaded),
                         [](const auto& info) { return std::string(info.param.button); });

// The start form and the generic tail-rotor design hold the same figures. Only the drag text, the
// picture and the climb rate differ.
TEST_F(ExamplesTest, StartFormEqualsTheGenericTailRotorDesignBesideTheDrag)
{
    EXPECT_TRUE(Selected("ButtonTailRotor"));
    // At start only the layout button is selected, and none of the example buttons is.
    for (const char* example : {"RadioButtonR22", "RadioButtonGyrodyne", "RadiobuttonCH77", "RadioButtonFW61",
                                "RadioButtonEnstrom", "RadioButtonCicar", "RadioButtonKamov", "RadioButtonMosqAir",
                                "RadioButtonDrone", "RadioButtonHRSafari", "RadioButtonTaloon", "RadioButtonMoquito",
                                "RadioButtonFW223", "RadioButton300C", "RadioButtonR4"})
        EXPECT_FALSE(Selected(example)) << example;
    // Taken before the reload, so the equality at 279 shows that the design wrote the figures the
    // form already held.
    const std::string start = Snapshot();

    // Its own button is selected already; deselected first, it loads its design.
    w->rateclimb = 3;
    // Setting a selected button again does nothing, so it is cleared first and then set, which
    // runs its handler.
    C<fw::RadioButton>("ButtonTailRotor").SetValue(false);
    C<fw::RadioButton>("ButtonTailRotor").SetValue(true);
    EXPECT_EQ(Snapshot(), start);
    // "0.35" here, not the ".4" that the Streamlined button writes, because the fuselage selection
    // does not change.
    EXPECT_EQ(Text("TextFieldDrag"), "0.35");
    EXPECT_EQ(Backdrop("Canvas1"), app::ohtail3());
    // The climb rate was set to 3 above; the design resets it to 0.
    EXPECT_EQ(w->rateclimb, 0);
}

// The rotor layout changes from coaxial (Gyrodyne) to tail rotor, so the generic tail-rotor design
// is written over Gyrodyne's figures.
TEST_F(ExamplesTest, GenericTailRotorDesignAfterAnExample)
{
    Click("RadioButtonGyrodyne");
    // A marker value: if the design read the form, W would become 600.
    w->W = 1;
    C<fw::StaticText>("StaticTextLimits").SetVisible(true);
    C<fw::Timer>("Timer1").SetEnabled(true);
    MarkChart();
    Click("ButtonTailRotor");

    // Start-form figures: the diameter 7.5 is twice the start form's R of 3.75.
    ExpectDesignFields({"600", "2", "7.5", "0.2", "15", "125", "10", "20", "175"}, "");
    // The example buttons form a group apart from the layout buttons, so Gyrodyne stays selected.
    EXPECT_TRUE(Selected("RadioButtonGyrodyne"));
    EXPECT_TRUE(Selected("ButtonStreamlined"));
    EXPECT_TRUE(Selected("ButtonSbyS"));
    // Gyrodyne had selected ButtonDrag, so Streamlined is newly selected and writes its ".4".
    EXPECT_EQ(Text("TextFieldDrag"), ".4");
    EXPECT_EQ(Text("TextFieldFrontal"), "1.5");
    // Gyrodyne's single seat is replaced, so the side-by-side picture is shown again.
    EXPECT_EQ(Backdrop("CanvasGyro"), app::SbyS());
    EXPECT_EQ(Backdrop("Canvas1"), app::ohtail3());
    EXPECT_TRUE(ChartErased());
    EXPECT_FALSE(Visible("StaticTextLimits"));
    EXPECT_FALSE(C<fw::Timer>("Timer1").Running());
    EXPECT_EQ(w->rateclimb, 0);
    EXPECT_EQ(w->maxspeed, 0);
    // The form is not read.
    EXPECT_EQ(w->W, 1);
}

// From a coaxial layout with other options selected, R22 first restores the tail-rotor design and
// its options, then writes its own figures.
TEST_F(ExamplesTest, R22WhileCoaxialIsSelectedLoadsTheGenericTailRotorDesignFirst)
{
    // Changes the layout, airfoil, seating and fuselage away from what R22 uses, so each
    // expectation below shows a reset.
    Click("ButtonCoaxial");
    Click("ButtonRough");
    Click("ButtonTandem");
    Click("ButtonDrag");
    // Without this, the hidden warning at 321 would prove nothing.
    C<fw::StaticText>("StaticTextLimits").SetVisible(true);
    Click("RadioButtonR22");

    EXPECT_EQ(TypeSelected(), "TR");
    EXPECT_FALSE(Visible("StaticTextLimits"));
    EXPECT_TRUE(Selected("Button0012"));
    EXPECT_TRUE(Selected("ButtonStreamlined"));
    EXPECT_TRUE(Selected("ButtonSbyS"));
    EXPECT_EQ(Backdrop("CanvasFuselage"), app::Streamlined());
    EXPECT_EQ(Backdrop("CanvasGyro"), app::SbyS());
    // ".36" is R22's own drag, written after the generic design's Streamlined selection.
    EXPECT_EQ(Text("TextFieldDrag"), ".36");
    EXPECT_EQ(Text("TextFieldFrontal"), "1.5");
    ExpectDesignFields({"622", "2", "7.67", "0.18", "15", "131", "15", "20", "208"}, "");
    EXPECT_EQ(Backdrop("Canvas1"), app::RobinsonR22());
    EXPECT_EQ(w->rateclimb, 6.1);
}

// Loading an example while in US units first switches the form back to metric.
TEST_F(ExamplesTest, R22InUSUnitsSwitchesToMetricFirst)
{
    // Without and with a change of rotor layout, so the switch runs in the example or in the generic design.
    for (bool coaxialFirst : {false, true}) {
        // Both rounds run on one window, so the trace tells which round an expectation failed in.
        SCOPED_TRACE(coaxialFirst ? "after Coaxial" : "Tail Rotor selected");
        if (coaxialFirst)
            Click("ButtonCoaxial");
        // Index 2 of the metric altitude list shows "1000". The check at 350 shows the index
        // survives the trip through US units.
        C<fw::PopupMenu>("PopupMenum").SetListIndex(2);
        Click("ButtonUS");
        Click("RadioButtonR22");

        EXPECT_TRUE(Selected("ButtonMetric"));
        EXPECT_FALSE(C<fw::RadioButton>("ButtonMetric").Enabled());
        EXPECT_TRUE(C<fw::RadioButton>("ButtonUS").Enabled());
        EXPECT_TRUE(Visible("PopupMenum"));
        EXPECT_FALSE(Visible("PopupMenuft"));
        EXPECT_EQ(PopupText("PopupMenum"), "1000");
        // Capital "D": this is the switch's text, not the layout's "Rotor diameter (m)".
        EXPECT_EQ(Label("StaticText3"), "Rotor Diameter (m)");
        EXPECT_EQ(Label("StaticTextFrontal"), "  m2");
        ExpectDesignFields({"622", "2", "7.67", "0.18", "15", "131", "15", "20", "208"}, "");
        EXPECT_EQ(Text("TextFieldFrontal"), "1.5");
        // 208 is R22's tip speed as read from its metric field.
        EXPECT_EQ(w->VTip, 208);
        // Matches the 1000 m shown by the metric altitude list.
        EXPECT_EQ(w->alt, 1000);
        Click("RadioButtonEnstrom");  // so the next round's click on R22 loads it again
    }
}

// In US units, each example switches back to metric and shows its own metric texts.
TEST_F(ExamplesTest, EveryExampleInUSUnitsWritesItsMetricTexts)
{
    for (const Loaded& t : kLoaded) {
        // Only the example buttons are loaded in US units; the ButtonCoaxial row is not.
        if (std::string(t.button) == "ButtonCoaxial")
            continue;
        SCOPED_TRACE(t.button);
        // Restores the tail-rotor layout before each round, since the previous example may have
        // left coaxial or none selected.
        Click("ButtonTailRotor");
        Click("ButtonUS");
        // Stops the whole test if the switch to US units did not happen, because the later checks
        // would then prove nothing.
        ASSERT_TRUE(Selected("ButtonUS"));
        Load(t.button);
        EXPECT_TRUE(Selected("ButtonMetric"));
        EXPECT_FALSE(C<fw::RadioButton>("ButtonMetric").Enabled());
        // The metric label written by the switch, not the layout's text.
        EXPECT_EQ(Label("StaticText12"), "Gross Weight (kg)");
        EXPECT_TRUE(Visible("PopupMenum"));
        ExpectDesignFields(t.fields, "");
        EXPECT_EQ(Text("TextFieldRpm"), t.rpm);
    }
}

// Changing from R22 to Gyrodyne changes the layout to coaxial, and Gyrodyne's seating and fuselage
// pictures replace R22's.
TEST_F(ExamplesTest, GyrodyneAfterR22)
{
    Click("RadioButtonR22");
    Click("RadioButtonGyrodyne");
    EXPECT_EQ(TypeSelected(), "CX");
    EXPECT_EQ(Text("TextFieldFrontal"), ".7");
    EXPECT_EQ(Text("TextFieldDrag"), "1.0");
    EXPECT_EQ(Backdrop("CanvasGyro"), app::singleseat());
    EXPECT_EQ(Backdrop("CanvasFuselage"), app::OpenFrame());
    EXPECT_EQ(Backdrop("Canvas1"), app::XRONlow());
}

// The coaxial button writes the generic coaxial figures but leaves the drag, frontal texts and the
// example selection as R22 set them.
TEST_F(ExamplesTest, CoaxialAfterR22KeepsR22sDrag)
{
    Click("RadioButtonR22");
    MarkChart();
    Click("ButtonCoaxial");
    // A layout button does not deselect an example, because they are in different groups.
    EXPECT_TRUE(Selected("RadioButtonR22"));
    EXPECT_EQ(Text("TextFieldDrag"), ".36");
    EXPECT_EQ(Text("TextFieldFrontal"), "1.5");
    // The generic coaxial figures, which are also the ButtonCoaxial row's fields in kLoaded.
    ExpectDesignFields({"620", "4", "7", "0.2", "10", "125", "5", "20", "150"}, "");
    EXPECT_EQ(Backdrop("Canvas1"), app::ohcoax3());
    // As in the ButtonCoaxial row of kLoaded, the chart is not erased.
    EXPECT_FALSE(ChartErased());
    EXPECT_EQ(w->rateclimb, 0);
    EXPECT_EQ(w->maxspeed, 0);
    // W is read from the design just written, so 620 replaces R22's 622.
    EXPECT_EQ(w->W, 620);
}

// Gyrodyne already selected ButtonDrag, so FW61 selecting it again does not rewrite the typed
// drag.
TEST_F(ExamplesTest, FW61LeavesNoTypeAndKeepsATypedDragWhenOpenFrameWasSelected)
{
    Click("RadioButtonGyrodyne");
    // The typed drag is only expected to survive if the fuselage selection stays the same.
    ASSERT_TRUE(Selected("ButtonDrag"));
    Type("TextFieldDrag", "0.8");
    Click("RadioButtonFW61");
    // FW61 clears both layout buttons.
    EXPECT_EQ(TypeSelected(), "");
    EXPECT_TRUE(Selected("ButtonRough"));
    EXPECT_EQ(Text("TextFieldFrontal"), "1.25");
    EXPECT_EQ(Text("TextFieldDrag"), "0.8");
}

// CH77 shows its own figures on the form while the window's state keeps those of the generic
// coaxial design until Calculate reads the form.
TEST_F(ExamplesTest, Coax2DDoesNotReadTheForm)
{
    Click("RadioButtonR22");
    // This holds R22's weight before CH77 is loaded.
    ASSERT_EQ(w->W, 622);
    Click("RadiobuttonCH77");
    EXPECT_EQ(Text("TextFieldFrontal"), "1.4");
    EXPECT_EQ(Text("TextFieldDrag"), ".6");
    // The generic coaxial design read its own figures; Aerotec's stay on the form until the next read.
    EXPECT_EQ(w->W, 620);
    EXPECT_EQ(w->b, 4);
    // Reading the form replaces the generic design's 620 with the 450 shown for CH77.
    Click("PushButtonCalculate");
    EXPECT_EQ(w->W, 450);
}

// Both are coaxial, so no generic design runs between them, and Kamov leaves the drone picture and
// the power setting alone.
TEST_F(ExamplesTest, KamovAfterDroneKeepsItsPictureAndPowerSetting)
{
    C<fw::RadioButton>("RadioButtonDrone").SetValue(true);
    // Index 4 shows as "60".
    C<fw::PopupMenu>("PopupMenupowerpct").SetListIndex(4);
    C<fw::RadioButton>("RadioButtonKamov").SetValue(true);
    EXPECT_EQ(Backdrop("Canvas1"), app::drone());
    EXPECT_EQ(PopupText("PopupMenupowerpct"), "60");
    // Kamov's climb rate does replace the drone's 0.
    EXPECT_EQ(w->rateclimb, 5.1);
}

// The layout changes from tail rotor to coaxial, so the generic coaxial design runs before the
// drone's figures and resets the power setting to "100".
TEST_F(ExamplesTest, DroneAfterHughes300RunsTheGenericCoaxialDesignFirst)
{
    C<fw::RadioButton>("RadioButton300C").SetValue(true);
    // Set to "60" so the reset to "100" at 450 is visible.
    C<fw::PopupMenu>("PopupMenupowerpct").SetListIndex(4);
    C<fw::RadioButton>("RadioButtonDrone").SetValue(true);
    EXPECT_EQ(TypeSelected(), "CX");
    EXPECT_EQ(PopupText("PopupMenupowerpct"), "100");
    EXPECT_EQ(Backdrop("Canvas1"), app::drone());
    EXPECT_TRUE(Selected("Button8HClean"));
    EXPECT_EQ(Text("TextFieldFrontal"), ".7");
    EXPECT_EQ(Text("TextFieldDrag"), ".6");
    // The drone writes zeros here, as in its kLoaded row.
    EXPECT_EQ(w->rateclimb, 0);
    EXPECT_EQ(w->maxspeed, 0);
}

// MosqAir writes no climb rate or top speed, so 300C's values remain, as the 99s in its kLoaded
// row do.
TEST_F(ExamplesTest, MosquitoAirAfterHughes300KeepsItsMarks)
{
    C<fw::RadioButton>("RadioButton300C").SetValue(true);
    C<fw::RadioButton>("RadioButtonMosqAir").SetValue(true);
    EXPECT_EQ(w->rateclimb, 3.82);
    EXPECT_EQ(w->maxspeed, 176 / 3.6);
    EXPECT_EQ(Text("TextFieldFrontal"), ".7");
    EXPECT_EQ(Text("TextFieldDrag"), "1.0");
}

// FW223 leaves no layout selected, so R4 changes the layout to tail rotor and the generic design's
// picture replaces FW61's.
TEST_F(ExamplesTest, R4AfterFW223LoadsTheGenericTailRotorPicture)
{
    C<fw::RadioButton>("RadioButtonFW223").SetValue(true);
    EXPECT_EQ(TypeSelected(), "");
    EXPECT_EQ(Backdrop("Canvas1"), app::FW61());
    C<fw::RadioButton>("RadioButtonR4").SetValue(true);
    EXPECT_EQ(TypeSelected(), "TR");
    EXPECT_EQ(Backdrop("Canvas1"), app::ohtail3());
}

// The example buttons are split across two selection groups; selecting in one group leaves the
// other's selection in place.
TEST_F(ExamplesTest, FurtherExamplesFormAGroupOfTheirOwn)
{
    Click("RadioButtonR22");
    // Kamov is set while R22 stays selected, so the two are in different groups.
    C<fw::RadioButton>("RadioButtonKamov").SetValue(true);
    EXPECT_TRUE(Selected("RadioButtonR22"));
    EXPECT_TRUE(Selected("RadioButtonKamov"));
    // Cicar deselects Kamov but not R22, so it shares Kamov's group.
    C<fw::RadioButton>("RadioButtonCicar").SetValue(true);
    EXPECT_FALSE(Selected("RadioButtonKamov"));
    EXPECT_TRUE(Selected("RadioButtonCicar"));
    EXPECT_TRUE(Selected("RadioButtonR22"));
    Click("RadioButtonEnstrom");
    // Neither group is cleared by a layout button.
    Click("ButtonCoaxial");
    EXPECT_TRUE(Selected("RadioButtonCicar"));
    EXPECT_TRUE(Selected("RadioButtonEnstrom"));
}

// One case of loading a design while the warning is blinking after a failed calculation.
struct BlinkCase {
    const char* name;
    int ticks;  // blink timer ticks between the failure and the load
    const char* button;
    // Whether StaticTextLimits is expected to be visible after the load.
    bool labelAfter;
};

// Lets gtest print a case by its name.
void PrintTo(const BlinkCase& t, std::ostream* os) { *os << t.name; }

// Zero and four ticks leave the warning shown and hidden respectively for R22 and 300C, which keep
// it as it is. Kamov's generic coaxial design and the coaxial button hide it after one tick.
const BlinkCase kBlinkCases[] = {
    {"ShownPhaseFrozen", 0, "RadioButtonR22", true},
    {"HiddenPhaseFrozen", 4, "RadioButton300C", false},
    {"GenericDesignHidesIt", 1, "RadioButtonKamov", false},
    {"ByTheTypeButton", 1, "ButtonCoaxial", false},
};

class BlinkingWarningTest : public ExamplesTest, public ::testing::WithParamInterface<BlinkCase> {};

// Whatever phase the blink is in, the load stops the timer and leaves the chart hidden.
TEST_P(BlinkingWarningTest, LoadStopsTheBlinkingAndKeepsTheChartHidden)
{
    const BlinkCase& t = GetParam();
    // On the start form a weight of 1300 makes Calculate fail its limits, which starts the blink
    // timer.
    Type("EditFieldWeight", "1300");
    Click("PushButtonCalculate");
    ASSERT_TRUE(C<fw::Timer>("Timer1").Running());
    // Ticks are fired by hand, so the phase at the load is fixed by the case and not by time.
    for (int i = 0; i < t.ticks; ++i)
        C<fw::Timer>("Timer1").Fire();

    Load(t.button);
    EXPECT_FALSE(C<fw::Timer>("Timer1").Running());
    EXPECT_FALSE(Visible("Canvas1"));
    EXPECT_EQ(Visible("StaticTextLimits"), t.labelAfter);
}

INSTANTIATE_TEST_SUITE_P(Examples, BlinkingWarningTest, ::testing::ValuesIn(kBlinkCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
