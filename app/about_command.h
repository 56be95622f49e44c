#pragma once
// The About item of the application's menu bar.

#include <memory>

#include "framework/menu.h"

namespace app {
// The item named "AppleAbout" in the application's current menu bar.
std::shared_ptr<fw::AppleMenuItem> AppleAbout();
}  // namespace app
