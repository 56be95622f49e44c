// The example helicopters and the two generic designs.

#include "mainwindow/window1.h"

void Window1::RadioButtonR22_Action() {}
void Window1::RadioButtonGyrodyne_Action() {}
void Window1::RadiobuttonCH77_Action() {}
void Window1::RadioButtonFW61_Action() {}
void Window1::RadioButtonEnstrom_Action() {}
void Window1::ButtonTailRotor_Action() {}
void Window1::ButtonCoaxial_Action() {}
void Window1::RadioButtonCicar_Action() {}
void Window1::RadioButtonKamov_Action() {}
void Window1::RadioButtonMosqAir_Action() {}
void Window1::RadioButtonDrone_Action() {}
void Window1::RadioButtonHRSafari_Action() {}
void Window1::RadioButtonTaloon_Action() {}
void Window1::RadioButtonMoquito_Action() {}
void Window1::RadioButtonFW223_Action() {}
void Window1::RadioButton300C_Action() {}
void Window1::RadioButtonR4_Action() {}
