// The airfoil, fuselage and seating buttons.

#include "app/pictures.h"
#include "mainwindow/window1.h"

namespace {

// A fuselage button shows its shape and writes its drag coefficient.
void fuselage(Window1& w, fw::PicturePtr (*picture)(), const char* drag)
{
    w.ControlByName<fw::Canvas>("CanvasFuselage").SetBackdrop(picture());
    w.ControlByName<fw::TextField>("TextFieldDrag").SetText(drag);
}

// A seating button shows its layout and writes its frontal area in the form's units; the unit label
// beside the field belongs to the form readers and the unit switch.
void seating(Window1& w, fw::PicturePtr (*picture)(), const char* squareMetres, const char* squareFeet)
{
    w.ControlByName<fw::Canvas>("CanvasGyro").SetBackdrop(picture());
    const bool metric = w.ControlByName<fw::RadioButton>("ButtonMetric").Value();
    w.ControlByName<fw::TextField>("TextFieldFrontal").SetText(metric ? squareMetres : squareFeet);
}

}  // namespace

void Window1::ButtonDrag_Action() { fuselage(*this, app::OpenFrame, "1.0"); }
void Window1::ButtonPodBoom_Action() { fuselage(*this, app::PodBoom, ".6"); }
void Window1::ButtonStreamlined_Action() { fuselage(*this, app::Streamlined, ".4"); }

// The sweep reads the airfoil selection itself on every step.
void Window1::Button0012_Action() {}
void Window1::Button8HClean_Action() {}
void Window1::ButtonRough_Action() {}

void Window1::ButtonOnePlace_Action() { seating(*this, app::singleseat, ".7", "7.5"); }
void Window1::ButtonSbyS_Action() { seating(*this, app::SbyS, "1.5", "16.13"); }
void Window1::ButtonTandem_Action() { seating(*this, app::Tandem, "1", "10.8"); }
