// The input limits and the blinking warning.

#include <cmath>

#include "mainwindow/window1.h"

void Window1::Limits()
{
    ControlByName<fw::StaticText>("StaticTextLimits").SetVisible(false);
    ControlByName<fw::Timer>("Timer1").SetEnabled(false);

    // The grid's repaint yields, and the window may close meanwhile: from then on nothing more is done
    // on it (the accessor would open a new main window, and the warning would blink on a closed one).
    auto fail = [this] {
        if (IsClosed())
            return;
        app::Window1()->ControlByName<fw::Canvas>("Canvas1").Refresh(true);
        if (IsClosed())
            return;
        ControlByName<fw::Timer>("Timer1").SetEnabled(true);
        vilkutus();
        n = 0;
    };
    if (W > 1200)
        fail();
    if (b > 4)
        fail();
    if (R > 6)
        fail();
    if (c > 0.3)
        fail();
    if (Pmoot > 250)
        fail();
    Dload = W / pi / std::pow(R, 2);
    if (Dload > 25)
        fail();
    if (IsClosed())
        return;
    Calculation();
}

void Window1::vilkutus()
{
    ControlByName<fw::Canvas>("Canvas1").SetVisible(false);
    if (n < 2)
        ControlByName<fw::StaticText>("StaticTextLimits").SetVisible(true);
    if (n > 2)
        ControlByName<fw::StaticText>("StaticTextLimits").SetVisible(false);
    if (n > 4)
        n = 0;
}

void Window1::Timer1_Action()
{
    vilkutus();
    n = n + 1;
}
