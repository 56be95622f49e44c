/*
 * Names the window by kClassName, empties buffer and data on destruction, registers the class and
 * returns the live main window.
 */
#include "mainwindow/window1.h"

Window1::Window1() : fw::Window(kClassName) {}

Window1::~Window1()
{
    buffer.clear();
    data.clear();
}

void Window1::RegisterClass() { fw::RegisterClass(kClassName, "Window"); }

namespace app {

std::shared_ptr<::Window1> Window1() { return fw::ImplicitWindow<::Window1>(); }

}  // namespace app
