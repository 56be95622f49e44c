#pragma once
// A top-level window whose content area is exactly Width x Height: BackColor, then the Backdrop
// at (0, 0), then the window's drawing layer, then the controls.

#include <functional>
#include <map>
#include <unordered_map>
#include <memory>
#include <string>
#include <vector>

#include "framework/controls.h"
#include "framework/exceptions.h"
#include "framework/graphics.h"
#include "framework/picture.h"

class QWidget;
class QMenuBar;

namespace fw {

class WindowFrame;
class WindowSurface;

class Window : public std::enable_shared_from_this<Window> {
public:
    // classFullName is the name the class is registered under ("Window1.Window1").
    explicit Window(std::string classFullName);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const std::string& ClassFullName() const { return m_className; }

    // Builds and opens the window: Layout, CreateControls, AddMenuHandlers, the controls' Open
    // events, the window's Open event; then shows it when Visible. A failure while it is built closes
    // it; a canvas's first Paint is a handler of its own, whose failure ends only that Paint.
    void Constructor();

    // Hooks and events of the window, for subclasses.
    virtual void Layout() {}
    virtual void CreateControls() {}
    virtual void AddMenuHandlers(Window& /*window*/) {}
    virtual void Event_Open() {}
    virtual bool Event_MouseDown(int /*x*/, int /*y*/) { return false; }
    virtual void Event_EnableMenuItems() {}

    // Properties.
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void SetWidth(int v);
    void SetHeight(int v);
    void SetPlacement(int v) { m_placement = v; }
    void SetMinWidth(int v) { m_minWidth = v; }
    void SetMinHeight(int v) { m_minHeight = v; }
    void SetMaxWidth(int v) { m_maxWidth = v; }
    void SetMaxHeight(int v) { m_maxHeight = v; }
    int Frame() const { return m_frame; }
    void SetFrame(int v);
    void SetComposite(bool v) { m_composite = v; }
    bool HasBackColor() const { return m_hasBackColor; }
    void SetHasBackColor(bool v);
    Color BackColor() const { return m_backColor; }
    void SetBackColor(Color v);
    const std::string& Title() const { return m_title; }
    void SetTitle(const std::string& v);
    bool Visible() const { return m_visible; }
    void SetVisible(bool v);
    void SetFullScreen(bool v) { m_fullScreen = v; }
    void SetMenuBarVisible(bool v) { m_menuBarVisible = v; }
    bool CloseButton() const { return m_closeButton; }
    void SetCloseButton(bool v);
    bool Resizeable() const { return m_resizeable; }
    void SetResizeable(bool v);
    void SetLiveResize(bool v) { m_liveResize = v; }
    bool MaximizeButton() const { return m_maximizeButton; }
    void SetMaximizeButton(bool v);
    bool MinimizeButton() const { return m_minimizeButton; }
    void SetMinimizeButton(bool v);
    void SetMacProcID(int v) { m_macProcID = v; }

    const PicturePtr& Backdrop() const { return m_backdrop; }
    void SetBackdrop(PicturePtr picture);
    // The window's own drawing layer, kept until the window closes.
    fw::Graphics& Graphics();

    void Show();
    void Close();
    bool IsClosed() const { return m_closed; }
    // Repaints the window at once.
    void UpdateNow();

    // Controls: made for this window, then entered under their name.
    template <class T>
    T* New()
    {
        auto control = std::make_unique<T>();
        T* raw = control.get();
        static_cast<Control*>(raw)->m_window = this;
        m_made.push_back(std::move(control));
        return raw;
    }
    void AddControl(const std::string& name, Control* control);
    Control* FindControl(const std::string& name) const;
    // The control of that name as T; NilObjectException when missing, TypeMismatchException when of another class.
    template <class T>
    T& ControlByName(const std::string& name) const
    {
        Control* control = FindControl(name);
        if (!control)
            throw NilObjectException("no control named \"" + name + "\" on " + m_className);
        T* typed = dynamic_cast<T*>(control);
        if (!typed)
            throw TypeMismatchException("the control \"" + name + "\" is of another class");
        return *typed;
    }
    int ControlCount() const { return static_cast<int>(m_order.size()); }
    const std::vector<Control*>& Controls() const { return m_order; }

    // Menu handlers, bound by item name.
    void AddMenuHandler(const std::string& itemName, std::function<bool()> handler);
    bool HasMenuHandler(const std::string& itemName) const;
    // Runs the handler for the item, if any; returns whether there was one.
    bool RunMenuHandler(const std::string& itemName);

    QWidget* Widget() const;         // the top-level widget
    QWidget* ContentWidget() const;  // the Width x Height content area
    // Rebuilds the native menu bar from the application's menu bar.
    void RefreshMenuBar();

    // Called by the native frame.
    void handleUserClose();
    void handleMouseDown(int x, int y);
    void handleMenuOpening();

private:
    void build();
    void applyFlags();
    void applySize();
    void applyTabOrder();

    std::string m_className;
    std::unique_ptr<WindowFrame> m_frameWidget;
    WindowSurface* m_surface = nullptr;
    QMenuBar* m_menuBar = nullptr;
    std::vector<std::unique_ptr<Control>> m_made;  // every control made for the window, entered or not
    std::unordered_map<std::string, Control*> m_byName;
    std::vector<Control*> m_order;
    std::map<std::string, std::function<bool()>> m_menuHandlers;
    std::unique_ptr<fw::Graphics> m_graphics;
    QRect m_pendingDrawing;  // drawn on the layer since the last UpdateNow
    PicturePtr m_backdrop;

    int m_width = 300, m_height = 300;
    int m_placement = 0, m_minWidth = 64, m_minHeight = 64, m_maxWidth = 32000, m_maxHeight = 32000;
    int m_frame = 0;
    bool m_composite = false;
    bool m_hasBackColor = false;
    Color m_backColor = RGB(255, 255, 255);
    std::string m_title;
    bool m_visible = true;
    bool m_fullScreen = false, m_menuBarVisible = true, m_closeButton = true, m_resizeable = false;
    bool m_liveResize = false, m_maximizeButton = false, m_minimizeButton = true;
    int m_macProcID = 0;
    bool m_constructed = false;
    bool m_opened = false;
    bool m_closed = false;
};

using WindowPtr = std::shared_ptr<Window>;

// The live window registered under the class's full name, or nothing.
WindowPtr GetImplicitWindow(const std::string& classFullName);
// The open windows, oldest first.
std::vector<WindowPtr> OpenWindows();
// The window the user works in: the active one, else the newest open one.
WindowPtr FrontWindow();
// Releases the lists of windows (at shut-down): every open window is closed and destroyed.
void ReleaseWindowLists();
// Closed windows are destroyed once no handler is running; tests can force it.
void DestroyClosedWindows();

template <class T, class U>
std::shared_ptr<T> CheckCast(const std::shared_ptr<U>& object)
{
    if (!object)
        return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(object);
    if (!typed)
        throw TypeMismatchException("the object is not of the expected class");
    return typed;
}

// The live window of class T (registered as T::kClassName by T::RegisterClass); when none is live
// one is made, built and opened.
template <class T>
std::shared_ptr<T> ImplicitWindow()
{
    T::RegisterClass();
    WindowPtr window = GetImplicitWindow(T::kClassName);
    if (!window) {
        auto made = std::make_shared<T>();
        made->Constructor();
        window = made;
    }
    return CheckCast<T>(window);
}

}  // namespace fw
