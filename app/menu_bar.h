#pragma once
// The application's one menu bar: File with Quit, Edit with the usual items and the About item.

#include <memory>

#include "framework/menu.h"

class Menu : public fw::MenuBar {
public:
    static constexpr const char* kClassName = "Menu.Menu";

    static void RegisterClass();

    // Builds the bar's menus: File, then Edit.
    void Constructor() override;
    void Untitled1();
    void Untitled2();

    // The one bar; empty until the accessor first runs, emptied at shut-down.
    static std::shared_ptr<Menu> _implicitInstance;
};

namespace app {
// The menu bar, built on the first call.
std::shared_ptr<::Menu> Menu();
}  // namespace app
