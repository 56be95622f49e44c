#pragma once
// What every control has. Each control wraps one Qt widget placed in window coordinates,
// whatever its containing control; later-created controls stand in front.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <QtCore/qnamespace.h>

#include "framework/graphics.h"

class QWidget;

namespace fw {

class Window;

// What every control has: a name, its window and its event handlers.
class Control {
public:
    using Handler = std::function<void()>;

    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return m_name; }
    fw::Window* Window() const { return m_window; }

    // Creates the control's native part; the window is set by Window::New.
    virtual void Constructor() = 0;

    // Binds a handler of the program to one of the control's events ("Action", "Open", ...).
    void InstallEventHandler(const std::string& event, Handler handler);
    bool HasEventHandler(const std::string& event) const;
    // Runs the handler bound to the event, if any, through the dispatch.
    void RaiseEvent(const std::string& event);

protected:
    Control() = default;

private:
    friend class fw::Window;
    std::string m_name;
    fw::Window* m_window = nullptr;
    std::map<std::string, Handler> m_handlers;
};

class RectControl : public Control {
public:
    ~RectControl() override;

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void SetLeft(int v);
    void SetTop(int v);
    void SetWidth(int v);
    void SetHeight(int v);

    bool Visible() const { return m_visible; }
    virtual void SetVisible(bool v);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool v);

    // The name of the containing control; empty for the window itself. Option buttons with the same
    // containing control form one group.
    const std::string& InitialParent() const { return m_parent; }
    void SetInitialParent(const std::string& name) { m_parent = name; }

    int TabIndex() const { return m_tabIndex; }
    void SetTabIndex(int v) { m_tabIndex = v; }
    bool TabStop() const { return m_tabStop; }
    void SetTabStop(bool v) { m_tabStop = v; }
    void SetLockLeft(bool v) { m_lockLeft = v; }
    void SetLockTop(bool v) { m_lockTop = v; }
    void SetLockRight(bool v) { m_lockRight = v; }
    void SetLockBottom(bool v) { m_lockBottom = v; }
    bool LockBottom() const { return m_lockBottom; }
    void SetHelpTag(const std::string& v) { m_helpTag = v; }

    // Asks for a repaint; with eraseBackground a canvas also clears its drawing layer first.
    virtual void Refresh(bool eraseBackground = true);

    QWidget* Widget() const { return m_widget; }

protected:
    RectControl() = default;
    // Takes ownership of the widget, makes it a child of the window's content and places it.
    void adopt(QWidget* widget);
    virtual void applyGeometry();
    // The keyboard focus the control takes while any part of it lies inside the window's content.
    void setFocusPolicy(Qt::FocusPolicy policy);

private:
    friend class fw::Window;
    // A control wholly beyond the window's edges takes no keyboard focus: no click can reach it either.
    void applyKeyboardReach();

    QWidget* m_widget = nullptr;
    Qt::FocusPolicy m_focusPolicy = Qt::NoFocus;
    int m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    bool m_visible = true;
    bool m_enabled = true;
    std::string m_parent;
    int m_tabIndex = 0;
    bool m_tabStop = true;
    bool m_lockLeft = true, m_lockTop = true, m_lockRight = false, m_lockBottom = false;
    std::string m_helpTag;
};

// Font family names: "System" and "Arial" are Liberation Sans where installed; size 0 is the default UI size (pixels).
class TextControl : public RectControl {
public:
    const std::string& TextFont() const { return m_font; }
    void SetTextFont(const std::string& v);
    double TextSize() const { return m_size; }
    void SetTextSize(double v);
    int TextUnit() const { return m_unit; }
    void SetTextUnit(int v) { m_unit = v; }
    bool Bold() const { return m_bold; }
    void SetBold(bool v);
    bool Italic() const { return m_italic; }
    void SetItalic(bool v);
    bool Underline() const { return m_underline; }
    void SetUnderline(bool v);
    Color TextColor() const { return m_color; }
    void SetTextColor(Color v);

    // The pixel size that TextSize 0 means.
    static int DefaultTextSize();

protected:
    void applyFont();
    virtual void applyColor();

private:
    std::string m_font = "System";
    double m_size = 0;
    int m_unit = 0;
    bool m_bold = false, m_italic = false, m_underline = false;
    Color m_color;
};

}  // namespace fw
