#pragma once
// Timers, delivered by the event loop.

#include "framework/control.h"

class QTimer;

namespace fw {

// Mode 0 off, 1 once, 2 repeating; Period in ms, never faster than every 10 ms.
class Timer : public Control {
public:
    ~Timer() override;
    void Constructor() override;
    int Mode() const { return m_mode; }
    void SetMode(int v);
    int Period() const { return m_period; }
    void SetPeriod(int v);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool v);
    bool Running() const;
    // One tick, as the timer itself would deliver it.
    void Fire();

private:
    void update();
    QTimer* m_timer = nullptr;
    int m_mode = 2;
    int m_period = 1000;
    bool m_enabled = true;
};

}  // namespace fw
