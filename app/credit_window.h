#pragma once
// The Credits window: a picture with a turning propeller, a tune as it opens, and a line of credits.

#include <cstdint>
#include <memory>

#include "framework/window.h"

class CreditWindow : public fw::Window {
public:
    static constexpr const char* kClassName = "CreditWindow.CreditWindow";

    CreditWindow();
    static void RegisterClass();

    void Layout() override;
    void CreateControls() override;
    void CreateControls0();
    void Timer1_Action();
    bool Event_MouseDown(int x, int y) override;
    void Event_Open() override;
    void PropRun();

    // The propeller's frame counter.
    int32_t n = 0;
};

namespace app {
// The open Credits window; makes one when none is open.
std::shared_ptr<::CreditWindow> CreditWindow();
}  // namespace app
