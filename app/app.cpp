/*
 * Registers App under its class name and finds the registered application object.
 */
#include "app/app.h"

#include "framework/window.h"

void App::RegisterClass() { fw::RegisterClass(kClassName, "Application"); }

namespace app {

std::shared_ptr<::App> App() { return fw::CheckCast<::App>(fw::GetAppObject()); }

}  // namespace app
