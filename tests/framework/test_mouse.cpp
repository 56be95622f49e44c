// A click on the window's background reaches the window's MouseDown, also where a label or a shape
// stands; a click on a button is the button's.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support.h"
#include "tests/support/clicks.h"

namespace {

// Records the coordinates of every MouseDown the window itself receives.
class ClickedWindow : public fwtest::TestWindow {
public:
    using TestWindow::TestWindow;
    bool Event_MouseDown(int x, int y) override
    {
        downs.emplace_back(x, y);
        return false;
    }
    std::vector<std::pair<int, int>> downs;
};

class MouseTest : public fwtest::FrameworkTest {};

TEST_F(MouseTest, LabelsAndShapesLetClicksThroughToTheWindow)
{
    // The strip covers the bottom 30 pixels (y 170 to 200); the label is a child of "Strip"; the
    // line runs across at y 100 from x 10 to 290, 3 pixels wide; the button spans x 200 to 280, y
    // 20 to 44.
    auto window = std::make_shared<ClickedWindow>("ClickedWindow.ClickedWindow", [](fwtest::TestWindow& w) {
        w.Add<fw::Rectangle>("Strip", 0, 170, 300, 30);
        w.Add<fw::StaticText>("Label", 20, 175, 100, 20, "Strip").SetText("a label on the strip");
        fw::Line& line = w.Add<fw::Line>("Rule");
        line.SetX1(10);
        line.SetY1(100);
        line.SetX2(290);
        line.SetY2(100);
        line.SetBorderWidth(3);
        w.Add<fw::PushButton>("Button", 200, 20, 80, 24);
    });
    // The window is built directly instead of through OpenWindow, so its size and Constructor are
    // applied here.
    window->SetWidth(300);
    window->SetHeight(200);
    window->Constructor();
    runEvents(20);

    const struct {
        const char* where;
        int x, y;
        bool reachesWindow;
    } cases[] = {
        {"bare background", 50, 50, true},
        {"rectangle", 250, 195, true},
        {"label on the rectangle", 30, 180, true},
        {"line", 150, 100, true},
        {"push button", 220, 30, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // Cleared for each case, so only this click's MouseDown is checked.
        window->downs.clear();
        clickAt(*window, c.x, c.y);
        if (c.reachesWindow)
            EXPECT_EQ(window->downs, (std::vector<std::pair<int, int>>{{c.x, c.y}}));
        else
            EXPECT_TRUE(window->downs.empty());
    }
}

}  // namespace
