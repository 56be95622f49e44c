/*
 * Exercises the window lifecycle through the fwtest::FrameworkTest fixture. The tests cover a
 * fixed content size, closing a window from inside one of its own handlers, lookup of the implicit
 * window by class name, CheckCast, recovery when building a window fails, and file-type
 * registration. Close only marks a window closed. Its destruction comes later, from the event loop
 * or from DestroyClosedWindows, so the tests pump events with runEvents or runEventsUntil before
 * checking what was destroyed. Static counters on the test window classes outlive each window, so
 * every case resets them first.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "support.h"

namespace {

using fwtest::TestWindow;

class WindowTest : public fwtest::FrameworkTest {};

TEST_F(WindowTest, ContentAreaIsExactlyWidthByHeightAndFixed)
{
    // One menu bar is built once and shared by the cases that set it on the application.
    auto bar = std::make_shared<fw::MenuBar>();
    auto file = std::make_shared<fw::MenuItem>();
    file->SetName("FileMenu");
    file->SetText("File");
    auto quit = std::make_shared<fw::QuitMenuItem>();
    quit->SetName("FileQuit");
    quit->SetText("Quit");
    file->Append(quit);
    bar->Append(file);

    const struct {
        int width, height;
        bool menuBar;
    } cases[] = {{902, 646, false}, {300, 200, false}, {64, 64, false}, {902, 646, true}, {250, 120, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << (c.menuBar ? " with menu bar" : ""));
        auto app = std::make_shared<fw::Application>();
        if (c.menuBar)
            app->SetMenuBar(bar);
        // Each case registers a fresh application object. Setting it back to nullptr at the end
        // makes sure the next case starts without the previous case's menu bar.
        fw::RegisterAppObject(app);
        auto window = fwtest::OpenWindow([](TestWindow& w) { w.SetTitle("Velmora test"); }, c.width, c.height);
        runEvents(20);
        EXPECT_TRUE(window->Widget()->isVisible());
        EXPECT_EQ(window->ContentWidget()->size(), QSize(c.width, c.height));
        EXPECT_EQ(window->ContentWidget()->mapTo(window->Widget(), QPoint(0, 0)).x(), 0);
        EXPECT_EQ(window->Widget()->windowTitle(), "Velmora test");
        EXPECT_FALSE(window->Resizeable());
        // Equal minimum and maximum sizes mean the frame cannot be resized.
        EXPECT_EQ(window->Widget()->minimumSize(), window->Widget()->maximumSize());
        EXPECT_FALSE(window->Widget()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // The frame is asked to grow by 50 px in each direction. The content must still measure
        // exactly width by height after events have run.
        window->Widget()->resize(c.width + 50, c.height + 50);
        runEvents(20);
        EXPECT_EQ(window->ContentWidget()->size(), QSize(c.width, c.height));
        window->Close();
        fw::RegisterAppObject(nullptr);
    }
}

// A window that counts its destruction and keeps a member its handlers touch.
class CountedWindow : public TestWindow {
public:
    using TestWindow::TestWindow;
    // The destruction count is static, so it survives the window. The test resets it before each
    // source.
    ~CountedWindow() override { ++destroyed; }
    static int destroyed;
    // The handler increments this after the window has closed. If the window had already been
    // destroyed, the increment would write to freed memory.
    int touched = 0;
};
int CountedWindow::destroyed = 0;

// Only a weak_ptr is returned, so the test owns nothing and the window lives only as long as the
// framework holds it. The static_cast in the callback holds because the object created here is
// always a CountedWindow.
std::weak_ptr<CountedWindow> OpenCounted(const std::function<void(CountedWindow&)>& build)
{
    auto window = std::make_shared<CountedWindow>("Counted.Counted", [build](TestWindow& w) {
        build(static_cast<CountedWindow&>(w));
    });
    window->Constructor();
    return window;
}

// The handler closes its own window, lets events run, then uses the window's members.
void CloseThenTouch(CountedWindow& w, int& destroyedInside)
{
    // Closing is followed by five rounds of events and 50 ms of yields. This gives the framework
    // every chance to destroy the window before the handler returns. destroyedInside records the
    // count at that moment, and the test expects it to be 0. The member use and control lookup
    // that follow must still find a live window.
    w.Close();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
    while (std::chrono::steady_clock::now() < end)
        fw::Yield();
    destroyedInside = CountedWindow::destroyed;
    ++w.touched;
    w.log.push_back(w.ControlByName<fw::Control>("Go").Name());
}

TEST_F(WindowTest, ClosingInsideAHandlerWaitsForTheHandlerToReturn)
{
    // Each source gets the same handler running in its own way, or closes the window in its own
    // way while a handler is pending or busy.
    const char* const sources[] = {"timer", "button", "menu", "user close", "closed before"};
    for (const char* source : sources) {
        SCOPED_TRACE(source);
        CountedWindow::destroyed = 0;
        int destroyedInside = -1;
        const std::string how = source;
        std::weak_ptr<CountedWindow> weak = OpenCounted([&](CountedWindow& w) {
            fw::Timer& timer = w.Add<fw::Timer>("Tick");
            timer.SetMode(0);
            timer.SetPeriod(10);
            w.Add<fw::PushButton>("Go");
            // The timer's Action handler, the Go button's Action handler and the FileClose menu
            // handler all share this one lambda.
            auto handler = [&w, &destroyedInside] { CloseThenTouch(w, destroyedInside); };
            timer.InstallEventHandler("Action", handler);
            w.ControlByName<fw::Control>("Go").InstallEventHandler("Action", handler);
            // The menu handler returns true after the shared handler has run.
            w.AddMenuHandler("FileClose", [handler] {
                handler();
                return true;
            });
        });
        ASSERT_FALSE(weak.expired());
        if (how == "timer") {
            weak.lock()->ControlByName<fw::Timer>("Tick").SetMode(2);
        } else if (how == "button") {
            QWidget* button = weak.lock()->ControlByName<fw::PushButton>("Go").Widget();
            // The click is deferred until the event loop runs inside runEventsUntil. Using the
            // button as the context object drops the call if the button is gone by then.
            QTimer::singleShot(0, button, [button] { static_cast<QPushButton*>(button)->click(); });
        } else if (how == "menu") {
            // The weak pointer is captured, so the lambda does not keep the window alive.
            QTimer::singleShot(0, [weak] { weak.lock()->RunMenuHandler("FileClose"); });
        } else if (how == "closed before") {
            // Closed outside any handler; a handler of it that is still to run yields before it ends.
            auto* w = weak.lock().get();
            w->Close();
            // The Push comes after Close, so the handler starts on a window that is already
            // closed.
            w->ControlByName<fw::PushButton>("Go").Push();
        } else {
            // The user closes the window while its handler is busy in a yield.
            auto* w = weak.lock().get();
            w->ControlByName<fw::Control>("Go").InstallEventHandler("Action", [w, &destroyedInside] {
                const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
                while (std::chrono::steady_clock::now() < end)
                    fw::Yield();
                destroyedInside = CountedWindow::destroyed;
                ++w->touched;
            });
            QWidget* frame = w->Widget();
            // The frame's own close arrives after 20 ms, while the handler is still yielding for
            // 100 ms.
            QTimer::singleShot(20, frame, [frame] { frame->close(); });
            w->ControlByName<fw::PushButton>("Go").Push();
        }
        // The loop waits up to 3000 ms for destruction. The checks that follow show three things:
        // the window outlived the handler, it was destroyed exactly once, and no dispatch frame
        // was left open.
        ASSERT_TRUE(runEventsUntil([&] { return weak.expired(); }, 3000));
        EXPECT_EQ(destroyedInside, 0);
        EXPECT_EQ(CountedWindow::destroyed, 1);
        EXPECT_EQ(fw::DispatchDepth(), 0);
    }
}

TEST_F(WindowTest, ImplicitWindowIsTheLiveOneOfItsClass)
{
    // No Main.Main window exists before this point, so the lookup must return nullptr.
    EXPECT_EQ(fw::GetImplicitWindow("Main.Main"), nullptr);
    auto first = fwtest::OpenWindow({}, 100, 100, "Main.Main");
    auto other = fwtest::OpenWindow({}, 100, 100, "Other.Other");
    EXPECT_EQ(fw::GetImplicitWindow("Main.Main"), first);
    EXPECT_EQ(fw::GetImplicitWindow("Other.Other"), other);
    // The lookup needs the full class name. "Main" alone matches nothing.
    EXPECT_EQ(fw::GetImplicitWindow("Main"), nullptr);

    first->Close();
    EXPECT_TRUE(first->IsClosed());
    // A closed window is no longer the implicit one, even while `first` still holds it.
    EXPECT_EQ(fw::GetImplicitWindow("Main.Main"), nullptr);
    auto second = fwtest::OpenWindow({}, 100, 100, "Main.Main");
    EXPECT_EQ(fw::GetImplicitWindow("Main.Main"), second);
    // `first` is closed, so only `other` and `second` are counted.
    EXPECT_EQ(fw::OpenWindows().size(), 2u);
}

// Never opened. It serves only as a type the test window is not.
class OtherWindow : public fw::Window {
public:
    OtherWindow() : fw::Window("OtherWindow.OtherWindow") {}
};

TEST_F(WindowTest, CheckCastThrowsForTheWrongClass)
{
    fw::WindowPtr window = fwtest::OpenWindow({}, 100, 100);
    EXPECT_EQ(fw::CheckCast<TestWindow>(window).get(), window.get());
    EXPECT_EQ(fw::CheckCast<fw::Window>(window).get(), window.get());
    // The mismatch throws rather than returning null.
    EXPECT_THROW(fw::CheckCast<OtherWindow>(window), fw::TypeMismatchException);
    // A null pointer casts to null for any target type without throwing.
    EXPECT_EQ(fw::CheckCast<OtherWindow>(fw::WindowPtr()), nullptr);
}

// A window with a ticking timer and two canvases, whose building, opening or first Paint of the
// first canvas raises at the chosen step.
class FailingWindow : public fw::Window {
public:
    static constexpr const char* kClassName = "FailingWindow.FailingWindow";
    static void RegisterClass() { fw::RegisterClass(kClassName, "Window"); }
    FailingWindow() : fw::Window(kClassName) {}
    ~FailingWindow() override { ++destroyed; }

    void Layout() override
    {
        // The window is recorded before any step can fail, so the test can inspect a window whose
        // building failed.
        last = std::static_pointer_cast<FailingWindow>(shared_from_this());
        failIf("Layout");
    }
    void CreateControls() override
    {
        // The timer is made and set ticking at 10 ms before it is added to the window. The failure
        // at "timer made, not entered" lands in this gap, and the test then checks that the orphan
        // timer still stops.
        fw::Timer* timer = New<fw::Timer>();
        timer->Constructor();
        timer->SetPeriod(10);
        timer->SetMode(2);
        timer->InstallEventHandler("Action", [] { ++ticks; });
        // This stays null when the failure comes before the timer is made.
        made = timer;
        failIf("timer made, not entered");
        AddControl("Tick", timer);
        auto* chart = New<fw::Canvas>();
        chart->Constructor();
        AddControl("Chart", chart);
        chart->SetWidth(50);
        chart->SetHeight(50);
        // Only this canvas's Paint can fail. The Gauge canvas counts its paints, so the test can
        // see that it still painted.
        chart->InstallPaintHandler([](fw::Graphics&) { failIf("Paint"); });
        auto* gauge = New<fw::Canvas>();
        gauge->Constructor();
        AddControl("Gauge", gauge);
        gauge->SetLeft(60);
        gauge->SetWidth(20);
        gauge->SetHeight(20);
        gauge->InstallPaintHandler([](fw::Graphics&) { ++gaugePaints; });
        failIf("CreateControls");
    }
    void Event_Open() override { failIf("Open"); }

    static std::string failAt;
    static int ticks;
    static int destroyed;
    static int gaugePaints;  // of the second canvas
    static std::weak_ptr<FailingWindow> last;  // the window built last
    static fw::Timer* made;                    // its timer, once made

private:
    // Throws only when failAt names this step. Clearing failAt disables every failure, and the
    // tests rely on that to open a working window.
    static void failIf(const char* step)
    {
        if (failAt == step)
            throw fw::NilObjectException(std::string("failed in ") + step);
    }
};
std::string FailingWindow::failAt;
int FailingWindow::ticks = 0;
int FailingWindow::destroyed = 0;
int FailingWindow::gaugePaints = 0;
std::weak_ptr<FailingWindow> FailingWindow::last;
fw::Timer* FailingWindow::made = nullptr;

// The window is made inside a handler, as a button's action makes one; the failure is reported once,
// naming the handler it ends.
void ExpectOneReportFromOpening(const std::string& failure, const std::string& handler, bool openerGoesOn)
{
    // Standard error is captured so the framework's failure reports can be counted and searched.
    testing::internal::CaptureStderr();
    bool returned = false;
    // Dispatch runs the lambda as the handler named Opener_Action. `returned` stays false when a
    // failure ends that handler before ImplicitWindow returns.
    fw::Dispatch("Opener_Action", [&] {
        fw::ImplicitWindow<FailingWindow>();
        returned = true;
    });
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(returned, openerGoesOn);
    // Exactly one report is expected. It must contain the failure text and the name of the handler
    // the failure ended.
    EXPECT_EQ(fwtest::ReportCount(err), 1) << err;
    EXPECT_NE(err.find(failure), std::string::npos) << err;
    EXPECT_NE(err.find(" in " + handler + ": "), std::string::npos) << err;
}

TEST_F(WindowTest, AWindowWhoseBuildingFailsIsClosedAndTheNextUseMakesAFreshOne)
{
    for (const char* step : {"Layout", "timer made, not entered", "CreateControls", "Open"}) {
        SCOPED_TRACE(step);
        FailingWindow::failAt = step;
        FailingWindow::ticks = 0;
        FailingWindow::destroyed = 0;
        FailingWindow::made = nullptr;
        // A failure in building or opening ends the opener handler, so the opener does not go on.
        ExpectOneReportFromOpening(std::string("failed in ") + step, "Opener_Action", false);

        EXPECT_EQ(fw::GetImplicitWindow(FailingWindow::kClassName), nullptr);
        // The failed window is neither the implicit window nor counted among the open windows.
        EXPECT_TRUE(fw::OpenWindows().empty());
        {
            // Closed but not yet destroyed (that waits for the event loop): its timer has stopped already.
            auto failed = FailingWindow::last.lock();
            ASSERT_NE(failed, nullptr);
            EXPECT_TRUE(failed->IsClosed());
            if (FailingWindow::made) {
                EXPECT_FALSE(FailingWindow::made->Running()) << "the failed window's timer still runs";
            }
        }
        // After destruction, 60 more rounds of events must pass with no tick. A tick would mean a
        // timer outlived its window.
        EXPECT_TRUE(runEventsUntil([] { return FailingWindow::destroyed == 1; }, 1000));
        runEvents(60);
        EXPECT_EQ(FailingWindow::ticks, 0) << "the failed window's timer still runs";

        FailingWindow::failAt.clear();
        // With failures disabled, the next use builds a new window instead of reviving the failed
        // one.
        auto fresh = fw::ImplicitWindow<FailingWindow>();
        ASSERT_NE(fresh, nullptr);
        EXPECT_FALSE(fresh->IsClosed());
        EXPECT_EQ(fw::GetImplicitWindow(FailingWindow::kClassName), fresh);
        EXPECT_TRUE(fresh->Widget()->isVisible());
        EXPECT_TRUE(runEventsUntil([] { return FailingWindow::ticks > 0; }, 1000));
        fresh->Close();
        fresh.reset();
        // Forces destruction, so the next step starts with no Failing window alive.
        fw::DestroyClosedWindows();
    }
}

TEST_F(WindowTest, AWindowWhoseFirstPaintRaisesStaysOpenAndItsOtherCanvasesPaint)
{
    FailingWindow::failAt = "Paint";
    FailingWindow::ticks = 0;
    FailingWindow::destroyed = 0;
    FailingWindow::gaugePaints = 0;
    // Each canvas's first Paint is a handler of its own: the failure ends that Paint, not the handler
    // that built the window, nor the window, nor the next canvas's Paint.
    ExpectOneReportFromOpening("failed in Paint", "Chart_Paint", true);
    // The second canvas painted once despite the first canvas's failure.
    EXPECT_EQ(FailingWindow::gaugePaints, 1);

    fw::WindowPtr window = fw::GetImplicitWindow(FailingWindow::kClassName);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window, FailingWindow::last.lock());
    EXPECT_FALSE(window->IsClosed());
    EXPECT_EQ(fw::OpenWindows(), std::vector<fw::WindowPtr>{window});
    EXPECT_TRUE(window->Widget()->isVisible());
    EXPECT_TRUE(window->ControlByName<fw::Canvas>("Chart").Widget()->isVisible());

    EXPECT_TRUE(runEventsUntil([] { return FailingWindow::ticks > 0; }, 1000));
    runEvents(30);
    EXPECT_EQ(FailingWindow::destroyed, 0);
    EXPECT_FALSE(window->IsClosed());
    EXPECT_TRUE(window->Widget()->isVisible());

    FailingWindow::failAt.clear();
    // The existing window is returned rather than a new one being built.
    EXPECT_EQ(fw::ImplicitWindow<FailingWindow>(), window);
    EXPECT_EQ(fw::OpenWindows().size(), 1u);
    window->Close();
    window.reset();
    fw::DestroyClosedWindows();
    // The window is destroyed exactly once, and only after Close and DestroyClosedWindows.
    EXPECT_EQ(FailingWindow::destroyed, 1);
}

TEST(FileTypeTest, ToTextRegistersOnceAndDestructionDeregisters)
{
    // Counts the registry records with this name, so a duplicate registration would show as 2.
    auto count = [](const std::string& name) {
        int n = 0;
        for (const fw::FileTypeRecord& r : fw::RegisteredFileTypes())
            n += r.name == name;
        return n;
    };
    auto design = std::make_unique<fw::FileType>();
    design->SetName("Velmora design");
    design->SetExtensions(".vdes");
    design->SetMacType("VDES");
    design->SetMacCreator("VELM");
    auto other = std::make_unique<fw::FileType>();
    other->SetName("Velmora other");
    EXPECT_EQ(count("Velmora design"), 0);
    // Setting the properties alone does not register the file type.
    EXPECT_FALSE(design->Registered());

    EXPECT_EQ(design->ToText(), "Velmora design");
    // A second ToText must not add a second record.
    EXPECT_EQ(design->ToText(), "Velmora design");
    EXPECT_EQ(other->ToText(), "Velmora other");
    EXPECT_TRUE(design->Registered());
    EXPECT_EQ(count("Velmora design"), 1);
    for (const fw::FileTypeRecord& r : fw::RegisteredFileTypes())
        if (r.name == "Velmora design") {
            EXPECT_EQ(r.extensions, ".vdes");
            EXPECT_EQ(r.macType, "VDES");
            EXPECT_EQ(r.macCreator, "VELM");
        }

    // Destroying a file type removes only its own record. The other type's record stays until that
    // type is destroyed too.
    design.reset();
    EXPECT_EQ(count("Velmora design"), 0);
    EXPECT_EQ(count("Velmora other"), 1);
    other.reset();
    EXPECT_EQ(count("Velmora other"), 0);
}

}  // namespace
