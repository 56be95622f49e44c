#pragma once
// Mouse clicks delivered as the window system delivers them.

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "framework/window.h"

// A press and release of the left button at a point of the window's content, delivered to whatever
// widget stands there, as a user's click is.
inline void clickAt(fw::Window& window, int x, int y)
{
    QWidget* content = window.ContentWidget();
    QWidget* target = content->childAt(x, y);
    if (!target)
        target = content;
    const QPointF local = target->mapFrom(content, QPointF(x, y));
    const QPointF global = content->mapToGlobal(QPointF(x, y));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// A press of the left button on a window's bare background, whatever stands at that point.
inline void clickBackground(fw::Window& window, int x, int y)
{
    QWidget* content = window.ContentWidget();
    const QPointF at(x, y);
    QMouseEvent press(QEvent::MouseButtonPress, at, content->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(content, &press);
}
