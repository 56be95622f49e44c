#include "mainwindow/window1.h"

Window1::Window1() : fw::Window(kClassName) {}

Window1::~Window1()
{
    buffer.clear();
    data.clear();
}

void Window1::RegisterClass() { fw::RegisterClass(kClassName, "Window"); }

namespace app {

std::shared_ptr<::Window1> Window1()
{
    ::Window1::RegisterClass();
    fw::WindowPtr window = fw::GetImplicitWindow(::Window1::kClassName);
    if (!window) {
        auto made = std::make_shared<::Window1>();
        made->Constructor();
        window = made;
    }
    return fw::CheckCast<::Window1>(window);
}

}  // namespace app
