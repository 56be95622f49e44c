// Switching the form between metric and US units.

#include "mainwindow/window1.h"

void Window1::ButtonUS_Action() {}
void Window1::ButtonMetric_Action() {}
void Window1::ConversionToUS() {}
void Window1::ConversionToMetric() {}
