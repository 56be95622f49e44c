// Keyboard focus: Tab and Shift+Tab reach every control the user can see and none beyond the
// window's edges.

#include <gtest/gtest.h>

#include <QApplication>
#include <set>
#include <string>

#include "support.h"
#include "tests/support/keyboard.h"

namespace {

using fwtest::TestWindow;

class FocusTest : public fwtest::FrameworkTest {
protected:
    // A 300 x 200 window with controls inside, straddling its edges and wholly beyond them.
    void SetUp() override
    {
        window = fwtest::OpenWindow([](TestWindow& w) {
            w.Add<fw::TextField>("Inside", 10, 10, 100, 22).SetTabIndex(0);
            w.Add<fw::TextField>("Straddling", 250, 40, 100, 22).SetTabIndex(1);
            w.Add<fw::PushButton>("Button", 10, 80, 80, 24).SetTabIndex(2);
            w.Add<fw::TextField>("Right", 320, 10, 100, 22).SetTabIndex(3);
            w.Add<fw::RadioButton>("RightOption", 300, 80, 100, 20).SetTabIndex(4);
            w.Add<fw::TextField>("Below", 10, 240, 100, 22).SetTabIndex(5);
            w.Add<fw::CheckBox>("Left", -120, 10, 100, 20).SetTabIndex(6);
            w.Add<fw::PopupMenu>("Above", 10, -40, 100, 22).SetTabIndex(7);
            w.Add<fw::RadioButton>("Corner", 290, 190, 100, 20).SetTabIndex(8);
        });
        runEvents(20);
    }

    std::set<std::string> Visited(bool forward)
    {
        EXPECT_TRUE(focusInto(window->ControlByName<fw::RectControl>("Inside").Widget()));
        std::set<std::string> names;
        for (fw::RectControl* c : tabCycleControls(*window, forward, 50))
            names.insert(c ? c->Name() : "(nothing)");
        return names;
    }

    std::shared_ptr<TestWindow> window;
};

TEST_F(FocusTest, TabAndShiftTabVisitOnlyControlsThatReachIntoTheWindow)
{
    const std::set<std::string> inside = {"Inside", "Straddling", "Button", "Corner"};
    EXPECT_EQ(Visited(true), inside);
    EXPECT_EQ(Visited(false), inside);
}

TEST_F(FocusTest, AWiderWindowBringsItsControlsBackIntoTheCycle)
{
    window->SetWidth(450);
    EXPECT_EQ(Visited(true), (std::set<std::string>{"Inside", "Straddling", "Button", "Right", "RightOption", "Corner"}));
    window->SetWidth(300);
    EXPECT_EQ(Visited(false), (std::set<std::string>{"Inside", "Straddling", "Button", "Corner"}));
}

TEST_F(FocusTest, AControlMovedOutOfTheWindowLosesTheFocus)
{
    auto& field = window->ControlByName<fw::TextField>("Straddling");
    ASSERT_TRUE(focusInto(field.Widget()));
    field.SetLeft(400);
    EXPECT_NE(QApplication::focusWidget(), field.Widget());
    EXPECT_EQ(Visited(true), (std::set<std::string>{"Inside", "Button", "Corner"}));
    field.SetLeft(250);
    EXPECT_EQ(Visited(true), (std::set<std::string>{"Inside", "Straddling", "Button", "Corner"}));
}

}  // namespace
