// Building the main window from its layout table, one control at a time.

#include <variant>

#include "mainwindow/window1.h"

namespace {

using Action = void (Window1::*)();
using Paint = void (Window1::*)(fw::Graphics&);

// One control event the window handles: the control's name, the event's name and the member
// function that answers it. bindEvents matches these entries against each control's name as that
// control is built.
struct Binding {
    const char* control;
    const char* event;
    // An Action takes no arguments and is installed as a named event; a Paint takes the canvas's
    // Graphics and is installed as that canvas's paint handler.
    std::variant<Action, Paint> handler;
    const char* signature;
};

// The control events the window handles, in binding order.
const Binding kBindings[] = {
    {"Canvas1", "Paint", &Window1::Canvas1_Paint, "( Graphics )"},
    {"Canvas1", "Open", &Window1::Canvas1_Open, "(  )"},
    {"ButtonDrag", "Action", &Window1::ButtonDrag_Action, "(  )"},
    {"ButtonPodBoom", "Action", &Window1::ButtonPodBoom_Action, "(  )"},
    {"ButtonStreamlined", "Action", &Window1::ButtonStreamlined_Action, "(  )"},
    {"Button0012", "Action", &Window1::Button0012_Action, "(  )"},
    {"Button8HClean", "Action", &Window1::Button8HClean_Action, "(  )"},
    {"ButtonRough", "Action", &Window1::ButtonRough_Action, "(  )"},
    {"PushButtonCalculate", "Action", &Window1::PushButtonCalculate_Action, "(  )"},
    {"PushButtonClear", "Action", &Window1::PushButtonClear_Action, "(  )"},
    {"ButtonMetric", "Action", &Window1::ButtonMetric_Action, "(  )"},
    {"ButtonUS", "Action", &Window1::ButtonUS_Action, "(  )"},
    {"ButtonOnePlace", "Action", &Window1::ButtonOnePlace_Action, "(  )"},
    {"ButtonSbyS", "Action", &Window1::ButtonSbyS_Action, "(  )"},
    {"ButtonTandem", "Action", &Window1::ButtonTandem_Action, "(  )"},
    {"RadioButtonR22", "Action", &Window1::RadioButtonR22_Action, "(  )"},
    {"RadioButtonGyrodyne", "Action", &Window1::RadioButtonGyrodyne_Action, "(  )"},
    {"RadiobuttonCH77", "Action", &Window1::RadiobuttonCH77_Action, "(  )"},
    {"RadioButtonFW61", "Action", &Window1::RadioButtonFW61_Action, "(  )"},
    {"RadioButtonEnstrom", "Action", &Window1::RadioButtonEnstrom_Action, "(  )"},
    {"ButtonTailRotor", "Action", &Window1::ButtonTailRotor_Action, "(  )"},
    {"ButtonCoaxial", "Action", &Window1::ButtonCoaxial_Action, "(  )"},
    {"RadioButtonCicar", "Action", &Window1::RadioButtonCicar_Action, "(  )"},
    {"RadioButtonKamov", "Action", &Window1::RadioButtonKamov_Action, "(  )"},
    {"RadioButtonMosqAir", "Action", &Window1::RadioButtonMosqAir_Action, "(  )"},
    {"RadioButtonDrone", "Action", &Window1::RadioButtonDrone_Action, "(  )"},
    {"RadioButtonHRSafari", "Action", &Window1::RadioButtonHRSafari_Action, "(  )"},
    {"RadioButtonTaloon", "Action", &Window1::RadioButtonTaloon_Action, "(  )"},
    {"RadioButtonMoquito", "Action", &Window1::RadioButtonMoquito_Action, "(  )"},
    {"Timer1", "Action", &Window1::Timer1_Action, "(  )"},
    {"RadioButtonFW223", "Action", &Window1::RadioButtonFW223_Action, "(  )"},
    {"RadioButton300C", "Action", &Window1::RadioButton300C_Action, "(  )"},
    {"RadioButtonR4", "Action", &Window1::RadioButtonR4_Action, "(  )"},
    {"RadioButtonClimb", "Action", &Window1::RadioButtonClimb_Action, "(  )"},
    {"RadioButtonPower", "Action", &Window1::RadioButtonPower_Action, "(  )"},
};

// Maps a layout font to the family name given to SetTextFont. None and System both come out as
// "System", so a control that sets no font still gets one.
const char* fontName(layout::Font font)
{
    switch (font) {
    case layout::Font::Arial:
        return "Arial";
    case layout::Font::Geneva:
        return "Geneva";
    case layout::Font::System:
    case layout::Font::None:
        break;
    }
    // Also reached for any value outside the enum.
    return "System";
}

// True for every kind made as a text control; lines, canvases and the timer carry no text, and
// buildControl and applyProperties skip their text steps for them.
bool isTextBearing(layout::Kind kind)
{
    return kind != layout::Kind::Line && kind != layout::Kind::Canvas && kind != layout::Kind::Timer;
}

}  // namespace

// Fixes the window before any control exists: a 902 x 646 content area, the fill colour turned on,
// a close and a minimise button but no maximise button and no resizing, and Visible true so that
// Constructor shows the window once it has opened.
void Window1::Layout()
{
    SetPlacement(0);
    SetWidth(902);
    SetHeight(646);
    SetMinWidth(64);
    SetMinHeight(64);
    SetMaxWidth(32000);
    SetMaxHeight(32000);
    SetFrame(0);
    SetComposite(false);
    SetHasBackColor(true);
    SetBackColor(fw::ColorFromHex(0xA5D0E5));
    SetTitle("Velmora");
    SetVisible(true);
    SetFullScreen(false);
    SetMenuBarVisible(true);
    SetCloseButton(true);
    SetResizeable(false);
    SetLiveResize(false);
    SetMaximizeButton(false);
    SetMinimizeButton(true);
    SetMacProcID(0);
}

// The ranges 1-30, 31-60, 61-90, 91-120 and 121-146 together cover each number from 1 to 146 once,
// so the controls are entered batch by batch and in table order within each batch.
void Window1::CreateControls()
{
    CreateControls0();
    CreateControls1();
    CreateControls2();
    CreateControls3();
    CreateControls4();
}

void Window1::CreateControls0() { buildBatch(1, 30); }
void Window1::CreateControls1() { buildBatch(31, 60); }
void Window1::CreateControls2() { buildBatch(61, 90); }
void Window1::CreateControls3() { buildBatch(91, 120); }
void Window1::CreateControls4() { buildBatch(121, 146); }

// Scans the whole table for each batch, so the five batches make five passes over all
// kControlCount entries. An entry whose number lies outside every batch's range is never built.
void Window1::buildBatch(int first, int last)
{
    for (int i = 0; i < layout::kControlCount; ++i)
        if (layout::kControls[i].number >= first && layout::kControls[i].number <= last)
            buildControl(layout::kControls[i]);
}

// Entering the control under its name must come before the remaining steps: each of them finds the
// control again through ControlByName, which throws NilObjectException for a name not yet entered.
void Window1::buildControl(const layout::ControlEntry& e)
{
    fw::Control* control = nullptr;
    // New gives the window ownership of each control and sets the control's window before its
    // Constructor runs.
    switch (e.kind) {
    case layout::Kind::StaticText:
        control = New<fw::StaticText>();
        break;
    case layout::Kind::RadioButton:
        control = New<fw::RadioButton>();
        break;
    case layout::Kind::Line:
        control = New<fw::Line>();
        break;
    case layout::Kind::TextField:
        control = New<fw::TextField>();
        break;
    case layout::Kind::GroupBox:
        control = New<fw::GroupBox>();
        break;
    case layout::Kind::Canvas:
        control = New<fw::Canvas>();
        break;
    case layout::Kind::PopupMenu:
        control = New<fw::PopupMenu>();
        break;
    case layout::Kind::PushButton:
        control = New<fw::PushButton>();
        break;
    case layout::Kind::CheckBox:
        control = New<fw::CheckBox>();
        break;
    case layout::Kind::Timer:
        control = New<fw::Timer>();
        break;
    }
    control->Constructor();
    AddControl(e.name, control);

    // The values the property list leaves to code.
    if (e.kind == layout::Kind::Canvas && e.backdrop)
        ControlByName<fw::Canvas>(e.name).SetBackdrop(e.backdrop());
    if (isTextBearing(e.kind)) {
        auto& text = ControlByName<fw::TextControl>(e.name);
        // A size of 0 keeps the control's default size; the text unit is set to 0 on every
        // text-bearing control either way.
        if (e.textSize != 0)
            text.SetTextSize(e.textSize);
        text.SetTextUnit(0);
    }
    applyProperties(e);
    // An entry with no matching binding gets no handlers.
    bindEvents(e);
}

// Timers are handled first and return before the RectControl lookup, the same split bindEvents
// makes when it looks a timer up as a Timer.
void Window1::applyProperties(const layout::ControlEntry& e)
{
    if (e.kind == layout::Kind::Timer) {
        auto& timer = ControlByName<fw::Timer>(e.name);
        timer.SetMode(e.timerMode);
        timer.SetPeriod(e.timerPeriod);
        return;
    }
    auto& rect = ControlByName<fw::RectControl>(e.name);
    // A Line stores its two ends, not a box, so X2 and Y2 are rebuilt from the width and height.
    // An entry with left 30, top 58, width 530 and height 0 becomes a line from (30, 58) to (560,
    // 58). Lines return before the locks, tab index and enabled state.
    if (e.kind == layout::Kind::Line) {
        // The cast holds because an entry of kind Line was made by New<fw::Line>.
        auto& line = static_cast<fw::Line&>(rect);
        line.SetX1(e.left);
        line.SetY1(e.top);
        line.SetX2(e.left + e.width);
        line.SetY2(e.top + e.height);
        line.SetBorderWidth(e.lineWidth);
        // A Line's colour is read from the entry's textColor field, as 0xRRGGBB.
        line.SetLineColor(fw::ColorFromHex(e.textColor));
        line.SetVisible(e.visible);
        line.SetInitialParent(e.parent);
        return;
    }
    rect.SetLeft(e.left);
    rect.SetTop(e.top);
    rect.SetWidth(e.width);
    rect.SetHeight(e.height);
    // Each control keeps its left and top edges fixed and never its right edge; only the bottom
    // lock varies, per entry.
    rect.SetLockLeft(true);
    rect.SetLockTop(true);
    rect.SetLockRight(false);
    rect.SetLockBottom(e.lockBottom);
    rect.SetHelpTag("");
    // An empty parent leaves the control on the window itself.
    rect.SetInitialParent(e.parent);
    // A value of -1 keeps the control out of the tab order.
    rect.SetTabIndex(e.tabIndex);
    rect.SetEnabled(e.enabled);
    rect.SetVisible(e.visible);

    // Font, style and colour are set for every text-bearing kind before the kind's own text,
    // caption or value; italic is always off.
    if (isTextBearing(e.kind)) {
        auto& text = static_cast<fw::TextControl&>(rect);
        text.SetTextFont(fontName(e.font));
        text.SetBold(e.bold);
        text.SetItalic(false);
        text.SetUnderline(e.underline);
        text.SetTextColor(fw::ColorFromHex(e.textColor));
    }

    switch (e.kind) {
    case layout::Kind::StaticText: {
        auto& label = static_cast<fw::StaticText&>(rect);
        label.SetText(e.text);
        // A centred entry gets alignment 1, any other gets 0.
        label.SetTextAlign(e.centred ? 1 : 0);
        label.SetMultiline(e.multiline);
        break;
    }
    case layout::Kind::TextField: {
        auto& field = static_cast<fw::TextField&>(rect);
        field.SetBorder(e.border);
        // Text fields always get a white background, whatever the window's BackColor, and their
        // text is set after the field's other properties.
        field.SetBackColor(fw::RGB(255, 255, 255));
        field.SetAlignment(0);
        field.SetReadOnly(false);
        field.SetUseFocusRing(true);
        field.SetText(e.text);
        break;
    }
    case layout::Kind::RadioButton: {
        auto& button = static_cast<fw::RadioButton&>(rect);
        button.SetCaption(e.text);
        // This is the start value from the table; Canvas1_Open later sets ButtonTailRotor to true,
        // whatever its entry says.
        button.SetValue(e.selected);
        break;
    }
    case layout::Kind::PushButton: {
        auto& button = static_cast<fw::PushButton&>(rect);
        button.SetCaption(e.text);
        button.SetDefault(false);
        button.SetCancel(false);
        break;
    }
    case layout::Kind::CheckBox: {
        auto& box = static_cast<fw::CheckBox&>(rect);
        box.SetCaption(e.text);
        box.SetValue(e.selected);
        break;
    }
    case layout::Kind::GroupBox:
        static_cast<fw::GroupBox&>(rect).SetCaption(e.text);
        break;
    case layout::Kind::PopupMenu:
        // The entry's text, with its rows one per line, is handed over as one string.
        static_cast<fw::PopupMenu&>(rect).SetInitialValue(e.text);
        break;
    case layout::Kind::Canvas: {
        auto& canvas = static_cast<fw::Canvas&>(rect);
        // Canvases take neither focus nor tabs, with double buffering off and background erasing
        // on; only the focus ring comes from the entry.
        canvas.SetAcceptFocus(false);
        canvas.SetAcceptTabs(false);
        canvas.SetDoubleBuffer(false);
        canvas.SetEraseBackground(true);
        canvas.SetUseFocusRing(e.focusRing);
        break;
    }
    // Never reached: both kinds have already returned above.
    case layout::Kind::Line:
    case layout::Kind::Timer:
        break;
    }
}

// Installs every binding whose control name matches the entry, so one control can get several
// handlers (Canvas1 gets both Paint and Open). Each lambda captures this window and the member
// pointer, and calls the method on the window when the control raises the event.
void Window1::bindEvents(const layout::ControlEntry& e)
{
    for (const Binding& binding : kBindings) {
        // Names are compared as whole strings; a binding whose name matches no table entry is
        // never installed.
        if (std::string(binding.control) != e.name)
            continue;
        // A Paint handler needs the canvas itself. As Window::Constructor says, a failure in a
        // canvas's first Paint ends only that Paint.
        if (const auto* paint = std::get_if<Paint>(&binding.handler)) {
            Paint method = *paint;
            ControlByName<fw::Canvas>(e.name).InstallPaintHandler([this, method](fw::Graphics& g) { (this->*method)(g); });
        } else {
            Action method = std::get<Action>(binding.handler);
            // A timer is looked up as a Timer and every other control as a RectControl; both are
            // then used through their common Control base to install the named event.
            fw::Control& control = e.kind == layout::Kind::Timer ? static_cast<fw::Control&>(ControlByName<fw::Timer>(e.name))
                                                                  : ControlByName<fw::RectControl>(e.name);
            // binding.event names the event, which is "Action" or "Open" in this table.
            control.InstallEventHandler(binding.event, [this, method] { (this->*method)(); });
        }
    }
}
