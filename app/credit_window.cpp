/*
 * Builds the Credits window from data tables and turns a propeller over its backdrop. On opening,
 * the window plays the sound and resets the frame counter n. Each tick of Timer1 then calls
 * PropRun, which draws the picture chosen by n at a fixed point and repaints, and afterwards n is
 * raised by one. A mouse-down on the window closes it.
 */
#include "app/credit_window.h"

#include "app/dialog_layout.h"
#include "app/pictures.h"
#include "framework/application.h"

namespace {

using app::dialog::Kind;

const app::dialog::WindowProperties kWindow = {
    .placement = 0,
    .width = 190,
    .height = 270,
    .minWidth = 64,
    .minHeight = 64,
    .maxWidth = 32000,
    .maxHeight = 32000,
    .frame = 1,
    .composite = false,
    .hasBackColor = false,
    .backColor = 0xFFFFFF,
    .title = "Credits",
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

// The timer asks for 1 ms; the framework runs it every 10 ms.
const app::dialog::ControlEntry kControls[] = {
    {.name = "Timer1", .kind = Kind::Timer, .timerMode = 2, .timerPeriod = 1},
    {.name = "Rectangle1", .kind = Kind::Rectangle, .left = 0, .top = 240, .width = 190, .height = 30,
     .fillColor = 0xD2F0ED, .borderWidth = 1, .borderColor = 0x000000},
    {.name = "StaticText1", .kind = Kind::StaticText, .left = 14, .top = 240, .width = 176, .height = 24,
     .text = "the Velmora developers", .font = "System", .parent = "Rectangle1", .tabIndex = 1},
};

// Timer1's Action event runs Timer1_Action. The name must match the timer's entry in kControls.
const app::dialog::Binding<CreditWindow> kBindings[] = {
    {"Timer1", "Action", &CreditWindow::Timer1_Action, "(  )"},
};

// Where each frame of the propeller goes, in window pixels.
constexpr int kPropX = 115;
constexpr int kPropY = 76;

// Draws through the accessor's window at the picture's own size, from its top-left corner, so
// every frame lands at the same spot. This throws when no Credits window can be had.
void drawFrame(const fw::PicturePtr& picture)
{
    auto window = app::CreditWindow();
    if (!window)
        throw fw::NilObjectException("no Credits window");
    window->Graphics().DrawPicture(picture, kPropX, kPropY, fw::Graphics::kOwnSize, fw::Graphics::kOwnSize, 0, 0,
                                   fw::Graphics::kOwnSize, fw::Graphics::kOwnSize);
}

}  // namespace

CreditWindow::CreditWindow() : fw::Window(kClassName) {}

void CreditWindow::RegisterClass() { fw::RegisterClass(kClassName, "Window"); }

void CreditWindow::Layout()
{
    SetBackdrop(app::CreditsHeli());
    app::dialog::ApplyProperties(*this, kWindow);
}

void CreditWindow::CreateControls() { CreateControls0(); }

void CreditWindow::CreateControls0()
{
    for (const auto& e : kControls) {
        app::dialog::BuildControl(*this, e);
        app::dialog::BindEvents(*this, e, kBindings);
    }
}

// n is reset here so that each opening starts the count again from 0.
void CreditWindow::Event_Open()
{
    // Without its sound the window opens and turns its propeller all the same.
    if (fw::SoundPtr sound = app::finale())
        sound->Play();
    n = 0;
}

// PropRun reads n before it is raised, so the first tick after opening draws Prop.
void CreditWindow::Timer1_Action()
{
    PropRun();
    n = n + 1;
}

// Counts 1, 2 and 3 draw Prop1, Prop2 and Prop3, and counts 5 and 6 draw Prop2 and Prop1 again.
// Counts 4 and 7 draw nothing. At 8 nothing is drawn and n goes back to 0, which Timer1_Action
// then raises to 1. So Prop appears only on the first tick, and later cycles run from 1 to 8.
void CreditWindow::PropRun()
{
    if (n == 0)
        drawFrame(app::Prop());
    if (n == 1 || n == 6)
        drawFrame(app::Prop1());
    if (n == 2 || n == 5)
        drawFrame(app::Prop2());
    if (n == 3)
        drawFrame(app::Prop3());
    if (n > 7)
        n = 0;
    auto window = app::CreditWindow();
    if (!window)
        throw fw::NilObjectException("no Credits window");
    window->UpdateNow();
}

bool CreditWindow::Event_MouseDown(int /*x*/, int /*y*/)
{
    auto window = app::CreditWindow();
    if (!window)
        throw fw::NilObjectException("no Credits window");
    window->Close();
    return false;
}

namespace app {

std::shared_ptr<::CreditWindow> CreditWindow() { return fw::ImplicitWindow<::CreditWindow>(); }

}  // namespace app
