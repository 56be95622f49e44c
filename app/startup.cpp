#include "app/startup.h"

#include "app/pictures.h"
#include "framework/fw.h"
#include "mainwindow/window1.h"

namespace app {

void initialize() { ::Window1::RegisterClass(); }

void MakeDefaultView() { Window1(); }

void Startup() { MakeDefaultView(); }

void Main()
{
    try {
        fw::RunFrameworkInitialization(&Startup);
        fw::RuntimeRun();
    } catch (const std::exception& e) {
        fw::UnhandledException(e);
    } catch (...) {
        fw::UnhandledUnknownException();
    }
}

void finalize()
{
    ReleasePermaSound();
    fw::ReleaseWindowLists();
}

}  // namespace app
