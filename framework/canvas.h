#pragma once
// The canvas with its drawing layer, and the shapes: lines and rectangles.

#include <functional>
#include <memory>

#include "framework/control.h"
#include "framework/graphics.h"
#include "framework/picture.h"

namespace fw {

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

}  // namespace fw
