/*
 * Draws three kinds of control through small QWidgets whose paintEvent reads fields of the owning
 * control. These are a canvas that shows a backdrop picture under its own Graphics layer, a line,
 * and a bevelled rectangle. The canvas keeps its drawing in a Graphics object sized to the
 * control. The program's Paint handler runs through Dispatch only from RunPaint: on the first
 * showing, on Refresh with erase, or when called directly. Qt's own repaints just copy the two
 * images. Line and rectangle setters store the value, then re-place the widget or schedule a
 * repaint.
 */
#include "framework/canvas.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "framework/dispatch.h"
#include "framework/window.h"

namespace fw {

// --- Canvas ---------------------------------------------------------------------------------------

class CanvasWidget : public QWidget {
public:
    explicit CanvasWidget(Canvas* owner) : m_owner(owner)
    {
        // With a translucent background, areas with no backdrop or drawing show what lies behind
        // the canvas.
        setAttribute(Qt::WA_TranslucentBackground);
        setAutoFillBackground(false);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The window system's repaints show the backdrop and the kept drawing; they run no handler.
        QPainter painter(this);
        // Both images are drawn at the widget's origin, unscaled, the drawing layer over the
        // backdrop.
        if (m_owner->m_backdrop)
            painter.drawImage(0, 0, m_owner->m_backdrop->Image());
        if (m_owner->m_graphics)
            painter.drawImage(0, 0, m_owner->m_graphics->Layer());
    }

private:
    Canvas* m_owner;
};

void Canvas::Constructor()
{
    auto* widget = new CanvasWidget(this);
    adopt(widget);
}

void Canvas::SetVisible(bool v)
{
    RectControl::SetVisible(v);
    // The automatic paint happens once: RunPaint sets m_painted, and only a showing while the
    // window itself is visible triggers it.
    if (v && !m_painted && Window() && Window()->Widget()->isVisible())
        RunPaint();
}

void Canvas::SetBackdrop(PicturePtr picture)
{
    m_backdrop = std::move(picture);
    if (Widget())
        Widget()->update();
}

fw::Graphics& Canvas::Graphics()
{
    // Sizes below 1 are clamped, so a canvas of Width 0 and Height 50 gets a 1×50 layer.
    const int w = std::max(Width(), 1), h = std::max(Height(), 1);
    // The layer is replaced whenever the control's size differs from it. For example, resizing
    // from 100×50 to 120×50 makes a new 120×50 layer that carries over the old drawing, colour and
    // pen sizes.
    if (!m_graphics || m_graphics->Width() != w || m_graphics->Height() != h) {
        // A new size keeps what was drawn, and the colour and pen.
        auto resized = std::make_unique<fw::Graphics>(w, h);
        if (m_graphics) {
            resized->SetForeColor(m_graphics->ForeColor());
            resized->SetPenWidth(m_graphics->PenWidth());
            resized->SetPenHeight(m_graphics->PenHeight());
            resized->DrawLayer(m_graphics->Layer());
        }
        m_graphics = std::move(resized);
        QWidget* widget = Widget();
        // The callback captures the widget pointer as it is now and repaints only the changed
        // area; empty areas are skipped.
        m_graphics->SetChangedCallback([widget](const QRect& area) {
            if (widget && !area.isEmpty())
                widget->update(area);
        });
    }
    return *m_graphics;
}

void Canvas::SetAcceptFocus(bool v)
{
    setFocusPolicy(v ? Qt::StrongFocus : Qt::NoFocus);
}

void Canvas::RunPaint()
{
    // m_painted is set even when no handler is installed, so a later SetVisible does not try
    // again.
    m_painted = true;
    fw::Graphics& g = Graphics();
    // The dispatch name is the control's name plus "_Paint", for example "Canvas1_Paint".
    if (m_paint)
        Dispatch(Name() + "_Paint", [this, &g] { m_paint(g); });
}

void Canvas::Refresh(bool eraseBackground)
{
    // Without erase, the layer is kept, the handler does not run, and only a repaint is scheduled.
    if (eraseBackground) {
        Graphics().Clear();
        RunPaint();
    }
    if (Widget())
        Widget()->update();
}

// --- Line -----------------------------------------------------------------------------------------

class LineWidget : public QWidget {
public:
    explicit LineWidget(Line* owner) : m_owner(owner)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // With antialiasing off, the line falls on whole pixels.
        painter.setRenderHint(QPainter::Antialiasing, false);
        const Color c = m_owner->m_color;
        QPen pen(QColor(c.r, c.g, c.b));
        // A width below 1 still draws a 1-pixel line.
        pen.setWidth(std::max(m_owner->m_width, 1));
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        // The endpoints are window coordinates and the widget sits at the line's padded bounding
        // box, so subtracting its position gives widget-local points.
        const QPoint origin = pos();
        painter.drawLine(QPoint(m_owner->m_x1, m_owner->m_y1) - origin, QPoint(m_owner->m_x2, m_owner->m_y2) - origin);
    }

private:
    Line* m_owner;
};

void Line::Constructor()
{
    adopt(new LineWidget(this));
    place();
}

void Line::place()
{
    // Example: from (10,20) to (40,20) with width 2, pad is 2, giving left 8, top 18, right 42 and
    // bottom 22. The geometry is then 8,18 at 35×5, where the +1 makes the right and bottom edges
    // inclusive.
    const int pad = std::max(m_width, 1);
    const int left = std::min(m_x1, m_x2) - pad;
    const int top = std::min(m_y1, m_y2) - pad;
    const int right = std::max(m_x1, m_x2) + pad;
    const int bottom = std::max(m_y1, m_y2) + pad;
    if (Widget()) {
        Widget()->setGeometry(left, top, right - left + 1, bottom - top + 1);
        Widget()->update();
    }
}

void Line::SetX1(int v)
{
    m_x1 = v;
    place();
}

void Line::SetY1(int v)
{
    m_y1 = v;
    place();
}

void Line::SetX2(int v)
{
    m_x2 = v;
    place();
}

void Line::SetY2(int v)
{
    m_y2 = v;
    place();
}

void Line::SetBorderWidth(int v)
{
    m_width = v;
    place();
}

void Line::SetLineColor(Color v)
{
    m_color = v;
    if (Widget())
        Widget()->update();
}

// --- Rectangle ------------------------------------------------------------------------------------

class RectangleWidget : public QWidget {
public:
    // A shape, like a label, lets clicks through to the window behind it.
    explicit RectangleWidget(Rectangle* owner) : m_owner(owner)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const Color f = m_owner->m_fill;
        painter.fillRect(rect(), QColor(f.r, f.g, f.b));
        // A negative border counts as 0, which leaves only the fill.
        const int b = std::max(m_owner->m_border, 0);
        if (b == 0)
            return;
        const Color tl = m_owner->m_topLeft, br = m_owner->m_bottomRight;
        // The bottom and right bands are drawn last, so they cover two corners. In a 10×10 box
        // with border 2, pixel (9,0) ends up in the bottom-right colour.
        painter.fillRect(0, 0, width(), b, QColor(tl.r, tl.g, tl.b));
        painter.fillRect(0, 0, b, height(), QColor(tl.r, tl.g, tl.b));
        painter.fillRect(0, height() - b, width(), b, QColor(br.r, br.g, br.b));
        painter.fillRect(width() - b, 0, b, height(), QColor(br.r, br.g, br.b));
    }

private:
    Rectangle* m_owner;
};

void Rectangle::Constructor() { adopt(new RectangleWidget(this)); }

// Each rectangle setter only stores its value and schedules a full repaint.
void Rectangle::SetFillColor(Color v)
{
    m_fill = v;
    if (Widget())
        Widget()->update();
}

void Rectangle::SetBorderWidth(int v)
{
    m_border = v;
    if (Widget())
        Widget()->update();
}

void Rectangle::SetTopLeftColor(Color v)
{
    m_topLeft = v;
    if (Widget())
        Widget()->update();
}

void Rectangle::SetBottomRightColor(Color v)
{
    m_bottomRight = v;
    if (Widget())
        Widget()->update();
}

}  // namespace fw
