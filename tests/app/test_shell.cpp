// The application shell: start-up and shut-down, the menu bar, the About command, and the About
// and Credits windows.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/about_command.h"
#include "app/about_window.h"
#include "app/app.h"
#include "app/credit_window.h"
#include "app/file_types.h"
#include "app/menu_bar.h"
#include "app/pictures.h"
#include "app/startup.h"
#include "framework/fw.h"
#include "mainwindow/window1.h"
#include "tests/support/clicks.h"
#include "tests/support/event_loop.h"
#include "tests/support/fresh_process.h"
#include "tests/support/keyboard.h"

namespace {

namespace fs = std::filesystem;

// Every test starts and ends with this bundle, so the picture and sound accessors read the built
// Resources folder. A test that points elsewhere cannot carry that path into the next test.
const char* const kBundleExecutable = VELMORA_BUNDLE_DIR "/bin/velmora";

// Counts the open windows whose ClassFullName matches, so a test can tell one About or Credits
// window from none or two.
int openCount(const std::string& className)
{
    int count = 0;
    for (const fw::WindowPtr& w : fw::OpenWindows())
        if (w->ClassFullName() == className)
            ++count;
    return count;
}

// The class names of the open windows, in the order fw::OpenWindows gives them.
std::vector<std::string> openClassNames()
{
    std::vector<std::string> names;
    for (const fw::WindowPtr& w : fw::OpenWindows())
        names.push_back(w->ClassFullName());
    return names;
}

// True while the "application/applefile" record is in the framework's registry. The start-up and
// shut-down tests sample it at each step.
bool fileTypeRegistered()
{
    for (const fw::FileTypeRecord& r : fw::RegisteredFileTypes())
        if (r.name == "application/applefile")
            return true;
    return false;
}

// Saves a grab of the widget under the build directory's screenshots folder, creating the folder
// when needed. No check rests on the saved file.
void saveScreenshot(QWidget* widget, const std::string& name)
{
    const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "screenshots";
    fs::create_directories(dir);
    widget->grab().save(QString::fromStdString((dir / name).string()));
}

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override { fw::SetExecutablePathForTesting(kBundleExecutable); }

    // Shut down as the program does (the sound must not outlive Qt), then drop the application object.
    void TearDown() override
    {
        // The observer is cleared before finalize runs. The tests' observers capture local vectors
        // by reference, and those are gone once the test body has returned, so a release step must
        // not call into them.
        app::SetStepObserverForTesting(nullptr);
        app::finalize();
        // Drops the application object, so the next test's start-up builds a new App and menu bar.
        fw::RegisterAppObject(nullptr);
        fw::SetExecutablePathForTesting(kBundleExecutable);
    }

    // The program's start, short of the event loop.
    std::shared_ptr<Window1> startUp()
    {
        // initialize registers the classes, and Startup runs the four start-up steps that end with
        // the main window. The test gets back that window without entering the event loop.
        app::initialize();
        app::Startup();
        return app::Window1();
    }
};

// --- start-up -----------------------------------------------------------------------------------

class StartUp : public ShellTest {};

TEST_F(StartUp, RegistersTheClassesByFullNameAfterTheFrameworksOwn)
{
    // An earlier test in the same process may already have registered some classes, so only what
    // this call appends is judged.
    const std::vector<std::string> before = fw::RegisteredClasses();
    app::initialize();
    const std::vector<std::string> after = fw::RegisteredClasses();

    const std::vector<std::string> own = {"Window1.Window1", "Menu.Menu", "AboutWindow.AboutWindow",
                                          "CreditWindow.CreditWindow", "App"};
    for (const std::string& name : own)
        EXPECT_TRUE(fw::IsClassRegistered(name)) << name;
    ASSERT_TRUE(fw::IsClassRegistered("FileType"));

    // What this call added came in the program's order, the framework's classes (ending with
    // FileType) before the program's own.
    std::vector<std::string> added(after.begin() + static_cast<long>(before.size()), after.end());
    // Registration is taken to append only. With 10 names before and 16 after, added holds the
    // last 6. expectedOwn keeps the program's classes that were not there before, in the program's
    // order; it is empty when an earlier test registered them.
    std::vector<std::string> expectedOwn;
    for (const std::string& name : own)
        if (std::find(before.begin(), before.end(), name) == before.end())
            expectedOwn.push_back(name);
    std::vector<std::string> addedOwn;
    for (const std::string& name : added)
        if (std::find(own.begin(), own.end(), name) != own.end())
            addedOwn.push_back(name);
    EXPECT_EQ(addedOwn, expectedOwn);
    // The order of FileType against the program's first class is compared only when this very call
    // registered both of them.
    if (!expectedOwn.empty() && std::find(added.begin(), added.end(), "FileType") != added.end()) {
        const auto fileType = std::find(added.begin(), added.end(), "FileType");
        const auto firstOwn = std::find(added.begin(), added.end(), expectedOwn.front());
        EXPECT_LT(fileType - added.begin(), firstOwn - added.begin());
    }

    // A second run registers nothing twice.
    app::initialize();
    // Calling initialize again must leave the list exactly as it was: no duplicates and nothing
    // reordered.
    EXPECT_EQ(fw::RegisteredClasses(), after);
}

TEST_F(StartUp, FileTypeThenApplicationObjectWithItsMenuBarThenTheMainWindow)
{
    app::initialize();
    struct Sample {
        std::string step;
        bool fileType;
        bool appObject;
        bool barBuilt;
        size_t windows;
    };
    std::vector<Sample> samples;
    bool aboutReachableBeforeMainWindow = false;
    // The observer runs as each step begins. It records whether the file type, the application
    // object and the menu bar (Menu::_implicitInstance) already exist, and how many windows are
    // open.
    app::SetStepObserverForTesting([&](const std::string& step) {
        samples.push_back({step, fileTypeRegistered(), fw::GetAppObject() != nullptr,
                           ::Menu::_implicitInstance != nullptr, fw::OpenWindows().size()});
        // When the last step begins, the About item must already be reachable through the
        // application's bar, before any window exists.
        if (step == "MakeDefaultView") {
            auto application = app::App();
            aboutReachableBeforeMainWindow = application && application->MenuBar() == ::Menu::_implicitInstance &&
                                             app::AppleAbout() != nullptr;
        }
    });
    app::Startup();

    ASSERT_EQ(samples.size(), 4u);
    const std::vector<std::string> order = {"InitFileTypes", "NewAppInstance", "ApplicationAddMenuHandlers",
                                            "MakeDefaultView"};
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(samples[i].step, order[i]);
    // file type / application object / menu bar / windows, as each step begins
    EXPECT_FALSE(samples[0].fileType);
    EXPECT_FALSE(samples[0].appObject);
    EXPECT_TRUE(samples[1].fileType);
    EXPECT_FALSE(samples[1].appObject);
    EXPECT_FALSE(samples[1].barBuilt);
    EXPECT_TRUE(samples[2].appObject);
    EXPECT_TRUE(samples[2].barBuilt);
    // No sample sees a window, not even the one taken at MakeDefaultView, so the main window
    // appears during that step.
    for (const Sample& s : samples)
        EXPECT_EQ(s.windows, 0u) << s.step;
    EXPECT_TRUE(aboutReachableBeforeMainWindow);

    // Exactly one window is open: the main window, showing the application's menu bar.
    EXPECT_EQ(openClassNames(), std::vector<std::string>{"Window1.Window1"});
    auto main = app::Window1();
    EXPECT_EQ(fw::OpenWindows().front(), main);
    EXPECT_TRUE(main->Widget()->isVisible());
    // The main window carries a native QMenuBar whose two top-level actions are File and Edit, in
    // that order.
    auto* nativeBar = main->Widget()->findChild<QMenuBar*>();
    ASSERT_NE(nativeBar, nullptr);
    ASSERT_EQ(nativeBar->actions().size(), 2);
    EXPECT_EQ(nativeBar->actions()[0]->text(), "File");
    EXPECT_EQ(nativeBar->actions()[1]->text(), "Edit");

    // The application object is an App, the bar the one that Menu holds.
    auto application = app::App();
    ASSERT_NE(application, nullptr);
    EXPECT_EQ(application->MenuBar(), app::Menu());

    // The file type with its four fields, registered once.
    int registrations = 0;
    // Every record is scanned, so a second registration of the same type would show up as a count
    // of 2.
    for (const fw::FileTypeRecord& r : fw::RegisteredFileTypes()) {
        if (r.name != "application/applefile")
            continue;
        ++registrations;
        EXPECT_EQ(r.extensions, "");
        EXPECT_EQ(r.macType, "BINA");
        EXPECT_EQ(r.macCreator, "ZUDU");
    }
    EXPECT_EQ(registrations, 1);
    ASSERT_NE(app::FileTypes::pApplicationApplefile, nullptr);
    EXPECT_EQ(app::FileTypes::pApplicationApplefile->Name(), "application/applefile");
}

TEST_F(StartUp, LoadsOnlyThePicturesOfTheMainWindowsLayout)
{
    const std::vector<std::string> before = app::LoadedPictureFiles();
    startUp();
    const std::vector<std::string> after = app::LoadedPictureFiles();

    const std::set<std::string> layoutPictures = {"ohtail3.jpg", "Streamlined.png", "SbyS.png"};
    // Only files appended after the snapshot count, so pictures an earlier test loaded in this
    // process are not blamed on start-up.
    for (size_t i = before.size(); i < after.size(); ++i)
        EXPECT_TRUE(layoutPictures.count(after[i])) << after[i] << " loaded at start-up";
    for (const std::string& name : layoutPictures)
        EXPECT_NE(std::find(after.begin(), after.end(), name), after.end()) << name;
    // The exact set can be compared only in a process where nothing was loaded before, as when
    // ctest runs the test alone.
    if (before.empty()) {
        EXPECT_EQ(std::set<std::string>(after.begin(), after.end()), layoutPictures);
    }
    // Start-up makes neither the About nor the Credits window: their pictures are not among the
    // layout's three.
    EXPECT_EQ(openCount(AboutWindow::kClassName), 0);
    EXPECT_EQ(openCount(CreditWindow::kClassName), 0);
}

// --- shut-down ------------------------------------------------------------------------------------

class ShutDown : public ShellTest {};

TEST_F(ShutDown, ReleasesTheSoundTheWindowsTheFileTypeAndTheMenuBarInThatOrder)
{
    // The body runs inside inFreshProcess. finale() is tried only once per run, so the sound can
    // be loaded here only where no earlier test has tried it.
    inFreshProcess([this] {
        startUp();
        app::AboutWindow();
        // A weak_ptr does not keep the sound alive itself, so expired() shows when the program
        // released it.
        std::weak_ptr<fw::Sound> sound = app::finale();
        ASSERT_FALSE(sound.expired());

        struct Sample {
            std::string step;
            bool soundAlive;
            size_t windows;
            bool fileType;
            bool bar;
        };
        std::vector<Sample> samples;
        app::SetStepObserverForTesting([&](const std::string& step) {
            samples.push_back({step, !sound.expired(), fw::OpenWindows().size(), fileTypeRegistered(),
                               ::Menu::_implicitInstance != nullptr});
        });
        app::finalize();

        ASSERT_EQ(samples.size(), 4u);
        EXPECT_EQ(samples[0].step, "ReleasePermaSound");
        EXPECT_EQ(samples[1].step, "ReleaseWindowLists");
        EXPECT_EQ(samples[2].step, "ReleaseFileType");
        EXPECT_EQ(samples[3].step, "ReleaseMenuBar");
        EXPECT_TRUE(samples[0].soundAlive);
        // Two windows, the main window and the About window, are still open when the sound is
        // released.
        EXPECT_EQ(samples[0].windows, 2u);
        EXPECT_FALSE(samples[1].soundAlive);
        EXPECT_EQ(samples[1].windows, 2u);
        // The windows have been released by the time ReleaseFileType begins, and the file type is
        // still registered until that step runs.
        EXPECT_EQ(samples[2].windows, 0u);
        EXPECT_TRUE(samples[2].fileType);
        EXPECT_FALSE(samples[3].fileType);
        // The bar still exists when ReleaseMenuBar begins, and Menu::_implicitInstance is null
        // once it has run.
        EXPECT_TRUE(samples[3].bar);

        EXPECT_EQ(::Menu::_implicitInstance, nullptr);
        EXPECT_EQ(app::FileTypes::pApplicationApplefile, nullptr);
        EXPECT_FALSE(fileTypeRegistered());
        EXPECT_TRUE(fw::OpenWindows().empty());
        // The sound was tried once: it is gone for the rest of the run.
        EXPECT_EQ(app::finale(), nullptr);
    });
}

TEST_F(ShutDown, QuitFromTheMenuEndsTheEventLoopThenTheReleasesRun)
{
    app::initialize();
    std::vector<std::string> steps;
    app::SetStepObserverForTesting([&](const std::string& step) { steps.push_back(step); });
    bool mainWindowWasOpen = false;
    QTimer::singleShot(0, [&] {
        mainWindowWasOpen = openCount(Window1::kClassName) == 1;
        app::Menu()->Lookup("FileQuit")->Action()->trigger();
    });
    // Never hang: a loop that does not quit ends with another code.
    QTimer guard;
    // The guard ends a loop that never quits with code 99 after 10 seconds, so a broken Quit
    // cannot hang the test run.
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(10000);

    // app::Main runs start-up itself, which is why the steps start with InitFileTypes. The
    // zero-delay timer fires only once the loop runs, after the main window exists, and then
    // chooses Quit.
    app::Main();
    // Stopped, so it cannot fire into an event loop that a later test runs.
    guard.stop();
    EXPECT_TRUE(mainWindowWasOpen);
    app::finalize();
    EXPECT_EQ(fw::RuntimeExit(), 0);

    const std::vector<std::string> expected = {"InitFileTypes",     "NewAppInstance",     "ApplicationAddMenuHandlers",
                                               "MakeDefaultView",   "ReleasePermaSound",  "ReleaseWindowLists",
                                               "ReleaseFileType",   "ReleaseMenuBar"};
    EXPECT_EQ(steps, expected);
    EXPECT_FALSE(fileTypeRegistered());
    EXPECT_TRUE(fw::OpenWindows().empty());
}

TEST_F(ShutDown, AnExceptionThatEscapesStartUpIsReportedOnceAndShutDownStillRuns)
{
    app::initialize();
    std::vector<std::string> steps;
    app::SetStepObserverForTesting([&](const std::string& step) {
        steps.push_back(step);
        // Throwing at MakeDefaultView makes start-up fail after the menu bar is built but before
        // any window is opened.
        if (step == "MakeDefaultView")
            throw fw::NilObjectException("start-up failed on purpose");
    });
    const int reportedBefore = fw::ReportedExceptionCount();
    // stderr is captured so the report's text can be counted.
    testing::internal::CaptureStderr();
    app::Main();  // returns: the event loop never starts
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(fw::ReportedExceptionCount(), reportedBefore + 1);
    const std::string message = "start-up failed on purpose";
    const size_t first = err.find(message);
    ASSERT_NE(first, std::string::npos) << err;
    // Searching again from just past the first match proves the message appears once, not twice.
    EXPECT_EQ(err.find(message, first + 1), std::string::npos) << err;
    EXPECT_NE(err.find("NilObjectException"), std::string::npos) << err;
    EXPECT_TRUE(fw::OpenWindows().empty());

    app::finalize();
    EXPECT_EQ(fw::RuntimeExit(), 0);
    // All four releases run even though start-up failed, in the same order as after a normal quit.
    const std::vector<std::string> expected = {"InitFileTypes",     "NewAppInstance",    "ApplicationAddMenuHandlers",
                                               "MakeDefaultView",   "ReleasePermaSound", "ReleaseWindowLists",
                                               "ReleaseFileType",   "ReleaseMenuBar"};
    EXPECT_EQ(steps, expected);
    EXPECT_FALSE(fileTypeRegistered());
    EXPECT_EQ(::Menu::_implicitInstance, nullptr);
}

// --- the menu bar ---------------------------------------------------------------------------------

class MenuBarTest : public ShellTest {};

// A row of the expected menu table. An itemClass of Quit expects a fw::QuitMenuItem, About expects
// a fw::AppleMenuItem, and Item expects neither.
struct MenuRow {
    const char* name;
    enum { Item, Quit, About } itemClass;
    const char* text;
    // nullptr expects KeyboardShortcutWasSet() to be false, while "" expects a shortcut that was
    // set to nothing.
    const char* shortcut;  // nullptr: never set
    // The table expects each Cmd shortcut to reach the QAction as the Ctrl form. An empty string
    // expects an empty QKeySequence.
    const char* native;    // the key sequence the item answers to here
};

TEST_F(MenuBarTest, TwoMenusWithTheirItemsAsTabled)
{
    auto bar = app::Menu();
    ASSERT_NE(bar, nullptr);
    // Menu() gives the same bar on every call.
    EXPECT_EQ(app::Menu(), bar);
    EXPECT_EQ(app::Menu()->Count(), 2);

    // Each top-level menu is listed with its items in bar order. The names are compared exactly as
    // they stand.
    const std::vector<std::pair<MenuRow, std::vector<MenuRow>>> table = {
        {{"UntitledMenu2", MenuRow::Item, "File", "", ""},
         {{"FileQuit", MenuRow::Quit, "Quit", "Cmd+Q", "Ctrl+Q"}}},
        {{"UntitledMenu0", MenuRow::Item, "Edit", "", ""},
         {{"EditUndo", MenuRow::Item, "Undo", "Cmd+Z", "Ctrl+Z"},
          {"UntitledMenu1", MenuRow::Item, "-", nullptr, ""},
          {"EditCut", MenuRow::Item, "Cut", "Cmd+X", "Ctrl+X"},
          {"EditCopy", MenuRow::Item, "Copy", "Cmd+C", "Ctrl+C"},
          {"EditPaste", MenuRow::Item, "Paste", "Cmd+V", "Ctrl+V"},
          {"EditClear", MenuRow::Item, "Clear", "", ""},
          {"AppleAbout", MenuRow::About, "About Velmra", "", ""}}},
    };
    // ASSERT_NE inside this lambda leaves only the lambda on failure. For that reason the caller
    // repeats the null check before it uses the menu.
    auto check = [](const fw::MenuItemPtr& item, const MenuRow& row) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Name(), row.name);
        EXPECT_EQ(item->Text(), row.text);
        EXPECT_TRUE(item->AutoEnable());
        EXPECT_EQ(dynamic_cast<fw::QuitMenuItem*>(item.get()) != nullptr, row.itemClass == MenuRow::Quit);
        EXPECT_EQ(dynamic_cast<fw::AppleMenuItem*>(item.get()) != nullptr, row.itemClass == MenuRow::About);
        EXPECT_EQ(item->KeyboardShortcutWasSet(), row.shortcut != nullptr);
        if (row.shortcut) {
            EXPECT_EQ(item->KeyboardShortcut(), row.shortcut);
        }
        EXPECT_EQ(item->Action()->shortcut(), QKeySequence(QString::fromUtf8(row.native)));
    };
    for (int m = 0; m < static_cast<int>(table.size()); ++m) {
        const auto& [menuRow, items] = table[static_cast<size_t>(m)];
        fw::MenuItemPtr menu = bar->Item(m);
        check(menu, menuRow);
        ASSERT_NE(menu, nullptr);
        // Looking up by name must find the same item as the position does.
        EXPECT_EQ(bar->Child(menuRow.name), menu);
        ASSERT_EQ(menu->Count(), static_cast<int>(items.size()));
        for (int i = 0; i < menu->Count(); ++i) {
            check(menu->Item(i), items[static_cast<size_t>(i)]);
            // None of the items has a submenu of its own.
            EXPECT_EQ(menu->Item(i)->Count(), 0);
        }
    }
    // The "-" item, which has no shortcut set, turns into a separator action.
    EXPECT_TRUE(bar->Lookup("UntitledMenu1")->Action()->isSeparator());
    EXPECT_NE(dynamic_cast<::Menu*>(bar.get()), nullptr);
}

TEST_F(MenuBarTest, QuitAndTheEditItemsRunNoHandlerOfTheProgram)
{
    auto main = startUp();
    for (const char* name : {"FileQuit", "EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear"})
        EXPECT_FALSE(main->HasMenuHandler(name)) << name;
    // Of the bar's items, the main window handles About itself. Quit and the Edit items have no
    // handler of the program's.
    EXPECT_TRUE(main->HasMenuHandler("AppleAbout"));
}

TEST_F(MenuBarTest, TheEditItemsActOnTheFocusedField)
{
    auto main = startUp();
    // The weight field is prefilled with "600". Cut then Paste brings it back, and Clear then Undo
    // brings it back again.
    auto* edit = static_cast<QLineEdit*>(main->ControlByName<fw::TextField>("EditFieldWeight").Widget());
    // The field must hold focus, because the Edit actions work on whichever field is focused.
    ASSERT_TRUE(focusInto(edit));
    auto choose = [](const char* name) { app::Menu()->Lookup(name)->Action()->trigger(); };

    edit->selectAll();
    choose("EditCut");
    EXPECT_EQ(edit->text(), "");
    choose("EditPaste");
    EXPECT_EQ(edit->text(), "600");
    edit->selectAll();
    choose("EditClear");
    EXPECT_EQ(edit->text(), "");
    choose("EditUndo");
    EXPECT_EQ(edit->text(), "600");
}

// --- the About command ----------------------------------------------------------------------------

class AboutCommand : public ShellTest {};

TEST_F(AboutCommand, TheMainWindowEnablesTheAboutItemWheneverItsMenusOpen)
{
    auto main = startUp();
    auto item = app::AppleAbout();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item, app::Menu()->Lookup("AppleAbout"));
    // Run twice, to show the item is enabled again on each menu opening and not only the first.
    for (int i = 0; i < 2; ++i) {
        item->SetEnabled(false);
        auto* other = app::Menu()->Lookup("EditClear").get();
        other->SetEnabled(false);
        // Called directly, as opening a menu of the main window would call it.
        main->handleMenuOpening();
        EXPECT_TRUE(item->Enabled());
        EXPECT_TRUE(item->Action()->isEnabled());
        // EditClear was disabled and must stay so: the handler enables only the About item.
        EXPECT_FALSE(other->Enabled()) << "only the About item is touched";
        other->SetEnabled(true);
    }
}

TEST_F(AboutCommand, ChoosingAboutShowsOneAboutWindowAndReturnsFalse)
{
    auto main = startUp();
    // Through the menu, as a user chooses it.
    app::AppleAbout()->Action()->trigger();
    // Triggering the action, as a user's choice does, opens exactly one About window.
    ASSERT_EQ(openCount(AboutWindow::kClassName), 1);
    auto about = app::AboutWindow();
    EXPECT_TRUE(about->Widget()->isVisible());

    for (int i = 0; i < 3; ++i) {
        // Each further call returns false and reuses the open window instead of making a second
        // one.
        EXPECT_FALSE(main->AppleAbout_Action());
        EXPECT_EQ(openCount(AboutWindow::kClassName), 1);
        EXPECT_EQ(app::AboutWindow(), about);
    }
    EXPECT_EQ(openCount(Window1::kClassName), 1);

    // Closed, it is made afresh.
    about->Close();
    // Once the window is closed, the next About action builds a new window, and app::AboutWindow
    // returns that new one.
    EXPECT_FALSE(main->AppleAbout_Action());
    auto fresh = app::AboutWindow();
    EXPECT_NE(fresh, about);
    EXPECT_FALSE(fresh->IsClosed());
    EXPECT_EQ(openCount(AboutWindow::kClassName), 1);
}

// --- the About window -----------------------------------------------------------------------------

class AboutWindowTest : public ShellTest {};

// A label's expected box, font, tab index and whether it wraps.
struct LabelRow {
    const char* name;
    int left, top, width, height;
    const char* font;
    int size;
    int tabIndex;
    bool multiline;
};

TEST_F(AboutWindowTest, WindowAndControlsAsLaidOut)
{
    auto about = app::AboutWindow();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->Title(), "About Velmora");
    // The content area is 540 x 299, which excludes the window's frame.
    EXPECT_EQ(about->ContentWidget()->size(), QSize(540, 299));
    EXPECT_EQ(about->Frame(), 1);
    EXPECT_EQ(about->Widget()->windowModality(), Qt::ApplicationModal);
    EXPECT_FALSE(about->Resizeable());
    EXPECT_FALSE(about->CloseButton());
    EXPECT_FALSE(about->MaximizeButton());
    EXPECT_TRUE(about->MinimizeButton());
    EXPECT_TRUE(about->HasBackColor());
    EXPECT_EQ(about->BackColor(), fw::ColorFromHex(0xD0DAE7));
    EXPECT_EQ(about->Backdrop(), app::ohcoax3());
    EXPECT_NE(about->Backdrop(), nullptr);
    EXPECT_EQ(about->Widget()->findChild<QMenuBar*>(), nullptr);
    EXPECT_TRUE(about->Widget()->isVisible());

    std::vector<std::string> names;
    for (fw::Control* c : about->Controls())
        names.push_back(c->Name());
    // Controls come in this order. Tab order is checked apart from it, since StaticText3 has tab
    // index 3 while StaticText2 has 2.
    EXPECT_EQ(names, (std::vector<std::string>{"PushButton1", "StaticText1", "StaticText3", "StaticText2",
                                               "StaticText4"}));

    auto& button = about->ControlByName<fw::PushButton>("PushButton1");
    EXPECT_EQ(button.Caption(), "Credits");
    EXPECT_EQ(button.Widget()->geometry(), QRect(416, 16, 104, 28));
    EXPECT_EQ(button.TextFont(), "Chigaco");
    EXPECT_EQ(button.TextSize(), 14);
    EXPECT_TRUE(button.Bold());
    EXPECT_EQ(button.TabIndex(), 0);
    EXPECT_TRUE(button.HasEventHandler("Action"));

    const LabelRow labels[] = {
        {"StaticText1", 64, 50, 436, 28, "Times", 20, 1, false},
        {"StaticText3", 141, 82, 258, 16, "Times", 14, 3, false},
        {"StaticText2", 20, 118, 500, 173, "Times", 14, 2, true},
        {"StaticText4", 156, 16, 229, 31, "Times", 30, 4, false},
    };
    for (const LabelRow& row : labels) {
        SCOPED_TRACE(row.name);
        auto& label = about->ControlByName<fw::StaticText>(row.name);
        // Both the control's stored box and the widget's real position and width are compared, so
        // the stored layout has reached the widget.
        EXPECT_EQ(QRect(label.Left(), label.Top(), label.Width(), label.Height()),
                  QRect(row.left, row.top, row.width, row.height));
        EXPECT_EQ(label.Widget()->pos(), QPoint(row.left, row.top));
        EXPECT_EQ(label.Widget()->width(), row.width);
        EXPECT_EQ(label.TextFont(), row.font);
        EXPECT_EQ(label.TextSize(), row.size);
        // TextSize is applied as a pixel size, not a point size.
        EXPECT_EQ(label.Widget()->font().pixelSize(), row.size);
        EXPECT_EQ(label.TextUnit(), 0);
        EXPECT_TRUE(label.Bold());
        EXPECT_FALSE(label.Italic());
        EXPECT_FALSE(label.Underline());
        EXPECT_EQ(label.TextColor(), fw::ColorFromHex(0x000000));
        EXPECT_EQ(label.TextAlign(), 0);
        EXPECT_EQ(label.Multiline(), row.multiline);
        EXPECT_EQ(label.TabIndex(), row.tabIndex);

        // The text fits its box: nothing is clipped.
        auto* widget = static_cast<QLabel*>(label.Widget());
        const QFontMetrics metrics(widget->font());
        // A wrapping label must need no more height, at its box width, than the box gives it.
        if (row.multiline) {
            EXPECT_LE(widget->heightForWidth(row.width), row.height);
        } else {
            // The ink of the line, from the top of the box: the baseline lies one ascent down.
            const QRect ink = metrics.tightBoundingRect(widget->text());
            // tightBoundingRect measures from the baseline, which lies one ascent below the box
            // top. With ascent 24 and ink rows -20..5, the ink fills box rows 4..29, which is too
            // tall for StaticText1's 28 rows (0..27).
            EXPECT_LE(metrics.horizontalAdvance(widget->text()), row.width);
            EXPECT_GE(metrics.ascent() + ink.top(), 0);
            EXPECT_LE(metrics.ascent() + ink.bottom(), row.height - 1) << "ascent " << metrics.ascent() << ", ink "
                                                                        << ink.top() << ".." << ink.bottom();
        }
    }
    // Compared exactly, including the two spaces before "Helicopters".
    EXPECT_EQ(about->ControlByName<fw::StaticText>("StaticText1").Text(), "Performance Calculation of  Helicopters");
    EXPECT_EQ(about->ControlByName<fw::StaticText>("StaticText4").Text(), "Velmora");
    saveScreenshot(about->Widget(), "about_window.png");
}

TEST_F(AboutWindowTest, TheTextsNameTheMethodsSourceAndTheDevelopers)
{
    auto about = app::AboutWindow();
    const std::string byLine = about->ControlByName<fw::StaticText>("StaticText3").Text();
    EXPECT_NE(byLine.find("Velmora developers"), std::string::npos);

    const std::string text = about->ControlByName<fw::StaticText>("StaticText2").Text();
    // Three paragraphs, an empty line between each and the next.
    std::vector<std::string> paragraphs;
    size_t start = 0;
    // Paragraphs are split on "\r\r", so "A\r\rB\r\rC" gives A, B and C. A single "\r" inside a
    // paragraph does not split it, and whatever follows the last separator becomes the final
    // paragraph.
    for (size_t at; (at = text.find("\r\r", start)) != std::string::npos; start = at + 2)
        paragraphs.push_back(text.substr(start, at - start));
    paragraphs.push_back(text.substr(start));
    ASSERT_EQ(paragraphs.size(), 3u) << text;
    for (const char* part : {"Stepniewski", "Keys", "Boeing Vertol", "Rotary-Wing Aerodynamics", "NASA CR-3082"})
        EXPECT_NE(paragraphs[0].find(part), std::string::npos) << part;
    for (const char* part : {"additional formulas", "user interface", "Velmora developers", "December 2026"})
        EXPECT_NE(paragraphs[1].find(part), std::string::npos) << part;
    // The third paragraph must match word for word.
    EXPECT_EQ(paragraphs[2],
              "The editfields are prefilled with example data of a 2-place helicopter. To evaluate the performance "
              "of your own design just type in new values and press the Calculate button.");
    // Neither text may carry a mail address or a web link.
    for (const std::string& t : {byLine, text}) {
        EXPECT_EQ(t.find('@'), std::string::npos);
        EXPECT_EQ(t.find("http"), std::string::npos);
        EXPECT_EQ(t.find("www"), std::string::npos);
    }
}

TEST_F(AboutWindowTest, CreditsClosesTheAboutWindowAndShowsOneCreditsWindow)
{
    auto about = app::AboutWindow();
    // click() runs the button's Action handler, just as a real press would.
    static_cast<QAbstractButton*>(about->ControlByName<fw::PushButton>("PushButton1").Widget())->click();
    EXPECT_TRUE(about->IsClosed());
    EXPECT_EQ(openCount(AboutWindow::kClassName), 0);
    ASSERT_EQ(openCount(CreditWindow::kClassName), 1);
    auto credits = app::CreditWindow();
    EXPECT_TRUE(credits->Widget()->isVisible());

    // Again, while the Credits window is open: the same one is shown.
    auto second = app::AboutWindow();
    // With Credits still open, a second About window's button closes that About window and brings
    // back the same Credits window, not a second one.
    EXPECT_NE(second, about);
    static_cast<QAbstractButton*>(second->ControlByName<fw::PushButton>("PushButton1").Widget())->click();
    EXPECT_TRUE(second->IsClosed());
    EXPECT_EQ(openCount(CreditWindow::kClassName), 1);
    EXPECT_EQ(app::CreditWindow(), credits);
}

TEST_F(AboutWindowTest, AClickOnTheBackgroundClosesItAndTheNextOneIsFresh)
{
    std::shared_ptr<AboutWindow> about;
    // the bare backdrop, the About text, the heading: all of it is background to the window
    for (const QPoint& at : {QPoint(30, 30), QPoint(100, 200), QPoint(270, 30)}) {
        // (30, 30) lies on bare backdrop. (100, 200) lies inside StaticText2's box of 20..520 x
        // 118..291, and (270, 30) lies inside StaticText4's box of 156..385 x 16..47. Each of
        // these clicks closes the window.
        SCOPED_TRACE(std::to_string(at.x()) + ", " + std::to_string(at.y()));
        auto previous = about;
        about = app::AboutWindow();
        // Each point gets a new window. On the first pass, previous is null.
        EXPECT_NE(about, previous);
        clickAt(*about, at.x(), at.y());
        EXPECT_TRUE(about->IsClosed());
        EXPECT_EQ(openCount(AboutWindow::kClassName), 0);
        // A background click closes About without opening Credits.
        EXPECT_EQ(openCount(CreditWindow::kClassName), 0);
    }

    auto fresh = app::AboutWindow();
    EXPECT_NE(fresh, about);
    EXPECT_EQ(fresh->ControlCount(), 5);
    // (270, 5) lies above the heading, whose top is 16. Called directly, the handler returns false
    // and closes the window.
    EXPECT_FALSE(fresh->Event_MouseDown(270, 5));
    EXPECT_TRUE(fresh->IsClosed());

    // A click on the button is the button's, not the background's.
    auto third = app::AboutWindow();
    // (460, 30) lies within PushButton1's box of 416..520 x 16..44, so the button takes the click
    // and Credits opens.
    clickAt(*third, 460, 30);
    EXPECT_TRUE(third->IsClosed());
    EXPECT_EQ(openCount(CreditWindow::kClassName), 1);
}

// --- the Credits window ---------------------------------------------------------------------------

class CreditWindowTest : public ShellTest {
protected:
    // Which frame a tick left on the cleared layer: its index in frames, -1 for none, -2 for anything else.
    static int drawnFrame(const QImage& layer, const std::vector<fw::PicturePtr>& frames)
    {
        // Converted to ARGB32 so alpha reads the same whatever the layer's format.
        const QImage image = layer.convertToFormat(QImage::Format_ARGB32);
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) != 0)
                    ++opaque;
        // A fully transparent layer means the tick drew nothing.
        if (opaque == 0)
            return -1;
        for (size_t i = 0; i < frames.size(); ++i) {
            const QImage frame = frames[i]->Image().convertToFormat(QImage::Format_ARGB32);
            // A frame matches only if the opaque pixels number exactly its area, such as 56 x 56 =
            // 3136, and the area at (115, 76) equals it pixel for pixel. Any extra drawing gives
            // -2.
            if (opaque != frame.width() * frame.height())
                continue;
            if (image.copy(115, 76, frame.width(), frame.height()) == frame)
                return static_cast<int>(i);
        }
        return -2;
    }
};

TEST_F(CreditWindowTest, WindowAndControlsAsLaidOut)
{
    auto credits = app::CreditWindow();
    ASSERT_NE(credits, nullptr);
    EXPECT_EQ(credits->Title(), "Credits");
    EXPECT_EQ(credits->ContentWidget()->size(), QSize(190, 270));
    EXPECT_EQ(credits->Frame(), 1);
    EXPECT_EQ(credits->Widget()->windowModality(), Qt::ApplicationModal);
    EXPECT_FALSE(credits->Resizeable());
    EXPECT_FALSE(credits->CloseButton());
    EXPECT_FALSE(credits->HasBackColor());
    EXPECT_EQ(credits->Backdrop(), app::CreditsHeli());
    EXPECT_NE(credits->Backdrop(), nullptr);

    std::vector<std::string> names;
    for (fw::Control* c : credits->Controls())
        names.push_back(c->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Timer1", "Rectangle1", "StaticText1"}));

    auto& timer = credits->ControlByName<fw::Timer>("Timer1");
    EXPECT_EQ(timer.Mode(), 2);
    EXPECT_EQ(timer.Period(), 1);
    EXPECT_TRUE(timer.Running());
    EXPECT_TRUE(timer.HasEventHandler("Action"));

    auto& strip = credits->ControlByName<fw::Rectangle>("Rectangle1");
    EXPECT_EQ(strip.Widget()->geometry(), QRect(0, 240, 190, 30));
    EXPECT_EQ(strip.FillColor(), fw::ColorFromHex(0xD2F0ED));
    EXPECT_EQ(strip.BorderWidth(), 1);

    auto& line = credits->ControlByName<fw::StaticText>("StaticText1");
    EXPECT_EQ(QRect(line.Left(), line.Top(), line.Width(), line.Height()), QRect(14, 240, 176, 24));
    EXPECT_EQ(line.Widget()->pos(), QPoint(14, 240));
    // The line's parent is the strip, and both tops sit at 240 in window coordinates.
    EXPECT_EQ(line.InitialParent(), "Rectangle1");
    EXPECT_EQ(line.Text(), "the Velmora developers");
    EXPECT_EQ(line.TextFont(), "System");
    EXPECT_EQ(line.TextSize(), 0);
    EXPECT_EQ(line.TextUnit(), 0);
    EXPECT_FALSE(line.Bold());
    EXPECT_FALSE(line.Multiline());
    EXPECT_EQ(line.TabIndex(), 1);
    const QFontMetrics metrics(line.Widget()->font());
    EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(line.Text())), 176);
    // The line stands in front of the strip.
    const QObjectList& stack = credits->ContentWidget()->children();
    // Later siblings are drawn over earlier ones, so a higher index puts the line in front.
    EXPECT_GT(stack.indexOf(line.Widget()), stack.indexOf(strip.Widget()));

    // Five ticks draw a propeller frame before the screenshot is taken.
    for (int i = 0; i < 5; ++i)
        timer.Fire();
    saveScreenshot(credits->Widget(), "credit_window.png");
}

TEST_F(CreditWindowTest, ThePropellerFramesFollowTheCounterTickByTick)
{
    auto credits = app::CreditWindow();
    const std::vector<fw::PicturePtr> frames = {app::Prop(), app::Prop1(), app::Prop2(), app::Prop3()};
    for (const auto& f : frames)
        ASSERT_NE(f, nullptr);
    // The frames must differ from one another, or drawnFrame could not tell which one was drawn.
    for (size_t i = 0; i < frames.size(); ++i)
        for (size_t j = i + 1; j < frames.size(); ++j)
            ASSERT_NE(frames[i]->Image(), frames[j]->Image()) << "frames " << i << " and " << j << " look alike";

    EXPECT_EQ(credits->n, 0);
    // Going by n before each tick: 0 draws frame 0, 1 draws 1, 2 draws 2, 3 draws 3, 5 draws 2 and
    // 6 draws 1, while 4, 7 and 8 draw nothing. After 8 the counter wraps to 1, not 0, so Prop
    // appears only on the first tick.
    auto& timer = credits->ControlByName<fw::Timer>("Timer1");
    // tick: the frame drawn (-1 none) and n after the tick
    const std::vector<std::pair<int, int>> ticks = {
        {0, 1},  {1, 2}, {2, 3}, {3, 4}, {-1, 5}, {2, 6}, {1, 7}, {-1, 8}, {-1, 1},
        {1, 2},  {2, 3}, {3, 4}, {-1, 5}, {2, 6}, {1, 7}, {-1, 8}, {-1, 1}, {1, 2},
    };
    for (size_t t = 0; t < ticks.size(); ++t) {
        SCOPED_TRACE("tick " + std::to_string(t + 1));
        // The layer is cleared before each tick, so drawnFrame sees only what that tick drew.
        credits->Graphics().Clear();
        timer.Fire();
        EXPECT_EQ(drawnFrame(credits->Graphics().Layer(), frames), ticks[t].first);
        EXPECT_EQ(credits->n, ticks[t].second);
    }

    // The window's own timer drives it too.
    const int before = credits->n;
    // Beyond direct Fire calls, the running timer must advance n on its own within 2 seconds.
    EXPECT_TRUE(runEventsUntil([&] { return credits->n != before; }, 2000));
}

TEST_F(CreditWindowTest, FramesAreDrawnOverWhatTheWindowShows)
{
    auto credits = app::CreditWindow();
    auto& timer = credits->ControlByName<fw::Timer>("Timer1");
    // The ticks at n 0 and n 1 draw Prop and then Prop1 in the same place. Prop1 covers Prop
    // entirely, so the area equals Prop1.
    timer.Fire();  // Prop
    timer.Fire();  // Prop1 over it
    const QImage frame = app::Prop1()->Image().convertToFormat(QImage::Format_ARGB32);
    const QImage layer = credits->Graphics().Layer().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(layer.copy(115, 76, frame.width(), frame.height()), frame);
    // What the window shows at the propeller's place is the frame.
    const QImage shown = credits->ContentWidget()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // The grabbed window shows the layer above the backdrop, so its pixel at the frame's centre is
    // the frame's.
    EXPECT_EQ(shown.pixel(115 + frame.width() / 2, 76 + frame.height() / 2),
              frame.pixel(frame.width() / 2, frame.height() / 2));
}

TEST_F(CreditWindowTest, AClickClosesItAndStopsTheAnimationAndShowingAgainKeepsTheCounter)
{
    auto credits = app::CreditWindow();
    auto& timer = credits->ControlByName<fw::Timer>("Timer1");
    for (int i = 0; i < 3; ++i)
        timer.Fire();
    // Showing a window that is already open neither reopens it nor resets n.
    credits->Show();
    EXPECT_EQ(app::CreditWindow(), credits);
    EXPECT_EQ(credits->n, 3) << "showing an open window does not reopen it";

    clickAt(*credits, 20, 20);
    EXPECT_TRUE(credits->IsClosed());
    EXPECT_FALSE(credits->Widget()->isVisible());
    EXPECT_FALSE(timer.Running());
    EXPECT_EQ(openCount(CreditWindow::kClassName), 0);
    // After 50 ms of events the counter is unchanged, because closing the window stopped its
    // timer.
    runEvents(50);
    EXPECT_EQ(credits->n, 3) << "a closed window's propeller stands still";

    auto fresh = app::CreditWindow();
    EXPECT_NE(fresh, credits);
    // A new window starts counting from 0 again.
    EXPECT_EQ(fresh->n, 0);
    EXPECT_FALSE(fresh->Event_MouseDown(100, 100));
    EXPECT_TRUE(fresh->IsClosed());
}

TEST_F(CreditWindowTest, AClickAnywhereClosesIt)
{
    const struct {
        const char* where;
        int x, y;
    } cases[] = {{"picture", 20, 20}, {"strip beside its text", 5, 265}, {"strip's text", 60, 250},
                 {"strip's lower edge", 180, 269}};
    // The strip spans rows 240..269, and its text starts at x 14. The points cover the picture,
    // the strip left of the text, the text itself, and the strip's last row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        auto credits = app::CreditWindow();
        ASSERT_FALSE(credits->IsClosed());
        clickAt(*credits, c.x, c.y);
        EXPECT_TRUE(credits->IsClosed());
        EXPECT_EQ(openCount(CreditWindow::kClassName), 0);
    }
}

TEST_F(CreditWindowTest, OpeningPlaysTheSoundOnceShowingAgainDoesNot)
{
    inFreshProcess([] {
        auto about = app::AboutWindow();
        static_cast<QAbstractButton*>(about->ControlByName<fw::PushButton>("PushButton1").Widget())->click();
        fw::SoundPtr sound = app::finale();
        ASSERT_NE(sound, nullptr);
        // Opening Credits through the About button plays the sound once. Show on the open window
        // adds nothing, and a closed window's replacement plays it again, making 2.
        EXPECT_EQ(sound->PlayCount(), 1);
        auto credits = app::CreditWindow();
        credits->Show();
        EXPECT_EQ(sound->PlayCount(), 1);
        credits->Close();
        app::CreditWindow();
        EXPECT_EQ(sound->PlayCount(), 2);
    });
}

TEST_F(CreditWindowTest, WithoutItsSoundTheWindowStillOpensAndAnimates)
{
    inFreshProcess([] {
        // A bundle whose Resources folder holds every picture but not the sound.
        const fs::path bundle = fs::temp_directory_path() / ("velmora-nosound-" + std::to_string(::getpid()));
        // The process id in the folder name keeps concurrent runs apart, and any older folder of
        // that name is removed first.
        fs::remove_all(bundle);
        fs::create_directories(bundle / "bin");
        fs::create_directories(bundle / "Resources");
        // Every bundle file except "finale" is copied, so the pictures load and the sound cannot.
        for (const auto& entry : fs::directory_iterator(VELMORA_RESOURCES_DIR))
            if (entry.path().filename() != "finale")
                fs::copy_file(entry.path(), bundle / "Resources" / entry.path().filename());
        fw::SetExecutablePathForTesting((bundle / "bin" / "velmora").string());

        const int reported = fw::ReportedExceptionCount();
        auto about = app::AboutWindow();
        testing::internal::CaptureStderr();
        static_cast<QAbstractButton*>(about->ControlByName<fw::PushButton>("PushButton1").Widget())->click();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(app::finale(), nullptr);
        // A missing sound is not reported as an exception: the count stays the same.
        EXPECT_EQ(fw::ReportedExceptionCount(), reported) << err;

        ASSERT_EQ(openCount(CreditWindow::kClassName), 1);
        auto credits = app::CreditWindow();
        EXPECT_TRUE(credits->Widget()->isVisible());
        EXPECT_EQ(credits->n, 0);
        auto& timer = credits->ControlByName<fw::Timer>("Timer1");
        // The layer is cleared and ticked once at n 0, which leaves Prop at (115, 76).
        credits->Graphics().Clear();
        timer.Fire();
        const QImage frame = app::Prop()->Image().convertToFormat(QImage::Format_ARGB32);
        const QImage layer = credits->Graphics().Layer().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(layer.copy(115, 76, frame.width(), frame.height()), frame);
        EXPECT_EQ(credits->n, 1);
        // The window's own timer keeps animating even without a sound.
        EXPECT_TRUE(runEventsUntil([&] { return credits->n > 1; }, 2000));
        // The temporary bundle is removed once the checks have run.
        fs::remove_all(bundle);
    });
}

}  // namespace
