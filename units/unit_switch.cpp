// Switching the form between metric and US units.

#include "mainwindow/window1.h"

namespace {

// One label control with its text for each unit system.
struct UnitLabel {
    const char* name;
    const char* us;
    const char* metric;
};

// Rewritten in this order by both switches.
constexpr UnitLabel kUnitLabels[] = {
    {"StaticText12", "Gross Weight (lb)", "Gross Weight (kg)"},
    {"StaticText3", "Rotor Diameter (ft)", "Rotor Diameter (m)"},
    {"StaticText5", "Blade Chord (in)", "Blade Chord (m)"},
    {"StaticText6", "Blade Weight (lb)", "Blade Weight (kg)"},
    {"StaticText22", "Power (Hp and %)", "Power (Hp and %)"},
    {"StaticText34", "Altitude (ft)", "Altitude (m)"},
    {"StaticText35", "Temperature (deg F)", "Temperature (deg C)"},
    {"StaticTextFrontal", "sqr feet", "  m2"},
    {"StaticTextTipSpeed", "Tip Speed fps", "Tip Speed m/s"},
};

// Truncated toward zero, kept as a double so the scaling that follows divides as a double.
double cut(double x) { return fw::ToInt32(x); }

double fieldValue(const Window1& w, const char* name) { return fw::Val(w.ControlByName<fw::TextField>(name).Text()); }

void setField(Window1& w, const char* name, const std::string& text) { w.ControlByName<fw::TextField>(name).SetText(text); }

void showAltitudeList(Window1& w, bool metric)
{
    w.ControlByName<fw::PopupMenu>("PopupMenum").SetVisible(metric);
    w.ControlByName<fw::PopupMenu>("PopupMenuft").SetVisible(!metric);
}

}  // namespace

// Rewrites the form in US units, then rereads those US texts into the metric members. It disables
// its own button and enables Metric so that the units can only be switched back.
void Window1::ButtonUS_Action()
{
    ConversionToUS();
    // Rereads the rewritten texts, so the members carry the rounding of the displayed US figures.
    ReconversionToMetric();
    ControlByName<fw::RadioButton>("ButtonUS").SetEnabled(false);
    ControlByName<fw::RadioButton>("ButtonMetric").SetEnabled(true);
    showAltitudeList(*this, false);
}

void Window1::ButtonMetric_Action()
{
    ConversionToMetric();
    ControlByName<fw::RadioButton>("ButtonMetric").SetEnabled(false);
    ControlByName<fw::RadioButton>("ButtonUS").SetEnabled(true);
    showAltitudeList(*this, true);
}

// Reads the form as metric first, so the US texts are computed from fresh metric members.
void Window1::ConversionToUS()
{
    MetricUnits();
    for (const UnitLabel& label : kUnitLabels)
        ControlByName<fw::StaticText>(label.name).SetText(label.us);

    // The biases after the truncation are part of the form's figures: a round trip returns the start value.
    setField(*this, "EditFieldWeight", fw::Str(cut(W * 10 / 0.454) / 10 + 0.1));
    setField(*this, "EditFieldBladesnumber", fw::Str(b));
    // For example, R = 3.75 m gives 2459.0 before the cut, which becomes 24.59 and then 24.60 ft
    // after the bias.
    setField(*this, "EditFieldRotorDia", fw::Str(cut(2 * R / 0.305 * 100) / 100 + 0.01));
    setField(*this, "EditFieldTipSpeed", fw::Str(fw::ToInt32(VTip / 0.305)));
    // For example, a 0.2 m chord gives 787.40 before the cut, which becomes 7.87 and then 7.88 in
    // after the bias.
    setField(*this, "EditFieldBladeChord", fw::Str(cut(c / 2.54 * 100 * 100) / 100 + 0.01));
    setField(*this, "EditFieldBladeWeight", fw::Str(cut(m / 0.454 * 10) / 10 + 0.1));
    setField(*this, "EditFieldTemperature", fw::Str(fw::ToInt32(1.8 * temp + 32)));
    // The frontal area gets no bias after truncation to one decimal.
    setField(*this, "TextFieldFrontal", fw::Str(cut(Arunko / 0.093 * 10) / 10));
}

// Rewrites the labels, reads the US texts into metric members, then writes the fields back as
// metric figures truncated to the decimals each field shows.
void Window1::ConversionToMetric()
{
    for (const UnitLabel& label : kUnitLabels)
        ControlByName<fw::StaticText>(label.name).SetText(label.metric);

    W = fieldValue(*this, "EditFieldWeight") * 0.454;
    b = fw::ToInt32(fieldValue(*this, "EditFieldBladesnumber"));
    R = (fieldValue(*this, "EditFieldRotorDia") / 2) * 0.305;
    VTip = fw::ToInt32((fieldValue(*this, "EditFieldTipSpeed") * 0.305) + 1);
    c = (fieldValue(*this, "EditFieldBladeChord") * 2.54) / 100;
    m = fieldValue(*this, "EditFieldBladeWeight") * 0.454;
    temp = (fieldValue(*this, "EditFieldTemperature") - 32) / 1.8;
    Arunko = (fieldValue(*this, "TextFieldFrontal") * 0.093) + 0.1;

    // For example, 1321.6 lb gives W = 600.006, cut(6000.06) = 6000, so the field shows 600.
    setField(*this, "EditFieldWeight", fw::Str(cut(W * 10) / 10));
    setField(*this, "EditFieldBladesnumber", fw::Str(b));
    setField(*this, "EditFieldRotorDia", fw::Str(cut(R * 2 * 10) / 10));
    setField(*this, "EditFieldBladeChord", fw::Str(cut(c * 100) / 100));
    setField(*this, "EditFieldTipSpeed", fw::Str(VTip));
    setField(*this, "EditFieldBladeWeight", fw::Str(cut(m * 10) / 10));
    setField(*this, "EditFieldTemperature", fw::Str(cut(temp * 10) / 10));
    setField(*this, "TextFieldFrontal", fw::Str(cut(Arunko * 10) / 10));
}
