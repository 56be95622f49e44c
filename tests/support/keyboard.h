#pragma once
// Keyboard focus as a user moves it: into a widget, then on with Tab or back with Shift+Tab.

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <vector>

#include "framework/window.h"
#include "tests/support/event_loop.h"

// Gives the widget the keyboard, its window first; false when the focus did not arrive within 2 s.
inline bool focusInto(QWidget* widget)
{
    widget->window()->activateWindow();
    return runEventsUntil(
        [widget] {
            widget->setFocus(Qt::MouseFocusReason);
            return QApplication::focusWidget() == widget;
        },
        2000);
}

// One press of Tab (forward) or Shift+Tab, delivered to the focused widget; returns where the focus went.
inline QWidget* pressTab(bool forward)
{
    QWidget* from = QApplication::focusWidget();
    if (!from)
        return nullptr;
    QKeyEvent press(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                    forward ? Qt::NoModifier : Qt::ShiftModifier);
    QApplication::sendEvent(from, &press);
    QKeyEvent release(QEvent::KeyRelease, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                      forward ? Qt::NoModifier : Qt::ShiftModifier);
    if (QWidget* to = QApplication::focusWidget())
        QApplication::sendEvent(to, &release);
    return QApplication::focusWidget();
}

// The widgets the focus visits from the focused one until it comes back to it (the start last),
// at most `limit` presses.
inline std::vector<QWidget*> tabCycle(bool forward, int limit = 500)
{
    std::vector<QWidget*> visited;
    QWidget* start = QApplication::focusWidget();
    for (int i = 0; i < limit; ++i) {
        QWidget* now = pressTab(forward);
        visited.push_back(now);
        if (!now || now == start)
            break;
    }
    return visited;
}

// The window's control whose widget that is, or nothing.
inline fw::RectControl* controlOf(const fw::Window& window, QWidget* widget)
{
    for (fw::Control* c : window.Controls())
        if (auto* rc = dynamic_cast<fw::RectControl*>(c); rc && widget && rc->Widget() == widget)
            return rc;
    return nullptr;
}

// tabCycle as the window's controls (nothing where the focus went elsewhere).
inline std::vector<fw::RectControl*> tabCycleControls(const fw::Window& window, bool forward, int limit = 500)
{
    std::vector<fw::RectControl*> controls;
    for (QWidget* widget : tabCycle(forward, limit))
        controls.push_back(controlOf(window, widget));
    return controls;
}
