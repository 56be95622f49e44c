/*
 * Runs the program's life in three calls from main. initialize registers the classes, Main runs
 * the framework's start-up with Startup and then the event loop, and finalize releases the held
 * objects. Each start-up and shut-down step reports its name to an optional observer first.
 */
#include "app/startup.h"

#include "app/about_window.h"
#include "app/app.h"
#include "app/credit_window.h"
#include "app/file_types.h"
#include "app/menu_bar.h"
#include "app/pictures.h"
#include "framework/fw.h"
#include "mainwindow/window1.h"

namespace app {

namespace {

// Empty until a test sets one, and while it is empty step calls nothing.
std::function<void(const std::string&)>& observer()
{
    static std::function<void(const std::string&)> o;
    return o;
}

void step(const char* name)
{
    if (observer())
        observer()(name);
}

}  // namespace

void SetStepObserverForTesting(std::function<void(const std::string&)> o) { observer() = std::move(o); }

void initialize()
{
    // The framework's classes are registered first, because the program's classes name them as
    // their parents.
    fw::RegisterFrameworkClasses();
    ::Window1::RegisterClass();
    ::Menu::RegisterClass();
    ::AboutWindow::RegisterClass();
    ::CreditWindow::RegisterClass();
    ::App::RegisterClass();
}

void Main()
{
    try {
        std::function<void()> startup = &Startup;
        fw::RunFrameworkInitialization(startup);
        startup = nullptr;
        fw::RuntimeRun();
    } catch (const std::exception& e) {
        fw::UnhandledException(e);
    } catch (...) {
        fw::UnhandledUnknownException();
    }
}

void Startup()
{
    // The file type comes first, and the main window is made last, after the application object
    // holds its menu bar.
    InitFileTypes();
    NewAppInstance();
    ApplicationAddMenuHandlers();
    MakeDefaultView();
}

void InitFileTypes()
{
    step("InitFileTypes");
    FileTypes::Initialize();
}

void NewAppInstance()
{
    step("NewAppInstance");
    auto application = std::make_shared<::App>();
    if (!application)
        throw fw::NilObjectException("no application object");
    // Menu() builds the bar on its first call, so the bar is complete before the object is
    // registered.
    application->SetMenuBar(Menu());
    fw::RegisterAppObject(application);
}

void ApplicationAddMenuHandlers() { step("ApplicationAddMenuHandlers"); }

void MakeDefaultView()
{
    step("MakeDefaultView");
    Window1();
}

void finalize()
{
    step("ReleasePermaSound");
    ReleasePermaSound();
    step("ReleaseWindowLists");
    fw::ReleaseWindowLists();
    step("ReleaseFileType");
    FileTypes::pApplicationApplefile.reset();
    step("ReleaseMenuBar");
    ::Menu::_implicitInstance.reset();
}

}  // namespace app
