/*
 * Tests option buttons grouped by parent: selecting one clears the others that share its parent,
 * and the Action handlers run before SetValue returns. Selecting a button that is already
 * selected, or deselecting one, runs nothing. Handlers that select other buttons nest depth-first,
 * and the framework's Click and a click on the Qt widget give the same results. Each test reads
 * the selection through Selection, which also checks that the widgets agree with Value.
 */
#include <gtest/gtest.h>

#include <QRadioButton>
#include <string>
#include <vector>

#include "support.h"

namespace {

using fwtest::TestWindow;

// Selection walks the buttons in this order, so the expected strings such as "AD" are always
// alphabetical.
const char* const kButtons[] = {"A", "B", "C", "D", "E", "F", "G"};

// A, B and C have no parent; D and E sit in Box1, F and G in Box2. A and D start selected.
class OptionButtonTest : public fwtest::FrameworkTest {
protected:
    void SetUp() override
    {
        window = fwtest::OpenWindow([](TestWindow& w) {
            w.Add<fw::GroupBox>("Box1", 150, 10, 120, 80);
            w.Add<fw::GroupBox>("Box2", 150, 100, 120, 80);
            w.Add<fw::RadioButton>("A", 10, 10);
            w.Add<fw::RadioButton>("B", 10, 40);
            w.Add<fw::RadioButton>("C", 10, 70);
            w.Add<fw::RadioButton>("D", 160, 30, 100, 20, "Box1");
            w.Add<fw::RadioButton>("E", 160, 60, 100, 20, "Box1");
            w.Add<fw::RadioButton>("F", 160, 120, 100, 20, "Box2");
            w.Add<fw::RadioButton>("G", 160, 150, 100, 20, "Box2");
            // A and D are selected before LogAction is installed, so the log starts empty.
            w.ControlByName<fw::RadioButton>("A").SetValue(true);
            w.ControlByName<fw::RadioButton>("D").SetValue(true);
            // Each button's Action then appends its own name to the window's log, as the
            // GroupsFollowTheParent log expects.
            for (const char* name : kButtons)
                w.LogAction(name);
        });
    }

    fw::RadioButton& Button(const std::string& name) { return window->ControlByName<fw::RadioButton>(name); }

    // The selected buttons' names, checking on the way that each widget shows its button's Value.
    std::string Selection()
    {
        std::string names;
        for (const char* name : kButtons) {
            fw::RadioButton& b = Button(name);
            EXPECT_EQ(static_cast<QRadioButton*>(b.Widget())->isChecked(), b.Value()) << name;
            if (b.Value())
                names += name;
        }
        return names;
    }

    // A reference, so handlers and tests append to the window's own log.
    std::vector<std::string>& Log() { return window->log; }

    std::shared_ptr<TestWindow> window;
};

TEST_F(OptionButtonTest, TrueOnUnselectedButtonSelectsItAloneAndRunsActionBeforeReturning)
{
    ASSERT_EQ(Selection(), "AD");
    ASSERT_TRUE(Log().empty());
    // This handler takes the place of B's LogAction: the expected log has "B sees BD" but no plain
    // "B". Seeing "BD" shows that A was cleared before the Action ran.
    Button("B").InstallEventHandler("Action", [this] { Log().push_back("B sees " + Selection()); });
    Button("B").SetValue(true);
    Log().push_back("returned");
    EXPECT_EQ(Log(), (std::vector<std::string>{"B sees BD", "returned"}));
    EXPECT_EQ(Selection(), "BD");
}

TEST_F(OptionButtonTest, TrueOnSelectedButtonDoesNothing)
{
    Button("A").SetValue(true);
    // Both are already selected, so neither Action runs and the log stays empty.
    Button("D").SetValue(true);
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(Selection(), "AD");
}

TEST_F(OptionButtonTest, FalseDeselectsAndRunsNothing)
{
    // Deselecting leaves the parentless group with nothing selected; no other button is selected
    // in its place.
    Button("A").SetValue(false);
    EXPECT_EQ(Selection(), "D");
    Button("A").SetValue(false);
    // A second false on A, and false on an unselected B, change nothing.
    Button("B").SetValue(false);
    EXPECT_EQ(Selection(), "D");
    EXPECT_TRUE(Log().empty());
}

TEST_F(OptionButtonTest, GroupsFollowTheParent)
{
    const struct {
        const char* button;
        const char* selection;
    } steps[] = {
        {"E", "AE"}, {"F", "AEF"}, {"G", "AEG"}, {"C", "CEG"}, {"D", "CDG"}, {"A", "ADG"},
    };
    std::vector<std::string> expectedLog;
    for (const auto& s : steps) {
        Button(s.button).SetValue(true);
        expectedLog.push_back(s.button);
        EXPECT_EQ(Selection(), s.selection) << "after " << s.button;
    }
    EXPECT_EQ(Log(), expectedLog);
}

// B's handler selects E, whose handler selects G; G's logged name falls inside E's markers, which
// fall inside B's, so each Action runs to its end within the SetValue that started it.
TEST_F(OptionButtonTest, NestedHandlersRunInOrder)
{
    Button("B").InstallEventHandler("Action", [this] {
        Log().push_back("B<");
        Button("E").SetValue(true);
        Log().push_back("B>");
    });
    Button("E").InstallEventHandler("Action", [this] {
        Log().push_back("E<");
        Button("G").SetValue(true);
        Log().push_back("E>");
    });
    Button("B").SetValue(true);
    EXPECT_EQ(Log(), (std::vector<std::string>{"B<", "E<", "G", "E>", "B>"}));
    EXPECT_EQ(Selection(), "BEG");
}

// C shares B's group, so C's selection clears B; C stays selected after B's handler returns,
// giving "CD".
TEST_F(OptionButtonTest, HandlerSelectingAnotherButtonOfItsGroupLeavesThatOneSelected)
{
    Button("B").InstallEventHandler("Action", [this] {
        Log().push_back("B<");
        Button("C").SetValue(true);
        Log().push_back("B>");
    });
    Button("B").SetValue(true);
    EXPECT_EQ(Log(), (std::vector<std::string>{"B<", "C", "B>"}));
    EXPECT_EQ(Selection(), "CD");
}

// The framework's Click() and a click on the Qt widget itself behave alike.
class OptionButtonClickTest : public OptionButtonTest, public ::testing::WithParamInterface<bool> {
protected:
    // The parameter picks the way in: true calls the framework's Click, false clicks the
    // QRadioButton directly.
    void ClickOn(const std::string& name)
    {
        if (GetParam())
            Button(name).Click();
        else
            static_cast<QRadioButton*>(Button(name).Widget())->click();
    }
};

TEST_P(OptionButtonClickTest, ClickSelectsAnUnselectedButton)
{
    ClickOn("B");
    EXPECT_EQ(Selection(), "BD");
    ClickOn("E");
    EXPECT_EQ(Selection(), "BE");
    // Both clicks ran the logging Actions, each once, in click order.
    EXPECT_EQ(Log(), (std::vector<std::string>{"B", "E"}));
}

TEST_P(OptionButtonClickTest, ClickOnTheSelectedButtonDoesNothing)
{
    ClickOn("A");
    // Two clicks on the selected A leave the selection as it was and run no Action.
    ClickOn("A");
    EXPECT_EQ(Selection(), "AD");
    EXPECT_TRUE(Log().empty());
}

TEST_P(OptionButtonClickTest, DisabledButtonCannotBeClicked)
{
    Button("C").SetEnabled(false);
    // The click on disabled C changes nothing; once C is enabled again, a click selects it and
    // logs "C".
    ClickOn("C");
    EXPECT_EQ(Selection(), "AD");
    EXPECT_TRUE(Log().empty());
    Button("C").SetEnabled(true);
    ClickOn("C");
    EXPECT_EQ(Selection(), "CD");
    EXPECT_EQ(Log(), (std::vector<std::string>{"C"}));
}

// Names each instantiation after its click path so failures show which one failed.
INSTANTIATE_TEST_SUITE_P(Clicks, OptionButtonClickTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("FrameworkClick") : std::string("WidgetClick");
                         });

}  // namespace
