// The About item of the menu bar.

#include "mainwindow/window1.h"

void Window1::AddMenuHandlers(fw::Window& /*w*/) {}
void Window1::Event_EnableMenuItems() {}
bool Window1::AppleAbout_Action() { return false; }
