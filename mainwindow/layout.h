#pragma once
// The main window's layout as data: one entry per control, in creation order.

#include <cstdint>

#include "framework/picture.h"

namespace layout {

enum class Kind { StaticText, RadioButton, Line, TextField, GroupBox, Canvas, PopupMenu, PushButton, CheckBox, Timer };

// Font family as laid out; None = the control sets no font.
enum class Font { None, Arial, System, Geneva };

struct ControlEntry {
    int number = 0;               // creation number, 1..146
    const char* name = "";
    Kind kind = Kind::StaticText;
    // Place and size in window pixels. For a Line: X1, Y1, X2 - X1, Y2 - Y1.
    int left = 0, top = 0, width = 0, height = 0;
    const char* text = "";        // text or caption; a pop-up's rows, one per line
    Font font = Font::None;
    double textSize = 0;          // pixels; 0 = not set in code (the default size)
    bool bold = false;
    bool underline = false;
    uint32_t textColor = 0x000000;  // 0xRRGGBB; a Line's LineColor
    bool selected = false;        // Value true at start
    bool enabled = true;
    bool visible = true;
    bool multiline = false;
    bool centred = false;         // TextAlign 1
    bool border = false;          // text fields
    bool lockBottom = false;
    bool focusRing = true;        // canvases: UseFocusRing
    const char* parent = "";      // containing control; "" = the window
    int tabIndex = -1;            // -1: no tab order (lines, the timer)
    int lineWidth = 0;            // a Line's BorderWidth
    fw::PicturePtr (*backdrop)() = nullptr;  // a canvas's first picture, set in code
    int timerMode = 0;
    int timerPeriod = 0;
};

extern const ControlEntry kControls[];
extern const int kControlCount;  // 146

}  // namespace layout
