// The window's opening and the chart canvas's grid.

#include "mainwindow/window1.h"

void Window1::Canvas1_Open()
{
    ControlByName<fw::RadioButton>("ButtonTailRotor").SetValue(true);
    ControlByName<fw::Timer>("Timer1").SetEnabled(false);
}

void Window1::Event_Open()
{
    Vakiot();
    MetricUnits();
}

void Window1::Canvas1_Paint(fw::Graphics& /*g*/)
{
    // The grid goes on the canvas's own layer, which keeps colour and pen from one use to the next.
    for (int x = 140; x <= 478; x += 140) {
        ControlByName<fw::Canvas>("Canvas1").Graphics().SetForeColor(fw::RGB(100, 100, 100));
        ControlByName<fw::Canvas>("Canvas1").Graphics().SetPenWidth(2);
        ControlByName<fw::Canvas>("Canvas1").Graphics().SetPenHeight(2);
        ControlByName<fw::Canvas>("Canvas1").Graphics().DrawLine(x, 0, x, 270);
        fw::Yield();
    }
    for (int y = 58; y <= 238; y += 60) {
        ControlByName<fw::Canvas>("Canvas1").Graphics().DrawLine(30, y, 560, y);
        fw::Yield();
    }
    const double tip = fw::Val(ControlByName<fw::TextField>("EditFieldTipSpeed").Text());
    if (ControlByName<fw::RadioButton>("ButtonMetric").Value())
        VTip = tip;
    else
        VTip = fw::ToInt32(tip * 0.305);
    omega = fw::ToInt32(((VTip / R) * 60) / 2 / pi);
    // omega is whole and within 32 bits: shown as an integer, as the form readers show it, so that
    // a saturated figure keeps all its digits instead of turning into an exponent.
    ControlByName<fw::TextField>("TextFieldRpm").SetText(fw::Str(fw::ToInt32(omega)));
}
