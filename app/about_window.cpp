/*
 * Builds the About window from data tables. Layout sets the backdrop picture and then the window
 * properties. CreateControls makes each control from kControls and attaches the button's handler
 * from kBindings. The window is reached through app::AboutWindow, which makes one when none is
 * open. The Credits button closes this window and opens the Credits window, and a mouse-down on
 * the window closes it.
 */
#include "app/about_window.h"

#include "app/credit_window.h"
#include "app/dialog_layout.h"
#include "app/pictures.h"
#include "framework/application.h"

namespace {

using app::dialog::Kind;

// A fixed 540 by 299 window. Resizing and the close and maximize buttons are off, and only the
// minimize button is on.
const app::dialog::WindowProperties kWindow = {
    .placement = 0,
    .width = 540,
    .height = 299,
    .minWidth = 64,
    .minHeight = 64,
    .maxWidth = 32000,
    .maxHeight = 32000,
    .frame = 1,
    .composite = false,
    .hasBackColor = true,
    .backColor = 0xD0DAE7,
    .title = "About Velmora",
    .visible = true,
    .fullScreen = false,
    .menuBarVisible = true,
    .closeButton = false,
    .resizeable = false,
    .liveResize = false,
    .maximizeButton = false,
    .minimizeButton = true,
    .macProcID = 0,
};

// Pairs of carriage returns split the text into three paragraphs. StaticText2 shows it with
// multiline set.
const char* const kAboutText =
    "The method follows W. Z. Stepniewski and C. N. Keys, Boeing Vertol Company: \"Rotary-Wing "
    "Aerodynamics\", NASA CR-3082 and CR-3083 (1979)."
    "\r\r"
    "The additional formulas and the user interface are by the Velmora developers, December 2026."
    "\r\r"
    "The editfields are prefilled with example data of a 2-place helicopter. To evaluate the "
    "performance of your own design just type in new values and press the Calculate button.";

// Each entry goes through BuildControl in list order. Only PushButton1 gets an event handler,
// through kBindings.
const app::dialog::ControlEntry kControls[] = {
    {.name = "PushButton1", .kind = Kind::PushButton, .left = 416, .top = 16, .width = 104, .height = 28,
     .text = "Credits", .font = "Chigaco", .textSize = 14, .bold = true, .tabIndex = 0},
    {.name = "StaticText1", .kind = Kind::StaticText, .left = 64, .top = 50, .width = 436, .height = 28,
     .text = "Performance Calculation of  Helicopters", .font = "Times", .textSize = 20, .bold = true, .tabIndex = 1},
    {.name = "StaticText3", .kind = Kind::StaticText, .left = 141, .top = 82, .width = 258, .height = 16,
     .text = "by the Velmora developers", .font = "Times", .textSize = 14, .bold = true, .tabIndex = 3},
    {.name = "StaticText2", .kind = Kind::StaticText, .left = 20, .top = 118, .width = 500, .height = 173,
     .text = kAboutText, .font = "Times", .textSize = 14, .bold = true, .multiline = true, .tabIndex = 2},
    {.name = "StaticText4", .kind = Kind::StaticText, .left = 156, .top = 16, .width = 229, .height = 31,
     .text = "Velmora", .font = "Times", .textSize = 30, .bold = true, .tabIndex = 4},
};

// BindEvents matches this table by control name. The name must equal an entry's name in kControls,
// or no handler is installed for it.
const app::dialog::Binding<AboutWindow> kBindings[] = {
    {"PushButton1", "Action", &AboutWindow::PushButton1_Action, "(  )"},
};

}  // namespace

AboutWindow::AboutWindow() : fw::Window(kClassName) {}

void AboutWindow::RegisterClass() { fw::RegisterClass(kClassName, "Window"); }

// app::ohcoax3 loads the backdrop picture on its first use and keeps it for later openings.
void AboutWindow::Layout()
{
    SetBackdrop(app::ohcoax3());
    app::dialog::ApplyProperties(*this, kWindow);
}

void AboutWindow::CreateControls() { CreateControls0(); }

void AboutWindow::CreateControls0()
{
    // Each control is built and then bound in the same pass, so a binding always finds its control
    // already added.
    for (const auto& e : kControls) {
        app::dialog::BuildControl(*this, e);
        app::dialog::BindEvents(*this, e, kBindings);
    }
}

// Goes through the accessor rather than this object to reach the open About window. The About
// window is closed before the Credits window is shown.
void AboutWindow::PushButton1_Action()
{
    auto about = app::AboutWindow();
    if (!about)
        throw fw::NilObjectException("no About window");
    about->Close();
    auto credits = app::CreditWindow();
    if (!credits)
        throw fw::NilObjectException("no Credits window");
    credits->Show();
}

bool AboutWindow::Event_MouseDown(int /*x*/, int /*y*/)
{
    auto about = app::AboutWindow();
    if (!about)
        throw fw::NilObjectException("no About window");
    about->Close();
    return false;
}

namespace app {

// fw::ImplicitWindow gives the open instance of the class, or makes a new one when none is open.
std::shared_ptr<::AboutWindow> AboutWindow() { return fw::ImplicitWindow<::AboutWindow>(); }

}  // namespace app
