#pragma once
// The About window: the program's name, the method's sources and the way on to the Credits window.

#include <memory>

#include "framework/window.h"

class AboutWindow : public fw::Window {
public:
    static constexpr const char* kClassName = "AboutWindow.AboutWindow";

    AboutWindow();
    static void RegisterClass();

    void Layout() override;
    void CreateControls() override;
    void CreateControls0();
    void PushButton1_Action();
    bool Event_MouseDown(int x, int y) override;
};

namespace app {
// The open About window; makes one when none is open.
std::shared_ptr<::AboutWindow> AboutWindow();
}  // namespace app
