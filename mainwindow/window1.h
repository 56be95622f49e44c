#pragma once
// The main window. Its methods live beside the code they belong to:
//   mainwindow/window1.cpp         the class record, the accessor, the clean-up
//   mainwindow/window1_build.cpp   Layout, CreateControls and the five batches, from the layout table
//   mainwindow/chart.cpp           Event_Open, Canvas1_Open, Canvas1_Paint
//   calc/constants.cpp             scale, Vakiot, Paramet
//   calc/calculation.cpp           Calculation and its plot, the chart-mode buttons
//   calc/commands.cpp              Calculate and Clear
//   calc/limits.cpp                Limits, vilkutus, Timer1_Action
//   units/form_readers.cpp         MetricUnits, USunits, ReconversionToMetric
//   units/unit_switch.cpp          the unit buttons and the two conversions
//   units/options.cpp              the airfoil, fuselage and seating buttons
//   units/examples.cpp             the example helicopters and the generic designs
//   app/about_command.cpp          AddMenuHandlers, Event_EnableMenuItems, AppleAbout_Action

#include <memory>
#include <string>

#include "calc/design_state.h"
#include "framework/fw.h"
#include "mainwindow/layout.h"

class Window1 : public fw::Window, public DesignState {
public:
    static constexpr const char* kClassName = "Window1.Window1";

    Window1();
    ~Window1() override;

    // Registers the class under its full name; a second call does nothing.
    static void RegisterClass();

    // Building.
    void Layout() override;
    void CreateControls() override;
    void CreateControls0();
    void CreateControls1();
    void CreateControls2();
    void CreateControls3();
    void CreateControls4();

    // Control events.
    void Canvas1_Paint(fw::Graphics& g);
    void Canvas1_Open();
    void ButtonDrag_Action();
    void ButtonPodBoom_Action();
    void ButtonStreamlined_Action();
    void Button0012_Action();
    void Button8HClean_Action();
    void ButtonRough_Action();
    void PushButtonCalculate_Action();
    void PushButtonClear_Action();
    void ButtonMetric_Action();
    void ButtonUS_Action();
    void ButtonOnePlace_Action();
    void ButtonSbyS_Action();
    void ButtonTandem_Action();
    void RadioButtonR22_Action();
    void RadioButtonGyrodyne_Action();
    void RadiobuttonCH77_Action();
    void RadioButtonFW61_Action();
    void RadioButtonEnstrom_Action();
    void ButtonTailRotor_Action();
    void ButtonCoaxial_Action();
    void RadioButtonCicar_Action();
    void RadioButtonKamov_Action();
    void RadioButtonMosqAir_Action();
    void RadioButtonDrone_Action();
    void RadioButtonHRSafari_Action();
    void RadioButtonTaloon_Action();
    void RadioButtonMoquito_Action();
    void Timer1_Action();
    void RadioButtonFW223_Action();
    void RadioButton300C_Action();
    void RadioButtonR4_Action();
    void RadioButtonClimb_Action();
    void RadioButtonPower_Action();

    // Window events and the About command.
    void AddMenuHandlers(fw::Window& w) override;
    void Event_EnableMenuItems() override;
    void Event_Open() override;
    bool AppleAbout_Action();

    // The method and the form.
    void scale();
    void USunits();
    void MetricUnits();
    void ConversionToUS();
    void ConversionToMetric();
    void ReconversionToMetric();
    void Vakiot();
    void Paramet();
    void Limits();
    void Calculation();
    void vilkutus();

    // Tests compare the fast induced-velocity search with the plain scan it replaces.
    void SetPlainScanForTesting(bool plain) { m_plainScan = plain; }

private:
    void buildBatch(int first, int last);
    void buildControl(const layout::ControlEntry& entry);
    void applyProperties(const layout::ControlEntry& entry);
    void bindEvents(const layout::ControlEntry& entry);

    bool m_calculating = false;
    bool m_plainScan = false;
};

namespace app {
// The live main window; makes one when none is live.
std::shared_ptr<::Window1> Window1();
}  // namespace app
