// Reading the form into the design state: metric figures directly, US figures converted.

#include "mainwindow/window1.h"

namespace {

// Parses the named text field through fw::Val.
double fieldValue(const Window1& w, const char* name) { return fw::Val(w.ControlByName<fw::TextField>(name).Text()); }

}  // namespace

// Shows the metre altitude list and hides the feet list, then reads every figure as metric into
// the design members.
void Window1::MetricUnits()
{
    ControlByName<fw::PopupMenu>("PopupMenum").SetVisible(true);
    ControlByName<fw::PopupMenu>("PopupMenuft").SetVisible(false);
    W = fieldValue(*this, "EditFieldWeight");
    R = fieldValue(*this, "EditFieldRotorDia") / 2;
    c = fieldValue(*this, "EditFieldBladeChord");
    VTip = fieldValue(*this, "EditFieldTipSpeed");
    // Converts rad/s to rpm. For example, 175 m/s at R = 3.75 gives 46.67 rad/s, or 445.6 rpm,
    // which TextFieldRpm shows truncated to 445. R must be set before this line.
    omega = VTip / R * 60 / 2 / pi;
    ControlByName<fw::TextField>("TextFieldRpm").SetText(fw::Str(fw::ToInt32(omega)));
    b = fw::ToInt32(fieldValue(*this, "EditFieldBladesnumber"));
    m = fieldValue(*this, "EditFieldBladeWeight");
    // The altitude comes from the metre list's current text.
    alt = fw::Val(ControlByName<fw::PopupMenu>("PopupMenum").Text());
    temp = fieldValue(*this, "EditFieldTemperature");
    Arunko = fieldValue(*this, "TextFieldFrontal");
    ControlByName<fw::StaticText>("StaticTextFrontal").SetText("  m2");
    // The power field is scaled by the selected popup row read as a percent; for example, 131 with
    // a row reading 80 gives 104.8.
    Pmoot = fieldValue(*this, "EditFieldPower") * fw::Val(ControlByName<fw::PopupMenu>("PopupMenupowerpct").Text()) / 100;
}

// Reads the form as US units into metric members, using 0.454 kg per lb, 0.305 m per ft, 2.54 cm
// per in and °F to °C. It leaves VTip and omega unchanged.
void Window1::USunits()
{
    ControlByName<fw::PopupMenu>("PopupMenum").SetVisible(false);
    ControlByName<fw::PopupMenu>("PopupMenuft").SetVisible(true);
    W = fieldValue(*this, "EditFieldWeight") * 0.454;
    b = fw::ToInt32(fieldValue(*this, "EditFieldBladesnumber"));
    R = (fieldValue(*this, "EditFieldRotorDia") / 2) * 0.305;
    c = (fieldValue(*this, "EditFieldBladeChord") * 2.54) / 100;
    m = fieldValue(*this, "EditFieldBladeWeight") * 0.454;
    alt = fw::Val(ControlByName<fw::PopupMenu>("PopupMenuft").Text()) * 0.305;
    temp = (fieldValue(*this, "EditFieldTemperature") - 32) / 1.8;
    Arunko = fieldValue(*this, "TextFieldFrontal") * 0.093;
    ControlByName<fw::StaticText>("StaticTextFrontal").SetText("sqr feet");
    Pmoot = fieldValue(*this, "EditFieldPower") * fw::Val(ControlByName<fw::PopupMenu>("PopupMenupowerpct").Text()) / 100;
}

// Uses the same US-to-metric conversions without touching the altitude, the lists or the labels.
// It also sets VTip, truncated to whole m/s.
void Window1::ReconversionToMetric()
{
    W = fieldValue(*this, "EditFieldWeight") * 0.454;
    b = fw::ToInt32(fieldValue(*this, "EditFieldBladesnumber"));
    R = (fieldValue(*this, "EditFieldRotorDia") / 2) * 0.305;
    c = (fieldValue(*this, "EditFieldBladeChord") * 2.54) / 100;
    m = fieldValue(*this, "EditFieldBladeWeight") * 0.454;
    temp = (fieldValue(*this, "EditFieldTemperature") - 32) / 1.8;
    Arunko = fieldValue(*this, "TextFieldFrontal") * 0.093;
    // For example, 574 fps × 0.305 = 175.07, which truncates to 175.
    VTip = fw::ToInt32(fieldValue(*this, "EditFieldTipSpeed") * 0.305);
    Pmoot = fieldValue(*this, "EditFieldPower") * fw::Val(ControlByName<fw::PopupMenu>("PopupMenupowerpct").Text()) / 100;
}
