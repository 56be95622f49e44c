// The airfoil, fuselage and seating buttons.

#include "mainwindow/window1.h"

void Window1::ButtonDrag_Action() {}
void Window1::ButtonPodBoom_Action() {}
void Window1::ButtonStreamlined_Action() {}
void Window1::Button0012_Action() {}
void Window1::Button8HClean_Action() {}
void Window1::ButtonRough_Action() {}
void Window1::ButtonOnePlace_Action() {}
void Window1::ButtonSbyS_Action() {}
void Window1::ButtonTandem_Action() {}
