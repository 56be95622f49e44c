/*
 * Checks that a canvas keeps what is drawn on it in a layer image, which the widget shows on any
 * window-system repaint without running the Paint handler again. Refresh(true) clears the layer
 * and runs the handler at once, and Refresh(false) only repaints. The fixture opens a 200 x 150
 * window with one painted and one plain canvas and waits for the first paint. Screen grabs the
 * window's content in window coordinates, while LayerAt reads a canvas's layer in canvas
 * coordinates. Further tests check that pen state survives refreshes, clipping, the footprint of
 * the pen, and the bounds and colour of ovals.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <climits>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "support.h"

namespace {

using fwtest::TestWindow;

// Four distinct colours, so each pixel check shows which drawing produced the pixel.
constexpr fw::Color kBack = fw::RGB(10, 20, 30);
constexpr fw::Color kRed = fw::RGB(255, 0, 0);
constexpr fw::Color kBlue = fw::RGB(0, 0, 255);
constexpr fw::Color kGreen = fw::RGB(0, 160, 0);

// qRgb sets alpha to 255. Untouched layer pixels read 0, which is fully transparent.
QRgb Opaque(fw::Color c) { return qRgb(c.r, c.g, c.b); }

// "Chart" (20, 30, 100 x 80) draws a red line from (5, 10) to (50, 10) in its Paint handler;
// "Plain" (130, 30, 60 x 60) has no Paint handler. The window's background is kBack.
class CanvasTest : public fwtest::FrameworkTest {
protected:
    void SetUp() override
    {
        // The window is 200 x 150. Its builder runs when the window is constructed and adds both
        // canvases at the positions the class comment gives.
        window = fwtest::OpenWindow(
            [this](TestWindow& w) {
                w.SetHasBackColor(true);
                w.SetBackColor(kBack);
                auto& chart = w.Add<fw::Canvas>("Chart", 20, 30, 100, 80);
                chart.InstallPaintHandler([this](fw::Graphics& g) {
                    // The paint count lets tests tell a rerun of the handler from a plain repaint.
                    ++paints;
                    g.SetForeColor(kRed);
                    g.DrawLine(5, 10, 50, 10);
                });
                w.Add<fw::Canvas>("Plain", 130, 30, 60, 60);
            },
            200, 150);
        // A fatal failure in SetUp skips the test body, so no test runs before the first paint has
        // happened.
        ASSERT_TRUE(runEventsUntil([this] { return paints > 0; }, 2000));
    }

    fw::Canvas& Chart() { return window->ControlByName<fw::Canvas>("Chart"); }
    fw::Canvas& Plain() { return window->ControlByName<fw::Canvas>("Plain"); }

    // What the window shows, in window coordinates.
    QImage Screen() { return window->ContentWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Canvas coordinates. Screen checks add the canvas's offset of (20, 30) or (130, 30).
    static QRgb LayerAt(fw::Canvas& canvas, int x, int y) { return canvas.Graphics().Layer().pixel(x, y); }

    std::shared_ptr<TestWindow> window;
    int paints = 0;
};

TEST_F(CanvasTest, DrawingSurvivesWindowSystemRepaintsWithoutRunningPaint)
{
    EXPECT_EQ(paints, 1);
    Chart().Graphics().SetForeColor(kBlue);
    // A line whose two ends are the same point marks a single pixel.
    Chart().Graphics().DrawLine(70, 60, 70, 60);
    window->Graphics().SetForeColor(kGreen);
    window->Graphics().DrawLine(5, 140, 195, 140);

    // Six ways of repainting, from a direct widget repaint to hiding and showing the window. After
    // each one, the drawing done outside the handler must still show, and Paint must still have
    // run only once.
    const std::function<void()> repaints[] = {
        [this] { Chart().Widget()->repaint(); },
        [this] { window->ContentWidget()->repaint(); },
        [this] { window->UpdateNow(); },
        [this] { window->Widget()->hide(); window->Widget()->show(); runEvents(20); },
        [this] { Chart().Refresh(false); runEvents(20); },
        [this] { Chart().SetVisible(false); Chart().SetVisible(true); runEvents(20); },
    };
    for (size_t i = 0; i < std::size(repaints); ++i) {
        repaints[i]();
        const QImage screen = Screen();
        EXPECT_EQ(screen.pixel(20 + 5, 30 + 10), Opaque(kRed)) << "repaint " << i;
        EXPECT_EQ(screen.pixel(20 + 50, 30 + 10), Opaque(kRed)) << "repaint " << i;
        EXPECT_EQ(screen.pixel(20 + 70, 30 + 60), Opaque(kBlue)) << "repaint " << i;
        // The green line was drawn on the window's own graphics, at y 140 from x 5 to 195.
        EXPECT_EQ(screen.pixel(100, 140), Opaque(kGreen)) << "repaint " << i;
        EXPECT_EQ(paints, 1) << "repaint " << i;
    }
}

TEST_F(CanvasTest, RefreshTrueErasesTheLayerAndRunsPaintAtOnce)
{
    Chart().Graphics().SetForeColor(kBlue);
    Chart().Graphics().DrawLine(70, 60, 70, 60);
    ASSERT_EQ(LayerAt(Chart(), 70, 60), Opaque(kBlue));

    Chart().Refresh(true);
    // Refresh(true) runs Paint before it returns, so the count is already 2 without running
    // events.
    EXPECT_EQ(paints, 2);
    EXPECT_EQ(qAlpha(LayerAt(Chart(), 70, 60)), 0);
    EXPECT_EQ(LayerAt(Chart(), 5, 10), Opaque(kRed));
    runEvents(20);
    const QImage screen = Screen();
    // Once the layer is cleared, the blue point shows the window's background through the canvas.
    EXPECT_EQ(screen.pixel(20 + 70, 30 + 60), Opaque(kBack));
    EXPECT_EQ(screen.pixel(20 + 5, 30 + 10), Opaque(kRed));

    // The fore colour is still the red that the handler set last, so this point is drawn red.
    Chart().Graphics().DrawLine(70, 60, 70, 60);
    Chart().Refresh(false);
    runEvents(20);
    // Refresh(false) does not run the handler and keeps the layer's content.
    EXPECT_EQ(paints, 2);
    EXPECT_EQ(LayerAt(Chart(), 70, 60), Opaque(kRed));
}

TEST_F(CanvasTest, GraphicsKeepsColourAndPenBetweenReads)
{
    {
        // The reference is dropped at the end of the block, so the values below have to come from
        // the graphics state itself.
        fw::Graphics& g = Plain().Graphics();
        g.SetForeColor(kGreen);
        g.SetPenWidth(3);
        g.SetPenHeight(2);
    }
    Plain().Refresh(true);
    fw::Graphics& g = Plain().Graphics();
    EXPECT_EQ(g.ForeColor(), kGreen);
    EXPECT_EQ(g.PenWidth(), 3);
    EXPECT_EQ(g.PenHeight(), 2);
    Plain().Graphics().DrawLine(10, 10, 20, 10);
    const QImage& layer = Plain().Graphics().Layer();
    for (int y = 8; y <= 13; ++y)
        for (int x = 8; x <= 24; ++x) {
            // A 3 x 2 pen on the line from (10, 10) to (20, 10) hangs right and down: it covers x
            // from 10 to 20 + 2 and y from 10 to 10 + 1.
            const bool inside = x >= 10 && x <= 22 && y >= 10 && y <= 11;
            EXPECT_EQ(layer.pixel(x, y), inside ? Opaque(kGreen) : 0u) << x << "," << y;
        }
}

TEST_F(CanvasTest, DrawingIsClippedToTheCanvas)
{
    fw::Graphics& g = Chart().Graphics();
    g.SetForeColor(kBlue);
    g.SetPenWidth(4);
    g.SetPenHeight(4);
    // Lines far outside the canvas, including ones between the int extremes, must draw only inside
    // it and must not change its size.
    g.DrawLine(-50, 40, 500, 40);
    g.DrawLine(50, -1000, 50, 1000);
    g.DrawOval(-20, -20, 300, 300);
    g.DrawLine(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    g.DrawLine(INT_MAX, INT_MIN, INT_MIN, INT_MAX);
    EXPECT_EQ(g.Width(), 100);
    EXPECT_EQ(g.Height(), 80);
    runEvents(20);
    const QImage screen = Screen();
    // Inside at the canvas's edges the lines show; one pixel outside is the window's background.
    EXPECT_EQ(screen.pixel(20, 30 + 41), Opaque(kBlue));
    EXPECT_EQ(screen.pixel(119, 30 + 41), Opaque(kBlue));
    EXPECT_EQ(screen.pixel(20 + 51, 30), Opaque(kBlue));
    EXPECT_EQ(screen.pixel(20 + 51, 109), Opaque(kBlue));
    EXPECT_EQ(screen.pixel(19, 30 + 41), Opaque(kBack));
    EXPECT_EQ(screen.pixel(120, 30 + 41), Opaque(kBack));
    EXPECT_EQ(screen.pixel(20 + 51, 29), Opaque(kBack));
    EXPECT_EQ(screen.pixel(20 + 51, 110), Opaque(kBack));
    EXPECT_EQ(screen.pixel(19, 29), Opaque(kBack));
    EXPECT_EQ(screen.pixel(120, 110), Opaque(kBack));
}

// Every pixel of the layer is transparent or exactly the colour, and the outline stays in its box.
TEST_F(CanvasTest, OvalStaysInsideItsBoxInTheExactColour)
{
    const struct {
        // The boxes include a 1 x 1 box, a box 2 pixels wide and a pen 3 pixels thick.
        int x, y, w, h, pen;
    } cases[] = {
        {12, 15, 7, 7, 1}, {3, 3, 1, 1, 1}, {30, 5, 2, 5, 1}, {5, 30, 30, 12, 1}, {20, 20, 25, 25, 3},
    };
    const fw::Color colour = fw::RGB(200, 100, 50);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.w << "x" << c.h << " pen " << c.pen);
        Plain().Refresh(true);
        fw::Graphics& g = Plain().Graphics();
        g.SetForeColor(colour);
        g.SetPenWidth(c.pen);
        g.SetPenHeight(c.pen);
        g.DrawOval(c.x, c.y, c.w, c.h);
        const QImage& layer = g.Layer();
        bool top = false, bottom = false, left = false, right = false;
        for (int y = 0; y < layer.height(); ++y)
            for (int x = 0; x < layer.width(); ++x) {
                const QRgb p = layer.pixel(x, y);
                if (p == 0u)
                    continue;
                ASSERT_EQ(p, Opaque(colour)) << x << "," << y;
                // Every drawn pixel has the exact colour and lies inside the box. The flags below
                // record that the outline reaches all four edges.
                ASSERT_TRUE(x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h) << x << "," << y;
                top |= y == c.y;
                bottom |= y == c.y + c.h - 1;
                left |= x == c.x;
                right |= x == c.x + c.w - 1;
            }
        EXPECT_TRUE(top && bottom && left && right);
        // The centre is checked only when the box leaves room inside the pen. For 7 x 7 with pen
        // 1, 7 > 4, so (15, 18) must be empty; for the 2 x 5 box it is skipped.
        if (c.w > 2 * c.pen + 2 && c.h > 2 * c.pen + 2) {
            EXPECT_EQ(layer.pixel(c.x + c.w / 2, c.y + c.h / 2), 0u) << "an outline, not a disc";
        }

        // On screen, too, the box shows only the background and the colour.
        runEvents(10);
        const QImage screen = Screen();
        for (int y = c.y; y < c.y + c.h; ++y)
            for (int x = c.x; x < c.x + c.w; ++x) {
                // Plain sits at (130, 30) in the window, so its box is read at that offset.
                const QRgb p = screen.pixel(130 + x, 30 + y);
                ASSERT_TRUE(p == Opaque(colour) || p == Opaque(kBack)) << x << "," << y;
            }
    }
}

TEST_F(CanvasTest, CanvasWithoutBackdropShowsTheWindowThrough)
{
    runEvents(20);
    QImage screen = Screen();
    // Neither point has been drawn on, the second because Chart's red line lies at y 10, so both
    // show the window's background.
    EXPECT_EQ(screen.pixel(130 + 30, 30 + 30), Opaque(kBack));
    EXPECT_EQ(screen.pixel(20 + 60, 30 + 50), Opaque(kBack));

    QImage yellow(10, 10, QImage::Format_RGB32);
    yellow.fill(qRgb(255, 255, 0));
    Plain().SetBackdrop(std::make_shared<fw::Picture>(yellow));
    runEvents(20);
    screen = Screen();
    EXPECT_EQ(screen.pixel(130 + 2, 30 + 2), qRgb(255, 255, 0));
    // The 10 x 10 backdrop shows at its own pixels only. At (30, 30), beyond its area, the window
    // still shows through.
    EXPECT_EQ(screen.pixel(130 + 30, 30 + 30), Opaque(kBack));
}

TEST_F(CanvasTest, PenHangsRightAndDownFromTheLine)
{
    const struct {
        int x1, y1, x2, y2;
        int left, top, right, bottom;  // the covered pixels, inclusive
    } cases[] = {
        {10, 5, 10, 20, 10, 5, 11, 21},
        {5, 30, 40, 30, 5, 30, 41, 31},
        {40, 30, 5, 30, 5, 30, 41, 31},
        {50, 50, 50, 50, 50, 50, 51, 51},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x1 << "," << c.y1 << ")-(" << c.x2 << "," << c.y2 << ")");
        Plain().Refresh(true);
        fw::Graphics& g = Plain().Graphics();
        g.SetForeColor(kRed);
        g.SetPenWidth(2);
        g.SetPenHeight(2);
        g.DrawLine(c.x1, c.y1, c.x2, c.y2);
        const QImage& layer = g.Layer();
        for (int y = 0; y < layer.height(); ++y)
            for (int x = 0; x < layer.width(); ++x) {
                const bool inside = x >= c.left && x <= c.right && y >= c.top && y <= c.bottom;
                ASSERT_EQ(layer.pixel(x, y), inside ? Opaque(kRed) : 0u) << x << "," << y;
            }
    }
}

}  // namespace
