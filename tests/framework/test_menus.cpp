/*
 * Tests menu items: a Cmd shortcut turns into Ctrl on the item's QAction, Lookup searches nested
 * menus while Child looks one level down, and Choose or a trigger of the QAction calls the front
 * window's handler registered under the item's name. The Edit items work on the focused text field
 * unless the window binds its own handler, which then runs in their place.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <map>
#include <memory>
#include <string>

#include "support.h"
#include "tests/support/keyboard.h"

namespace {

using fwtest::TestWindow;

// Builds a free-standing item; an empty shortcut skips SetKeyboardShortcut, so the item keeps no
// shortcut at all.
fw::MenuItemPtr Item(const std::string& name, const std::string& text, const std::string& shortcut = "")
{
    auto item = std::make_shared<fw::MenuItem>();
    item->SetName(name);
    item->SetText(text);
    if (!shortcut.empty())
        item->SetKeyboardShortcut(shortcut);
    return item;
}

TEST(MenuTest, CmdBecomesCtrl)
{
    // NativeShortcut swaps each Cmd token as text, so even "Cmd+Cmd" becomes "Ctrl+Cmd"'s sibling
    // "Ctrl+Ctrl"; strings without Cmd, the empty one included, come back as given.
    const struct {
        const char* given;
        const char* native;
    } cases[] = {
        {"Cmd+Q", "Ctrl+Q"}, {"Cmd+Shift+Z", "Ctrl+Shift+Z"}, {"Cmd+Cmd", "Ctrl+Ctrl"},
        {"Ctrl+X", "Ctrl+X"}, {"F1", "F1"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fw::NativeShortcut(c.given), c.native) << c.given;

    const fw::MenuItemPtr quit = Item("FileQuit", "Quit", "Cmd+Q");
    // The item reports the shortcut as it was given, while its QAction holds the native form.
    EXPECT_EQ(quit->KeyboardShortcut(), "Cmd+Q");
    EXPECT_EQ(quit->Action()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
}

TEST(MenuTest, LookupFindsItemsInsideMenus)
{
    auto bar = std::make_shared<fw::MenuBar>();
    const fw::MenuItemPtr file = Item("FileMenu", "File");
    const fw::MenuItemPtr edit = Item("EditMenu", "Edit");
    const fw::MenuItemPtr quit = Item("FileQuit", "Quit");
    const fw::MenuItemPtr copy = Item("EditCopy", "Copy");
    bar->Append(file);
    bar->Append(edit);
    file->Append(quit);
    edit->Append(Item("EditCut", "Cut"));
    edit->Append(copy);
    // Lookup also finds the menu items themselves ("EditMenu"), not only their leaves.
    EXPECT_EQ(bar->Lookup("FileQuit"), quit);
    EXPECT_EQ(bar->Lookup("EditCopy"), copy);
    EXPECT_EQ(bar->Lookup("EditMenu"), edit);
    EXPECT_EQ(bar->Lookup("Nope"), nullptr);
    EXPECT_EQ(bar->Child("FileQuit"), nullptr) << "Child looks one level down only";
    EXPECT_EQ(file->Child("FileQuit"), quit);
    EXPECT_EQ(bar->Count(), 2);
    // Item is zero-based: edit holds Cut at 0 and Copy at 1, so index 2 is past the end and gives
    // nullptr.
    EXPECT_EQ(edit->Item(1), copy);
    EXPECT_EQ(edit->Item(2), nullptr);
    ASSERT_NE(edit->Menu(), nullptr);
    EXPECT_TRUE(edit->Menu()->actions().contains(copy->Action()));
}

class MenuWindowTest : public fwtest::FrameworkTest {};

// The handler is found through the item's name, "HelpAbout", not its text; the item belongs to no
// menu bar and no window.
TEST_F(MenuWindowTest, ChooseCallsTheFrontWindowsHandlerByItemName)
{
    const fw::MenuItemPtr about = Item("HelpAbout", "About");
    auto first = fwtest::OpenWindow({}, 200, 100, "First.First");
    first->AddMenuHandler("HelpAbout", [&] {
        first->log.push_back("about");
        return true;
    });
    about->Choose();
    EXPECT_EQ(first->log, std::vector<std::string>{"about"});
    // Triggering the QAction directly takes the same path as Choose, so the count reaches 2.
    about->Action()->trigger();
    EXPECT_EQ(first->log.size(), 2u);

    auto second = fwtest::OpenWindow({}, 200, 100, "Second.Second");
    second->AddMenuHandler("HelpAbout", [&] {
        second->log.push_back("about");
        return true;
    });
    runEvents(20);
    ASSERT_EQ(fw::FrontWindow(), second);
    // With the second window in front, only it is called: second logs 1 and first stays at 2.
    about->Choose();
    EXPECT_EQ(second->log.size(), 1u);
    EXPECT_EQ(first->log.size(), 2u);

    second->Close();
    runEvents(20);
    ASSERT_EQ(fw::FrontWindow(), first);
    // Once the second window is closed, the first is front again and its count goes from 2 to 3.
    about->Choose();
    EXPECT_EQ(first->log.size(), 3u);
}

// The window has two fields; "Left" has the focus and its text selected.
class EditMenuTest : public fwtest::FrameworkTest {
protected:
    // Leaves "Left" focused with all five letters selected, so Copy and Cut have a selection to
    // act on; each Edit item takes its name as its text too.
    void SetUp() override
    {
        window = fwtest::OpenWindow([](TestWindow& w) {
            w.Add<fw::TextField>("Left", 10, 10, 120, 22).SetText("hello");
            w.Add<fw::TextField>("Right", 10, 40, 120, 22).SetText("world");
        });
        ASSERT_TRUE(focusInto(Field("Left")));
        Field("Left")->selectAll();
        for (const char* name : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear"})
            items[name] = Item(name, name);
    }

    // The cast holds only as long as a TextField's widget is a QLineEdit.
    QLineEdit* Field(const std::string& name) const
    {
        return static_cast<QLineEdit*>(window->ControlByName<fw::TextField>(name).Widget());
    }

    std::shared_ptr<TestWindow> window;
    std::map<std::string, fw::MenuItemPtr> items;
};

TEST_F(EditMenuTest, EditItemsActOnTheFocusedField)
{
    // Seeding the clipboard with "before" shows that Copy really wrote "hello" rather than finding
    // it there.
    QApplication::clipboard()->setText("before");
    items["EditCopy"]->Choose();
    EXPECT_EQ(QApplication::clipboard()->text(), "hello");
    EXPECT_EQ(Field("Left")->text(), "hello");

    items["EditCut"]->Choose();
    EXPECT_EQ(Field("Left")->text(), "");
    EXPECT_EQ(QApplication::clipboard()->text(), "hello");

    // Undo brings back the text Cut removed.
    items["EditUndo"]->Choose();
    EXPECT_EQ(Field("Left")->text(), "hello");

    // Moves the cursor to the end without selecting (false), so Paste appends: "hello" becomes
    // "hellohello".
    Field("Left")->end(false);
    items["EditPaste"]->Choose();
    EXPECT_EQ(Field("Left")->text(), "hellohello");

    // Selects the first five characters; Clear deletes just them, leaving "hello", and the
    // unfocused "Right" keeps "world".
    Field("Left")->setSelection(0, 5);
    items["EditClear"]->Choose();
    EXPECT_EQ(Field("Left")->text(), "hello");
    EXPECT_EQ(Field("Right")->text(), "world");
}

TEST_F(EditMenuTest, BoundHandlerTakesThePlaceOfTheEditAction)
{
    window->AddMenuHandler("EditClear", [this] {
        window->log.push_back("clear");
        return true;
    });
    items["EditClear"]->Choose();
    EXPECT_EQ(window->log, std::vector<std::string>{"clear"});
    // The text stays "hello" although all of it is selected, so the built-in Clear did not run as
    // well.
    EXPECT_EQ(Field("Left")->text(), "hello");
}

}  // namespace
