// The About item of the menu bar.

#include "app/about_command.h"

#include "app/about_window.h"
#include "app/app.h"
#include "mainwindow/window1.h"

namespace app {

// Finds the item by name in the menu bar that the application object holds. A missing application
// object or a missing menu bar throws NilObjectException instead of returning nothing.
std::shared_ptr<fw::AppleMenuItem> AppleAbout()
{
    auto application = app::App();
    if (!application)
        throw fw::NilObjectException("no application object");
    const fw::MenuBarPtr& bar = application->MenuBar();
    if (!bar)
        throw fw::NilObjectException("the application has no menu bar");
    return fw::CheckCast<fw::AppleMenuItem>(bar->Lookup("AppleAbout"));
}

}  // namespace app

// The handler keeps a raw pointer to the window, so it must not be called after the window is
// gone. A window of another class is refused with TypeMismatchException before any handler is
// added.
void Window1::AddMenuHandlers(fw::Window& w)
{
    auto* window = dynamic_cast<Window1*>(&w);
    if (!window)
        throw fw::TypeMismatchException("menu handlers for a window that is not a main window");
    AddMenuHandler("AppleAbout", [window] { return window->AppleAbout_Action(); });
}

// Enables the About item on each call. This throws when there is no application, no menu bar or no
// item.
void Window1::Event_EnableMenuItems()
{
    auto item = app::AppleAbout();
    if (!item)
        throw fw::NilObjectException("no About item");
    item->SetEnabled(true);
}

bool Window1::AppleAbout_Action()
{
    auto about = app::AboutWindow();
    if (!about)
        throw fw::NilObjectException("no About window");
    about->Show();
    return false;
}
