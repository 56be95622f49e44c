#pragma once
// The form the main window opens with, as the method's design figures.

#include "calc/method.h"

inline method::Design StartForm()
{
    method::Design d;
    d.W = 600;
    d.b = 2;
    d.R = 3.75;
    d.c = 0.2;
    d.VTip = 175;
    d.alt = 0;
    d.temp = 20;
    d.Pmoot = 125;
    d.tailShare = 10;
    d.cdho = 0.35;
    d.Arunko = 1.5;
    return d;
}
