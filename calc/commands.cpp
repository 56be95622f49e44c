/*
 * Calculate resets the chart scale, the constants and the fuselage drag, converts units, then runs
 * the limit check that leads into the sweep; Clear hides the limit warning, stops its blink timer
 * and shows the chart.
 */
#include "mainwindow/window1.h"

void Window1::PushButtonCalculate_Action()
{
    // A second Calculate that arrives through a yield of the running one is ignored.
    if (m_calculating)
        return;
    // Clears the flag on every way out, an exception included.
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running(m_calculating);

    scale();
    Vakiot();
    Paramet();
    if (ControlByName<fw::RadioButton>("ButtonMetric").Value()) {
        MetricUnits();
    } else {
        USunits();
        ReconversionToMetric();
    }
    Limits();
}

void Window1::PushButtonClear_Action()
{
    ControlByName<fw::StaticText>("StaticTextLimits").SetVisible(false);
    app::Window1()->ControlByName<fw::Canvas>("Canvas1").Refresh(true);
    ControlByName<fw::Timer>("Timer1").SetEnabled(false);
    ControlByName<fw::Canvas>("Canvas1").SetVisible(true);
}
