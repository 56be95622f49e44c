// The example helicopters and the two generic designs: one record per design, loaded by one procedure
// that walks the design's own list of steps.

#include <array>
#include <optional>
#include <vector>

#include "app/pictures.h"
#include "mainwindow/window1.h"

namespace {

// The kinds of action that load performs. A design's steps list picks which ones run and in what
// order, and each step reads only its own part of the design record.
enum class Step {
    TypeStep,      // the rotor-layout buttons; one that becomes selected loads its generic design first
    SelectMetric,  // converts a US form back to metric units
    // Writes ExampleDesign::fields into the kFields controls, pairing them by index.
    FieldTexts,
    Options,       // a button whose selection changes runs its own handler
    // Writes the dragFrontal pairs into their fields.
    DragFrontal,
    // Copies rateclimb and maxspeed onto the window.
    Marks,
    // Selects the design's row of the power-percentage popup, if the design has one.
    PowerRow,
    // Sets the chart backdrop from the design's picture function, or clears it when there is none.
    Picture,
    // Repaints the chart through Refresh(true).
    Erase,
    StopTimer,
    HideWarning,
    // Reads the form into the design state through MetricUnits.
    ReadForm,
};

// A radio button and the value that TypeStep gives it; a false entry clears the button.
struct Assignment {
    const char* button;
    bool value;
};

struct FieldText {
    const char* field;
    const char* text;
};

// Order within typeStep matters: {TRoff, CX} clears the tail-rotor button before setting coaxial,
// while {TR, CXoff} sets the tail rotor first.
constexpr Assignment TR{"ButtonTailRotor", true};
constexpr Assignment TRoff{"ButtonTailRotor", false};
constexpr Assignment CX{"ButtonCoaxial", true};
constexpr Assignment CXoff{"ButtonCoaxial", false};

// The nine fields every design writes, in the order of ExampleDesign::fields. All texts are metric.
constexpr std::array<const char*, 9> kFields = {
    "EditFieldWeight",      "EditFieldBladesnumber", "EditFieldRotorDia",
    "EditFieldBladeChord",  "EditFieldBladeWeight",  "EditFieldPower",
    "EditFieldPowerTail",   "EditFieldTemperature",  "EditFieldTipSpeed",
};

// Defaults stay harmless because each step copes with them: empty lists write nothing, Marks
// writes zeros, PowerRow skips an empty optional and Picture clears the backdrop when picture is
// null.
struct ExampleDesign {
    // Indexed like kFields. FieldTexts writes all nine entries, and every design here fills all
    // nine.
    std::array<const char*, 9> fields{};
    std::vector<Assignment> typeStep{};
    std::vector<const char*> options{};
    std::vector<FieldText> dragFrontal{};
    double rateclimb = 0;  // m/s
    // The examples write this as km/h divided by 3.6; for example, 189 / 3.6 gives 52.5 m/s for
    // the R22.
    double maxspeed = 0;   // m/s
    // Row index into PopupMenupowerpct. kSafari uses row 2, and every other design that sets a row
    // uses row 0.
    std::optional<int> powerRow{};  // none for the designs that keep the power setting
    // Called only when a Picture step runs.
    fw::PicturePtr (*picture)() = nullptr;
    // Run in this order by load. A step left out leaves its controls and members as the previous
    // load or the user left them.
    std::vector<Step> steps{};
};

using enum Step;

// SelectMetric comes before FieldTexts, so any conversion that the metric button triggers acts on
// the old form and is then overwritten by the metric texts. Options comes before DragFrontal, so
// the design's drag and frontal texts replace those the option handlers wrote.
const std::vector<Step> kFullLoad = {TypeStep, SelectMetric, FieldTexts, Options, DragFrontal, Marks,
                                     PowerRow, Picture,      Erase,      StopTimer, ReadForm};

// The generic designs that the rotor-layout buttons load.

const ExampleDesign kTailRotor = {
    .fields = {"600", "2", "7.5", "0.2", "15", "125", "10", "20", "175"},
    .typeStep = {TR},
    .options = {"Button0012", "ButtonSbyS", "ButtonStreamlined"},
    .powerRow = 0,
    .picture = app::ohtail3,
    .steps = {Picture, Erase, TypeStep, SelectMetric, FieldTexts, Options, HideWarning, DragFrontal, Marks, PowerRow,
              StopTimer},
};

// Has no TypeStep, so loading it sets no layout button. Marks writes zeros, because neither
// generic design gives a climb rate or a maximum speed.
const ExampleDesign kCoaxial = {
    .fields = {"620", "4", "7", "0.2", "10", "125", "5", "20", "150"},
    .options = {"Button0012", "ButtonSbyS", "ButtonStreamlined"},
    .powerRow = 0,
    .picture = app::ohcoax3,
    .steps = {Picture, SelectMetric, FieldTexts, Options, HideWarning, DragFrontal, Marks, PowerRow, StopTimer,
              ReadForm},
};

// The examples of the "Example Helicopters" box. Maximum speeds are published in km/h.

const ExampleDesign kRobinsonR22 = {
    .fields = {"622", "2", "7.67", "0.18", "15", "131", "15", "20", "208"},
    .typeStep = {TR},
    .options = {"Button0012", "ButtonSbyS", "ButtonStreamlined"},
    .dragFrontal = {{"TextFieldDrag", ".36"}, {"TextFieldFrontal", "1.5"}},
    .rateclimb = 6.1,
    .maxspeed = 189 / 3.6,
    .powerRow = 0,
    .picture = app::RobinsonR22,
    .steps = kFullLoad,
};

// Has no dragFrontal pairs, so the drag and frontal fields keep whatever the option handlers
// wrote.
const ExampleDesign kGyrodyne = {
    .fields = {"378", "4", "6.1", "0.14", "10", "72", "5", "20", "150"},
    .typeStep = {CX},
    .options = {"Button0012", "ButtonOnePlace", "ButtonDrag"},
    .rateclimb = 5.8,
    .maxspeed = 125 / 3.6,
    .powerRow = 0,
    .picture = app::XRONlow,
    .steps = kFullLoad,
};

// Has no ReadForm, so the design members are not reread from the form at the end of the load.
const ExampleDesign kCoax2D = {
    .fields = {"450", "4", "6.5", "0.18", "10", "125", "10", "20", "175"},
    .typeStep = {TRoff, CX},
    .options = {"Button0012", "ButtonSbyS", "ButtonPodBoom"},
    .dragFrontal = {{"TextFieldFrontal", "1.4"}, {"TextFieldDrag", ".6"}},
    .rateclimb = 10,
    .maxspeed = 170 / 3.6,
    .powerRow = 0,
    .picture = app::Coax2D,
    .steps = {TypeStep, SelectMetric, FieldTexts, Options, DragFrontal, Marks, PowerRow, Picture, Erase, StopTimer},
};

// Clears both layout buttons, leaving neither rotor layout selected.
const ExampleDesign kFW61 = {
    .fields = {"475", "3", "7", "0.2", "10", "80", "8", "20", "160"},
    .typeStep = {TRoff, CXoff},
    .options = {"Button0012", "ButtonDrag", "ButtonOnePlace", "ButtonRough"},
    .dragFrontal = {{"TextFieldFrontal", "1.25"}},
    .rateclimb = 3.5,
    .maxspeed = 122 / 3.6,
    .powerRow = 0,
    .picture = app::FW61,
    .steps = kFullLoad,
};

const ExampleDesign kEnstrom = {
    .fields = {"1067", "3", "9.75", "0.25", "15", "225", "12", "20", "155"},
    .typeStep = {TR},
    .options = {"Button0012", "ButtonSbyS", "ButtonPodBoom"},
    .dragFrontal = {{"TextFieldDrag", ".7"}, {"TextFieldFrontal", "1.7"}},
    .rateclimb = 7.4,
    .maxspeed = 185 / 3.6,
    .powerRow = 0,
    .picture = app::Enstrom,
    .steps = kFullLoad,
};

// The further examples beyond the window's right edge.

const ExampleDesign kCicare = {
    .fields = {"700", "2", "7.7", "0.2", "15", "180", "10", "20", "175"},
    .typeStep = {TR},
    .options = {"Button0012", "ButtonSbyS", "ButtonStreamlined"},
    .dragFrontal = {{"TextFieldFrontal", "1.7"}},
    .rateclimb = 7,
    .maxspeed = 205 / 3.6,
    .steps = {TypeStep, SelectMetric, FieldTexts, Options, DragFrontal, Marks, StopTimer, ReadForm},
};

// Has no Picture step, so the chart keeps the backdrop the previous load left; the same holds for
// kCicare.
const ExampleDesign kKamov = {
    .fields = {"1370", "6", "10", "0.25", "15", "255", "5", "20", "140"},
    .typeStep = {CX},
    .options = {"Button0012", "ButtonSbyS", "ButtonPodBoom"},
    .dragFrontal = {{"TextFieldFrontal", " 2"}},
    .rateclimb = 5.1,
    .maxspeed = 150 / 3.6,
    .steps = {TypeStep, SelectMetric, FieldTexts, Options, DragFrontal, Marks, StopTimer, ReadForm},
};

// Has no Marks step, so rateclimb and maxspeed keep their previous values. Its DragFrontal step
// writes nothing, because the list is empty.
const ExampleDesign kMosquitoAir = {
    .fields = {"240", "2", "5.4", "0.13", "10", "55", "15", "20", "170"},
    .typeStep = {TR},
    .options = {"Button0012", "ButtonOnePlace", "ButtonDrag"},
    .powerRow = 0,
    .picture = app::MosquitoXE,
    .steps = {TypeStep, SelectMetric, FieldTexts, Options, StopTimer, DragFrontal, PowerRow, Picture, Erase,
              ReadForm},
};

// Shows its picture before switching units, and has no Erase step to repaint the chart afterwards.
const ExampleDesign kQuennicDrone = {
    .fields = {"160", "4", "4.45", "0.133", "5", "30", "5", "20", "145"},
    .typeStep = {CX},
    .options = {"Button8HClean", "ButtonOnePlace", "ButtonPodBoom"},
    .picture = app::drone,
    .steps = {TypeStep, Picture, SelectMetric, FieldTexts, Options, DragFrontal, StopTimer, ReadForm},
};

// The only design that selects power row 2.
const ExampleDesign kSafari = {
    .fields = {"726", "2", "7.72", "0.2", "20", "180", "10", "20", "175"},
    .typeStep = {TR},
    .options = {"Button0012", "ButtonPodBoom", "ButtonSbyS"},
    .dragFrontal = {{"TextFieldFrontal", "1.85"}},
    .rateclimb = 5.1,
    .maxspeed = 160 / 3.6,
    .powerRow = 2,
    .picture = app::Safari,
    .steps = kFullLoad,
};

const ExampleDesign kTaloon = {
    .fields = {"680", "2", "7.6", "0.2", "15", "147", "10", "20", "208"},
    .typeStep = {TR},
    .options = {"ButtonPodBoom", "Button0012", "ButtonSbyS"},
    .dragFrontal = {{"TextFieldDrag", "0.5"}},
    .rateclimb = 5.1,
    .maxspeed = 185 / 3.6,
    .powerRow = 0,
    .picture = app::A600Taloon,
    .steps = kFullLoad,
};

const ExampleDesign kMosquitoXE = {
    .fields = {"277", "2", "5.9", "0.177", "12", "55", "10", "20", "160"},
    .typeStep = {TR},
    .options = {"Button0012", "ButtonOnePlace", "ButtonPodBoom"},
    .powerRow = 0,
    .picture = app::MosquitoXE,
    .steps = {TypeStep, SelectMetric, FieldTexts, Options, DragFrontal, PowerRow, Picture, Erase, StopTimer, ReadForm},
};

// Reuses the FW61 picture.
const ExampleDesign kFW223 = {
    .fields = {"2150", "3", "12", "0.3", "20", "500", "5", "20", "176"},
    .typeStep = {TRoff, CXoff},
    .options = {"Button0012", "ButtonDrag", "ButtonSbyS"},
    .dragFrontal = {{"TextFieldFrontal", "2.3"}},
    .rateclimb = 4,
    .maxspeed = 182 / 3.6,
    .powerRow = 0,
    .picture = app::FW61,
    .steps = kFullLoad,
};

const ExampleDesign kHughes300 = {
    .fields = {"930", "3", "8.2", "0.174", "15", "190", "15", "20", "185"},
    .typeStep = {TR},
    .options = {"Button0012", "ButtonSbyS", "ButtonPodBoom"},
    .dragFrontal = {{"TextFieldFrontal", "1.7"}},
    .rateclimb = 3.82,
    .maxspeed = 176 / 3.6,
    .powerRow = 0,
    .picture = app::hughes300,
    .steps = kFullLoad,
};

// Erases the chart without setting a picture, so the previous backdrop stays in place.
const ExampleDesign kR4 = {
    .fields = {"1170", "3", "11.5", ".3", "20", "200", "15", "20", "140"},
    .typeStep = {TR, CXoff},
    .options = {"Button0012", "ButtonPodBoom", "ButtonSbyS"},
    .dragFrontal = {{"TextFieldFrontal", "5"}},
    .rateclimb = 4,
    .maxspeed = 120 / 3.6,
    .powerRow = 0,
    .steps = {TypeStep, SelectMetric, FieldTexts, Options, DragFrontal, Marks, PowerRow, Erase, StopTimer, ReadForm},
};

// The chart canvas is reached through the main window's accessor, like every use of the chart.
fw::Canvas& chart() { return app::Window1()->ControlByName<fw::Canvas>("Canvas1"); }

// Runs the design's steps in list order. Each step changes only the controls or members it names,
// so the steps list decides how much of the window a load resets.
void load(Window1& w, const ExampleDesign& design)
{
    for (Step step : design.steps) {
        // An erase repaints the grid, whose yields may see the window closed: the rest of the load
        // would reach the chart through the accessor and open a new main window.
        if (w.IsClosed())
            return;
        switch (step) {
        case TypeStep:
            for (const Assignment& a : design.typeStep)
                w.ControlByName<fw::RadioButton>(a.button).SetValue(a.value);
            break;
        case SelectMetric:
            w.ControlByName<fw::RadioButton>("ButtonMetric").SetValue(true);
            break;
        case FieldTexts:
            // kFields and design.fields both have nine entries, so the index pairs each field with
            // its text.
            for (std::size_t i = 0; i < kFields.size(); ++i)
                w.ControlByName<fw::TextField>(kFields[i]).SetText(design.fields[i]);
            break;
        case Options:
            for (const char* button : design.options)
                w.ControlByName<fw::RadioButton>(button).SetValue(true);
            break;
        case DragFrontal:
            // Runs after Options in every list that has both steps, so these texts replace the
            // ones the fuselage and seating handlers wrote.
            for (const FieldText& t : design.dragFrontal)
                w.ControlByName<fw::TextField>(t.field).SetText(t.text);
            break;
        case Marks:
            w.rateclimb = design.rateclimb;
            w.maxspeed = design.maxspeed;
            break;
        case PowerRow:
            // Tests has_value, not the row, so row 0 is still applied; an empty optional leaves
            // the popup on its current row.
            if (design.powerRow)
                w.ControlByName<fw::PopupMenu>("PopupMenupowerpct").SetListIndex(*design.powerRow);
            break;
        case Picture:
            chart().SetBackdrop(design.picture ? design.picture() : nullptr);
            break;
        case Erase:
            chart().Refresh(true);
            break;
        case StopTimer:
            w.ControlByName<fw::Timer>("Timer1").SetEnabled(false);
            break;
        case HideWarning:
            w.ControlByName<fw::StaticText>("StaticTextLimits").SetVisible(false);
            break;
        case ReadForm:
            // In every list that ends with ReadForm, SelectMetric and FieldTexts ran earlier, so
            // MetricUnits reads metric texts.
            w.MetricUnits();
            break;
        }
    }
}

}  // namespace

// Each example button loads its own constant record, so repeated clicks write the same inputs.
void Window1::RadioButtonR22_Action() { load(*this, kRobinsonR22); }
void Window1::RadioButtonGyrodyne_Action() { load(*this, kGyrodyne); }
void Window1::RadiobuttonCH77_Action() { load(*this, kCoax2D); }
void Window1::RadioButtonFW61_Action() { load(*this, kFW61); }
void Window1::RadioButtonEnstrom_Action() { load(*this, kEnstrom); }
// These two layout buttons load the generic designs.
void Window1::ButtonTailRotor_Action() { load(*this, kTailRotor); }
void Window1::ButtonCoaxial_Action() { load(*this, kCoaxial); }
void Window1::RadioButtonCicar_Action() { load(*this, kCicare); }
void Window1::RadioButtonKamov_Action() { load(*this, kKamov); }
void Window1::RadioButtonMosqAir_Action() { load(*this, kMosquitoAir); }
void Window1::RadioButtonDrone_Action() { load(*this, kQuennicDrone); }
void Window1::RadioButtonHRSafari_Action() { load(*this, kSafari); }
void Window1::RadioButtonTaloon_Action() { load(*this, kTaloon); }
void Window1::RadioButtonMoquito_Action() { load(*this, kMosquitoXE); }
void Window1::RadioButtonFW223_Action() { load(*this, kFW223); }
void Window1::RadioButton300C_Action() { load(*this, kHughes300); }
void Window1::RadioButtonR4_Action() { load(*this, kR4); }
