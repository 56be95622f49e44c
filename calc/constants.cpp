/*
 * Chart origin and scale, physical constants, and fuselage drag from its field.
 */
#include "mainwindow/window1.h"

void Window1::scale()
{
    scx = 0;
    scy = 300;
    sck = 10;
}

void Window1::Vakiot()
{
    roo = 1.225;
    g = 9.81;
    pi = 3.142;
}

void Window1::Paramet() { cdho = fw::Val(ControlByName<fw::TextField>("TextFieldDrag").Text()); }
