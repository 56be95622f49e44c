#pragma once
// The small windows' layouts as data: the window's property list and one entry per control,
// built with the same steps as the main window's controls.

#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/window.h"

namespace app::dialog {

struct WindowProperties {
    int placement = 0;
    int width = 0, height = 0;
    int minWidth = 64, minHeight = 64;
    int maxWidth = 32000, maxHeight = 32000;
    int frame = 0;
    bool composite = false;
    bool hasBackColor = false;
    uint32_t backColor = 0xFFFFFF;  // 0xRRGGBB
    const char* title = "";
    bool visible = true;
    bool fullScreen = false;
    bool menuBarVisible = true;
    bool closeButton = true;
    bool resizeable = false, liveResize = false;
    bool maximizeButton = false, minimizeButton = true;
    int macProcID = 0;
};

void ApplyProperties(fw::Window& window, const WindowProperties& p);

enum class Kind { PushButton, StaticText, Rectangle, Timer };

struct ControlEntry {
    const char* name = "";
    Kind kind = Kind::StaticText;
    int left = 0, top = 0, width = 0, height = 0;
    const char* text = "";      // a label's text or a button's caption
    const char* font = "System";
    double textSize = 0;        // pixels; 0 = not set in code
    bool bold = false;
    bool multiline = false;
    uint32_t textColor = 0x000000;
    const char* parent = "";    // containing control; "" = the window
    int tabIndex = 0;
    uint32_t fillColor = 0xFFFFFF;    // rectangles
    int borderWidth = 1;
    uint32_t borderColor = 0x000000;  // both the top-left and the bottom-right colour
    int timerMode = 0, timerPeriod = 0;
};

// Makes the control through the window, adds it under its name, then sets its text size (when the
// entry has one), its text unit and its property list.
void BuildControl(fw::Window& window, const ControlEntry& e);

// A control event handled by a method of the window.
template <class W>
struct Binding {
    const char* control;
    const char* event;
    void (W::*handler)();
    const char* signature;
};

template <class W, std::size_t N>
void BindEvents(W& window, const ControlEntry& e, const Binding<W> (&bindings)[N])
{
    for (const Binding<W>& b : bindings) {
        if (std::string(b.control) != e.name)
            continue;
        auto method = b.handler;
        window.template ControlByName<fw::Control>(e.name).InstallEventHandler(b.event, [&window, method] {
            (window.*method)();
        });
    }
}

}  // namespace app::dialog
