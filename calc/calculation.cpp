// The performance sweep and its plot: each pass is drawn the moment it is computed.

#include <cmath>
#include <string>

#include "calc/method.h"
#include "mainwindow/window1.h"

namespace {

// The names of the controls every pass reaches, made once.
const std::string kButton8HClean = "Button8HClean";
const std::string kButton0012 = "Button0012";
const std::string kButtonRough = "ButtonRough";
const std::string kStaticText111 = "StaticText111";
const std::string kRadioButtonClimb = "RadioButtonClimb";
const std::string kRadioButtonPower = "RadioButtonPower";
const std::string kCheckBoxSpecs = "CheckBoxSpecs";
const std::string kCanvas1 = "Canvas1";
const std::string kAxisLabels[5] = {"StaticTextP1", "StaticTextP2", "StaticTextP3", "StaticTextP4", "StaticTextP5"};

struct PowerAxis {
    const char* labels[5];
    double scale;  // pixels per hp
};

const PowerAxis kPowerAxes[] = {
    {{"0", "50", "100", "150", "200"}, 1.23},
    {{"0", "25", "50", "75", "100"}, 2.43},
    {{"0", "10", "20", "30", "40"}, 6},
};

// The chart canvas's drawing layer, reached through the main window as every drawing call does.
fw::Graphics& chart() { return app::Window1()->ControlByName<fw::Canvas>(kCanvas1).Graphics(); }

// A point whose value is not a finite number has no place on the chart and is left out (a NaN
// would otherwise truncate to 0 and show at the edge).
void drawPoint(double x, double y)
{
    if (std::isfinite(x) && std::isfinite(y))
        chart().DrawOval(fw::ToInt32(x), fw::ToInt32(y), 7, 7);
}

}  // namespace

void Window1::Calculation()
{
    if (ControlByName<fw::RadioButton>("ButtonMetric").Value()) {
        MetricUnits();
    } else {
        USunits();
        ReconversionToMetric();
    }

    // The sweep takes no snapshot: the design fields are read afresh on every pass.
    const double tailShare = fw::Val(ControlByName<fw::TextField>("EditFieldPowerTail").Text());
    auto design = [&] {
        method::Design d;
        d.W = W;
        d.b = b;
        d.R = R;
        d.c = c;
        d.VTip = VTip;
        d.alt = alt;
        d.temp = temp;
        d.Pmoot = Pmoot;
        d.Arunko = Arunko;
        d.cdho = cdho;
        d.tailShare = tailShare;
        d.roo = roo;
        d.g = g;
        d.pi = pi;
        return d;
    };
    const method::Preamble pre = method::ComputePreamble(design());
    Po = pre.Po;
    Pt = pre.Pt;
    Proot = pre.Proot;
    ControlByName<fw::StaticText>("StaticTextPower").SetText(fw::Str(Proot));
    ControlByName<fw::StaticText>("StaticText112").SetText(fw::Str(pre.sigma));
    omega = pre.omega;
    ControlByName<fw::TextField>("TextFieldRpm").SetText(fw::Str(fw::ToInt32(omega)));
    ControlByName<fw::StaticText>("StaticText80").SetText(fw::Str(VTip));

    double powerScale = 0;
    for (double mu = 0; !(mu > 0.5); mu = mu + 0.001) {
        // The three airfoil tests in their order; the last selected one would win.
        method::Airfoil airfoil = method::Airfoil::None;
        if (ControlByName<fw::RadioButton>(kButton8HClean).Value())
            airfoil = method::Airfoil::N8H12;
        if (ControlByName<fw::RadioButton>(kButton0012).Value())
            airfoil = method::Airfoil::N0012;
        if (ControlByName<fw::RadioButton>(kButtonRough).Value())
            airfoil = method::Airfoil::Rough;
        const method::Pass p = method::ComputePass(design(), pre, mu, airfoil, Cdo, !m_plainScan, &fw::Yield);
        if (IsClosed())
            return;
        Cdo = p.Cdo;
        Dp = p.Dp;
        ControlByName<fw::StaticText>(kStaticText111).SetText(fw::Str(p.f));

        const double x = scx + p.V * sck;
        if (ControlByName<fw::RadioButton>(kRadioButtonClimb).Value()) {
            chart().SetForeColor(fw::RGB(23, 26, 255));
            chart().SetPenWidth(2);
            chart().SetPenHeight(2);
            drawPoint(x, scy - p.RoC * 30);
            if (ControlByName<fw::CheckBox>(kCheckBoxSpecs).Value()) {
                chart().SetForeColor(fw::RGB(250, 100, 55));
                const double xs = scx + maxspeed * sck;
                chart().DrawLine(fw::ToInt32(xs), fw::ToInt32(scy), fw::ToInt32(xs), fw::ToInt32(scy - 50));
                const double yr = scy - rateclimb * 30;
                chart().DrawLine(fw::ToInt32(scx + 50), fw::ToInt32(yr), fw::ToInt32(scx + 200), fw::ToInt32(yr));
            }
        }

        // Every engine power gets a scale: 140 hp and up the first row, 50 up to 140 the second.
        const PowerAxis* axis = nullptr;
        if (Pmoot >= 140)
            axis = &kPowerAxes[0];
        if (Pmoot >= 50 && Pmoot < 140)
            axis = &kPowerAxes[1];
        if (Pmoot < 50)
            axis = &kPowerAxes[2];
        if (axis) {
            for (int i = 0; i < 5; ++i)
                ControlByName<fw::StaticText>(kAxisLabels[i]).SetText(axis->labels[i]);
            powerScale = axis->scale;
        }

        if (ControlByName<fw::RadioButton>(kRadioButtonPower).Value()) {
            chart().SetForeColor(fw::RGB(200, 50, 50));
            drawPoint(x, scy - powerScale * p.Preq);
            chart().SetForeColor(fw::RGB(50, 200, 50));
            drawPoint(x, scy - powerScale * Proot);
            chart().SetForeColor(fw::RGB(100, 100, 50));
            drawPoint(x, scy - powerScale * Pmoot);
        }

        fw::Yield();
        if (IsClosed())
            return;  // the window was closed meanwhile: nothing more to draw on
    }
}

void Window1::RadioButtonClimb_Action() { app::Window1()->ControlByName<fw::Canvas>("Canvas1").Refresh(true); }

void Window1::RadioButtonPower_Action() { app::Window1()->ControlByName<fw::Canvas>("Canvas1").Refresh(true); }
