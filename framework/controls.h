#pragma once
// The controls a window holds. Each wraps one Qt widget placed in window coordinates,
// whatever its containing control; later-created controls stand in front.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/graphics.h"
#include "framework/picture.h"

class QWidget;
class QTimer;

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

private:
    QWidget* m_widget = nullptr;
    int m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    bool m_visible = true;
    bool m_enabled = true;
    std::string m_parent;
    int m_tabIndex = 0;
    bool m_tabStop = true;
    bool m_lockLeft = true, m_lockTop = true, m_lockRight = false, m_lockBottom = false;
    std::string m_helpTag;
};

// Font family names: "System" is the platform's UI font; size 0 is the default UI size (pixels).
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

class StaticText : public TextControl {
public:
    void Constructor() override;
    const std::string& Text() const { return m_text; }
    void SetText(const std::string& v);
    bool Multiline() const { return m_multiline; }
    void SetMultiline(bool v);
    int TextAlign() const { return m_align; }  // 0 left, 1 centre, 2 right
    void SetTextAlign(int v);

private:
    void applyColor() override;
    void applyGeometry() override;
    void applyLayout();
    std::string m_text;
    bool m_multiline = false;
    int m_align = 0;
};

class TextField : public TextControl {
public:
    void Constructor() override;
    std::string Text() const;
    void SetText(const std::string& v);
    bool Border() const { return m_border; }
    void SetBorder(bool v);
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool v);
    int Alignment() const { return m_alignment; }
    void SetAlignment(int v);
    Color BackColor() const { return m_back; }
    void SetBackColor(Color v);
    void SetUseFocusRing(bool v) { m_focusRing = v; }

private:
    void applyColor() override;
    bool m_border = false;
    bool m_readOnly = false;
    int m_alignment = 0;
    Color m_back = RGB(255, 255, 255);
    bool m_focusRing = true;
};

class PushButton : public TextControl {
public:
    void Constructor() override;
    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& v);
    void SetDefault(bool v);
    void SetCancel(bool v) { m_cancel = v; }
    // A user's click: runs Action when the button is enabled.
    void Push();

private:
    std::string m_caption;
    bool m_cancel = false;
};

class RadioButton : public TextControl {
public:
    void Constructor() override;
    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& v);
    bool Value() const { return m_value; }
    // True on an unselected button deselects the rest of its group, selects it and runs its Action
    // to the end before returning; on a selected button it does nothing. False deselects, runs nothing.
    void SetValue(bool v);
    // A user's click: the same as Value = True, when the button is enabled.
    void Click();

private:
    void showValue();
    std::string m_caption;
    bool m_value = false;
};

class CheckBox : public TextControl {
public:
    void Constructor() override;
    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& v);
    bool Value() const { return m_value; }
    void SetValue(bool v);
    int State() const { return m_value ? 1 : 0; }
    void SetState(int v) { SetValue(v != 0); }

private:
    std::string m_caption;
    bool m_value = false;
};

class GroupBox : public TextControl {
public:
    void Constructor() override;
    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& v);

private:
    std::string m_caption;
};

class PopupMenu : public TextControl {
public:
    void Constructor() override;
    // The rows, one per line.
    void SetInitialValue(const std::string& rows);
    void AddRow(const std::string& row);
    void DeleteAllRows();
    int ListCount() const;
    std::string List(int index) const;
    int ListIndex() const;
    void SetListIndex(int index);
    // The selected row's text; empty when none is selected.
    std::string Text() const;
};

class Canvas : public RectControl {
public:
    using PaintHandler = std::function<void(fw::Graphics&)>;

    void Constructor() override;
    // The first showing runs the Paint handler.
    void SetVisible(bool v) override;
    const PicturePtr& Backdrop() const { return m_backdrop; }
    void SetBackdrop(PicturePtr picture);
    // The canvas's own drawing layer; colour and pen are kept between uses.
    fw::Graphics& Graphics();
    void InstallPaintHandler(PaintHandler handler) { m_paint = std::move(handler); }
    void SetEraseBackground(bool v) { m_erase = v; }
    void SetDoubleBuffer(bool v) { m_doubleBuffer = v; }
    void SetAcceptFocus(bool v);
    void SetAcceptTabs(bool v) { m_acceptTabs = v; }
    void SetUseFocusRing(bool v) { m_focusRing = v; }

    // With eraseBackground: clears the layer, runs the Paint handler at once, then schedules an update.
    void Refresh(bool eraseBackground = true) override;

    // Runs the Paint handler (the first showing of the canvas calls it).
    void RunPaint();
    bool Painted() const { return m_painted; }

private:
    friend class CanvasWidget;
    PicturePtr m_backdrop;
    std::unique_ptr<fw::Graphics> m_graphics;
    PaintHandler m_paint;
    bool m_painted = false;
    bool m_erase = true, m_doubleBuffer = false, m_acceptTabs = false, m_focusRing = true;
};

class Line : public RectControl {
public:
    void Constructor() override;
    int X1() const { return m_x1; }
    int Y1() const { return m_y1; }
    int X2() const { return m_x2; }
    int Y2() const { return m_y2; }
    void SetX1(int v);
    void SetY1(int v);
    void SetX2(int v);
    void SetY2(int v);
    int BorderWidth() const { return m_width; }
    void SetBorderWidth(int v);
    Color LineColor() const { return m_color; }
    void SetLineColor(Color v);

private:
    friend class LineWidget;
    void place();
    int m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    int m_width = 1;
    Color m_color;
};

class Rectangle : public RectControl {
public:
    void Constructor() override;
    Color FillColor() const { return m_fill; }
    void SetFillColor(Color v);
    int BorderWidth() const { return m_border; }
    void SetBorderWidth(int v);
    void SetTopLeftColor(Color v);
    void SetBottomRightColor(Color v);

private:
    friend class RectangleWidget;
    Color m_fill = RGB(255, 255, 255);
    int m_border = 1;
    Color m_topLeft, m_bottomRight;
};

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
