// Tab through the main window as a user does: the keyboard goes only where the eye can follow.

#include <gtest/gtest.h>

#include <QApplication>
#include <QRect>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/keyboard.h"
#include "tests/support/main_window_test.h"

namespace {

class Keyboard : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        QApplication::processEvents();
    }

    // The controls visited by one whole cycle from "Gross Weight", in order, the start last.
    std::vector<fw::RectControl*> Cycle(bool forward)
    {
        EXPECT_TRUE(focusInto(C<fw::TextField>("EditFieldWeight").Widget()));
        std::vector<fw::RectControl*> visited;
        for (fw::RectControl* c : tabCycleControls(*w, forward)) {
            EXPECT_NE(c, nullptr) << "the focus left the window's controls";
            if (!c)
                break;
            visited.push_back(c);
        }
        EXPECT_EQ(visited.empty() ? nullptr : visited.back(), &C<fw::RectControl>("EditFieldWeight"))
            << "the cycle does not come back to its start";
        return visited;
    }

    static bool Inside(const fw::RectControl& c)
    {
        return QRect(0, 0, 902, 646).intersects(QRect(c.Left(), c.Top(), c.Width(), c.Height()));
    }

    // What a user can put the keyboard on: every enabled, visible field, button, box or list in view.
    std::set<std::string> Reachable()
    {
        std::set<std::string> names;
        for (fw::Control* c : w->Controls()) {
            auto* rc = dynamic_cast<fw::RectControl*>(c);
            const bool keyboardKind = dynamic_cast<fw::TextField*>(c) || dynamic_cast<fw::PushButton*>(c) ||
                                      dynamic_cast<fw::RadioButton*>(c) || dynamic_cast<fw::CheckBox*>(c) ||
                                      dynamic_cast<fw::PopupMenu*>(c);
            if (rc && keyboardKind && rc->Visible() && rc->Enabled() && Inside(*rc))
                names.insert(rc->Name());
        }
        return names;
    }
};

TEST_F(Keyboard, TheTabCycleVisitsEveryControlInViewAndNoneBeyondTheEdge)
{
    for (bool forward : {true, false}) {
        SCOPED_TRACE(forward ? "Tab" : "Shift+Tab");
        std::set<std::string> names;
        for (fw::RectControl* c : Cycle(forward)) {
            EXPECT_TRUE(Inside(*c)) << c->Name() << " at x " << c->Left() << " lies outside the window";
            names.insert(c->Name());
        }
        EXPECT_EQ(names, Reachable());
    }
}

TEST_F(Keyboard, ShiftTabRetracesTabAndEachBoxKeepsItsTabOrder)
{
    const std::vector<fw::RectControl*> forward = Cycle(true);
    std::vector<fw::RectControl*> backward = Cycle(false);
    ASSERT_FALSE(forward.empty());
    // Both cycles end at the start; without it, one is the other reversed.
    std::vector<fw::RectControl*> reversed(forward.rbegin() + 1, forward.rend());
    backward.pop_back();
    EXPECT_EQ(backward, reversed);

    // Within one containing control the focus moves on in the order of the tab indexes, once round:
    // the cycle starts part way, so the indexes rise, fall once at the wrap, and rise again.
    std::map<std::string, std::vector<int>> indexes;
    for (fw::RectControl* c : forward)
        indexes[c->InitialParent()].push_back(c->TabIndex());
    for (const auto& [parent, list] : indexes) {
        int falls = 0;
        for (size_t i = 0; i < list.size(); ++i)
            falls += list[i] > list[(i + 1) % list.size()] ? 1 : 0;
        EXPECT_LE(falls, 1) << "inside \"" << parent << "\"";
    }
}

TEST_F(Keyboard, FortyPressesFromGrossWeightNeverReachAHiddenExample)
{
    ASSERT_TRUE(focusInto(C<fw::TextField>("EditFieldWeight").Widget()));
    for (int i = 1; i <= 40; ++i) {
        fw::RectControl* now = controlOf(*w, pressTab(true));
        ASSERT_NE(now, nullptr) << "press " << i;
        EXPECT_TRUE(Inside(*now)) << "press " << i << ": " << now->Name();
    }
}

}  // namespace
