// The airfoil, fuselage and seating buttons.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "units_test.h"

namespace {

// One fuselage or seating button, the field it writes and the picture it shows.
struct OptionCase {
    const char* button;
    const char* other;  // a button of the same group, selected first so the tested one changes
    // The field that this button overwrites, and the text it writes there.
    const char* field;
    const char* text;
    // The canvas that this button's picture goes to, and a function returning the expected
    // picture.
    const char* canvas;
    fw::PicturePtr (*picture)();
};

// Fuselage buttons write drag texts to TextFieldDrag; seating buttons write frontal areas to
// TextFieldFrontal.
const OptionCase kOptions[] = {
    {"ButtonDrag", "ButtonPodBoom", "TextFieldDrag", "1.0", "CanvasFuselage", app::OpenFrame},
    {"ButtonPodBoom", "ButtonDrag", "TextFieldDrag", ".6", "CanvasFuselage", app::PodBoom},
    {"ButtonStreamlined", "ButtonDrag", "TextFieldDrag", ".4", "CanvasFuselage", app::Streamlined},
    {"ButtonOnePlace", "ButtonTandem", "TextFieldFrontal", ".7", "CanvasGyro", app::singleseat},
    {"ButtonSbyS", "ButtonTandem", "TextFieldFrontal", "1.5", "CanvasGyro", app::SbyS},
    {"ButtonTandem", "ButtonOnePlace", "TextFieldFrontal", "1", "CanvasGyro", app::Tandem},
};

void PrintTo(const OptionCase& t, std::ostream* os) { *os << t.button; }

class OptionButtonTest : public UnitsTest, public ::testing::WithParamInterface<OptionCase> {};

// Clicking a newly selected option button overwrites the typed figure and shows its picture, but
// does not touch the unit label.
TEST_P(OptionButtonTest, WritesItsTextAndShowsItsPicture)
{
    const OptionCase& t = GetParam();
    Click(t.other);
    // 9.99 is no button's text, so the expected text can only come from the click.
    Type(t.field, "9.99");
    Click(t.button);
    EXPECT_TRUE(Selected(t.button));
    EXPECT_EQ(Text(t.field), t.text);
    ASSERT_NE(t.picture(), nullptr);
    EXPECT_EQ(Backdrop(t.canvas), t.picture());
    // The label stays metric, since the option buttons do not write it.
    EXPECT_EQ(Label("StaticTextFrontal"), "  m2");
}

INSTANTIATE_TEST_SUITE_P(Units, OptionButtonTest, ::testing::ValuesIn(kOptions),
                         [](const auto& info) { return std::string(info.param.button); });

using OptionsTest = UnitsTest;

TEST_F(OptionsTest, StartSelectionShowsTheLayoutTexts)
{
    // The layout selects these at start; their texts are the layout's, not those the buttons
    // write.
    EXPECT_TRUE(Selected("Button0012"));
    EXPECT_TRUE(Selected("ButtonStreamlined"));
    EXPECT_TRUE(Selected("ButtonSbyS"));
    EXPECT_EQ(Text("TextFieldDrag"), "0.35");
    EXPECT_EQ(Text("TextFieldFrontal"), "1.5");
    EXPECT_EQ(Backdrop("CanvasFuselage"), app::Streamlined());
    EXPECT_EQ(Backdrop("CanvasGyro"), app::SbyS());
    // ".4" only once another fuselage button and then "Streamlined" have been selected.
    Click("ButtonStreamlined");
    // Clicking the selected Streamlined button runs nothing, so the layout's "0.35" stays.
    EXPECT_EQ(Text("TextFieldDrag"), "0.35");
    Click("ButtonDrag");
    Click("ButtonStreamlined");
    EXPECT_EQ(Text("TextFieldDrag"), ".4");
}

struct SeatingText {
    const char* button;
    const char* squareFeet;
};

// In US units, seating buttons write square-foot texts, but neither unit system has them write the
// unit label.
TEST_F(OptionsTest, SeatingWritesSquareFeetInUSUnitsAndLeavesTheUnitLabel)
{
    const SeatingText seats[] = {{"ButtonTandem", "10.8"}, {"ButtonOnePlace", "7.5"}, {"ButtonSbyS", "16.13"}};
    Click("ButtonUS");
    ASSERT_EQ(Label("StaticTextFrontal"), "sqr feet");
    // Overwritten so that any label the seating buttons wrote would be seen.
    C<fw::StaticText>("StaticTextFrontal").SetText("unit");
    for (const SeatingText& s : seats) {
        Click(s.button);
        EXPECT_EQ(Text("TextFieldFrontal"), s.squareFeet) << s.button;
    }
    EXPECT_EQ(Label("StaticTextFrontal"), "unit");

    Click("ButtonMetric");
    C<fw::StaticText>("StaticTextFrontal").SetText("unit");
    Click("ButtonTandem");
    // Back in metric units, Tandem writes the metric "1" again.
    EXPECT_EQ(Text("TextFieldFrontal"), "1");
    EXPECT_EQ(Label("StaticTextFrontal"), "unit");
}

// A typed figure is overwritten only when a button of the group writing that field becomes
// selected.
TEST_F(OptionsTest, TypedFiguresSurviveUntilTheirGroupChanges)
{
    Type("TextFieldDrag", "0.5");
    Type("TextFieldFrontal", "2.2");
    // The airfoil and seating buttons leave the typed drag alone; Tandem overwrites only the
    // frontal area.
    Click("ButtonRough");
    Click("ButtonTandem");
    EXPECT_EQ(Text("TextFieldDrag"), "0.5");
    Type("TextFieldFrontal", "2.2");
    // PodBoom writes ".6" to the drag field and leaves the retyped frontal area.
    Click("ButtonPodBoom");
    EXPECT_EQ(Text("TextFieldFrontal"), "2.2");
    EXPECT_EQ(Text("TextFieldDrag"), ".6");

    // A selected button runs nothing, from a click or from code.
    Type("TextFieldDrag", "0.45");
    // Taken after typing, so it includes the typed 0.45.
    const std::string before = Snapshot();
    Click("ButtonPodBoom");
    Click("ButtonTandem");
    // From code, setting an already selected button also runs nothing.
    C<fw::RadioButton>("ButtonPodBoom").SetValue(true);
    C<fw::RadioButton>("ButtonTandem").SetValue(true);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Text("TextFieldDrag"), "0.45");
}

// The airfoil buttons write neither the form nor these values of the window.
TEST_F(OptionsTest, AirfoilButtonsChangeNothingButTheirSelection)
{
    const std::string start = Snapshot();
    // Values that a design or a read of the form would change if an airfoil button ran one.
    const double W = w->W, R = w->R, Arunko = w->Arunko, cdho = w->cdho;
    Click("Button8HClean");
    Click("ButtonRough");
    Click("Button0012");
    EXPECT_EQ(Snapshot(), start);
    EXPECT_EQ(w->W, W);
    EXPECT_EQ(w->R, R);
    EXPECT_EQ(w->Arunko, Arunko);
    EXPECT_EQ(w->cdho, cdho);
}

}  // namespace
