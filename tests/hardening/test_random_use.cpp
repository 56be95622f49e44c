// Random use: long seeded runs of everything a user can do to the main window, the menu bar and the
// About and Credits windows, with the program's invariants checked after every action.
//
// Replay a run with VELMORA_SEED=<seed> (and VELMORA_ACTIONS=<count>); VELMORA_TRACE=1 prints every
// action as it starts, which shows the last one before a crash.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/about_window.h"
#include "app/app.h"
#include "app/credit_window.h"
#include "app/menu_bar.h"
#include "app/startup.h"
#include "framework/fw.h"
#include "mainwindow/window1.h"
#include "tests/mainwindow/design_state_fields.h"
#include "tests/support/main_window_test.h"
#include "tests/support/clicks.h"

namespace {

using Clock = std::chrono::steady_clock;

// The fields a user can type into (the rotor speed read-out is disabled).
const char* const kEditableFields[] = {
    "EditFieldWeight",     "EditFieldBladesnumber", "EditFieldRotorDia", "EditFieldBladeChord",
    "EditFieldBladeWeight", "EditFieldPowerTail",   "EditFieldPower",    "EditFieldTemperature",
    "EditFieldBladePitch", "EditFieldTipSpeed",     "TextFieldDrag",     "TextFieldFrontal",
};

// The option buttons a user sees and clicks, the five examples of the box among them.
const char* const kVisibleOptionButtons[] = {
    "ButtonDrag",     "ButtonPodBoom",       "ButtonStreamlined",  "Button0012",        "Button8HClean",
    "ButtonRough",    "ButtonMetric",        "ButtonUS",           "ButtonOnePlace",    "ButtonSbyS",
    "ButtonTandem",   "ButtonTailRotor",     "ButtonCoaxial",      "RadioButtonClimb",  "RadioButtonPower",
    "RadioButtonR22", "RadioButtonGyrodyne", "RadiobuttonCH77",    "RadioButtonFW61",   "RadioButtonEnstrom",
};

// The further examples beyond the window's right edge: reached through their Action only.
const char* const kFurtherExamples[] = {
    "RadioButtonCicar",  "RadioButtonKamov",  "RadioButtonMosqAir", "RadioButtonDrone", "RadioButtonHRSafari",
    "RadioButtonTaloon", "RadioButtonMoquito", "RadioButtonFW223",  "RadioButton300C",  "RadioButtonR4",
};

const char* const kPopups[] = {"PopupMenupowerpct", "PopupMenuft", "PopupMenum"};

// Groups that always hold exactly one selected button.
const char* const kOneOfGroups[] = {"GroupBox5", "GroupBox4", "GroupBox1", "GroupBoxFuselage", "GroupBox2"};
// Groups that may be left with none selected ("" is the window's own group of further examples).
const char* const kAtMostOneGroups[] = {"GroupBoxType", "GroupBoxPreselected", ""};

const char* const kEditItems[] = {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear"};

// Figures a user might type: the examples' own, the limits and either side of them, the US figures.
const char* const kValidFigures[] = {
    "600", "2",    "7.5",  "0.2",   "15",    "10",    "125",  "20",   "175",   "6",     "0.35",  "1.5",
    "622", "7.67", "0.18", "131",   "208",   "1067",  "3",    "9.75", "0.25",  "225",   "155",   "378",
    "4",   "6.1",  "0.14", "72",    "150",   "1200",  "1201", "5",    "12",    "12.1",  "0.3",   "0.31",
    "250", "251",  "1322", "24.6",  "7.88",  "573",   "68",   "-41",  "-12.3", "-10",   "2.7",   ".36",
    ".6",  "1.0",  ".4",   "1",     "10.8",  "16.13", "7.5",  "1.85", "0.133", "4.45",  "160",   "30",
    "145", "2150", "500",  "176",   "1370",  "255",   "140",  "0.5",  ".7",    "1.7",   "2.3",   "0",
};

// Texts that are not figures, or figures at the edges of what a double holds.
const char* const kOddTexts[] = {
    "",        " ",        "   ",      "abc",     "1,5",     "--3",    "+-1",    "e5",      ".",       "-",
    "+",       "1e308",    "-1e308",   "9e999",   "-9e999",  "1e-308", "4.9e-324", "1e-400", "inf",     "-inf",
    "nan",     "NaN",      "0x10",     "1e",      "1e+",     "1.2.3",  "  42  ", "\t7",     "7\t",     "1 000",
    "\xc3\xa4\xc3\xb6\xc3\xbc",                  // äöü
    "\xe4\xb8\xad\xe6\x96\x87",                  // CJK
    "\xe2\x88\x92" "5",                          // a Unicode minus sign before 5
    "\xef\xbc\x95",                              // a full-width 5
    "\xc2\xbd",                                  // one half
    "\xf0\x9f\x9a\x81",                          // a helicopter emoji
    "600\xf0\x9f\x9a\x81",
    "99999999999999999999",  "2147483648",  "-2147483649", "4294967296", "0.0000000001", "-0",
    "1e10",    "1e20",     "-1e20",    "1e-20",   "3e38",    "1.7976931348623157e308", "2.2250738585072014e-308",
};

struct Model {
    bool limitFailed = false;  // a limit failure since the last Clear: the chart stays hidden
};

class RandomUse : public MainWindowTest, public ::testing::WithParamInterface<uint32_t> {
protected:
    void SetUp() override
    {
        fw::SetExecutablePathForTesting(VELMORA_BUNDLE_DIR "/bin/velmora");
        // The application object with its menu bar, as start-up makes it, so the menus work too.
        if (!app::App())
            app::NewAppInstance();
        MainWindowTest::SetUp();
    }

    uint32_t rand(uint32_t n) { return std::uniform_int_distribution<uint32_t>(0, n - 1)(m_rng); }
    template <class T, size_t N>
    const T& pick(const T (&list)[N])
    {
        return list[rand(N)];
    }

    std::string randomNumber()
    {
        std::ostringstream out;
        if (rand(4) == 0)
            out << '-';
        const int digits = 1 + static_cast<int>(rand(6));
        for (int i = 0; i < digits; ++i)
            out << static_cast<char>('0' + rand(10));
        if (rand(2) == 0) {
            out << '.';
            for (int i = 0, n = 1 + static_cast<int>(rand(4)); i < n; ++i)
                out << static_cast<char>('0' + rand(10));
        }
        if (rand(5) == 0)
            out << 'e' << (rand(2) ? "-" : "") << rand(330);
        return out.str();
    }

    std::string randomText()
    {
        if (rand(200) == 0) {
            // Texts far longer than a field shows: a figure of hundreds of digits, or a tiny one.
            static const std::string kLong[] = {std::string(400, '9'), "0." + std::string(400, '0') + "1",
                                                "1" + std::string(5000, '0'), std::string(3000, 'x')};
            return pick(kLong);
        }
        switch (rand(10)) {
        case 0: case 1: case 2: case 3: case 4: return pick(kValidFigures);
        case 5: case 6: return randomNumber();
        default: return pick(kOddTexts);
        }
    }

    static std::shared_ptr<AboutWindow> openAbout()
    {
        return std::dynamic_pointer_cast<AboutWindow>(fw::GetImplicitWindow(AboutWindow::kClassName));
    }
    static std::shared_ptr<CreditWindow> openCredits()
    {
        return std::dynamic_pointer_cast<CreditWindow>(fw::GetImplicitWindow(CreditWindow::kClassName));
    }

    bool limitFailure() const
    {
        return w->W > 1200 || w->b > 4 || w->R > 6 || w->c > 0.3 || w->Pmoot > 250 || w->Dload > 25;
    }

    // One action drawn at random; returns what it did, for the trace.
    std::string act()
    {
        const uint32_t roll = rand(100);
        if (roll < 28) {
            const char* field = pick(kEditableFields);
            const std::string text = randomText();
            Type(field, text);
            return std::string("type \"") + text + "\" into " + field;
        }
        if (roll < 42) {
            const char* button = pick(kVisibleOptionButtons);
            Click(button);
            return std::string("click ") + button;
        }
        if (roll < 47) {
            const char* button = pick(kFurtherExamples);
            C<fw::RadioButton>(button).SetValue(true);
            return std::string("choose ") + button;
        }
        if (roll < 50) {
            Click("CheckBoxSpecs");
            return "tick Perform. specs";
        }
        if (roll < 56) {
            const char* name = pick(kPopups);
            auto* combo = static_cast<QComboBox*>(C<fw::PopupMenu>(name).Widget());
            const int row = static_cast<int>(rand(static_cast<uint32_t>(combo->count())));
            combo->setCurrentIndex(row);
            return std::string("choose row ") + std::to_string(row) + " of " + name;
        }
        if (roll < 62) {
            auto& timer = C<fw::Timer>("Timer1");
            if (!timer.Running())
                return "blink tick (timer stopped: none)";
            timer.Fire();
            return "blink tick";
        }
        if (roll < 72) {
            // Now and then the user goes on clicking and typing while the calculation runs: a few
            // actions wait for its first yield that lets events in (the last one was 10 ms ago).
            std::vector<std::string> meanwhile;
            const bool interleaved = !m_nested && rand(20) == 0;
            if (interleaved) {
                std::this_thread::sleep_for(std::chrono::milliseconds(11));
                for (uint32_t i = 0, n = 1 + rand(3); i < n; ++i)
                    QTimer::singleShot(0, [this, &meanwhile] {
                        m_insideCalculation += fw::DispatchDepth() > 0;
                        m_nested = true;
                        meanwhile.push_back(act());
                        m_nested = false;
                    });
            }
            const Clock::time_point start = Clock::now();
            Click("PushButtonCalculate");
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            if (interleaved) {
                // Those that found no yield run now.
                QApplication::processEvents(QEventLoop::AllEvents);
                // Which came last, a limit failure or a Clear, is known to the program only.
                m_model.limitFailed = !C<fw::Canvas>("Canvas1").Visible();
                std::string what = "Calculate, meanwhile:";
                for (const std::string& m : meanwhile)
                    what += " [" + m + "]";
                return what;
            }
            if (m_nested)
                return "Calculate (inside another)";
            m_calcTimes.push_back(ms);
            if (ms > m_slowest) {
                m_slowest = ms;
                m_slowestForm = formText();
            }
            EXPECT_LT(ms, 10000) << "a calculation took " << ms << " ms";
            const bool failed = limitFailure();
            EXPECT_EQ(C<fw::Timer>("Timer1").Enabled(), failed) << "the blink timer after Calculate";
            if (failed)
                m_model.limitFailed = true;
            char took[32];
            std::snprintf(took, sizeof took, "%.1f ms", ms);
            return std::string(failed ? "Calculate (limit failure, " : "Calculate (") + took + ")";
        }
        if (roll < 76) {
            Click("PushButtonClear");
            m_model.limitFailed = false;
            return "Clear";
        }
        if (roll < 79) {
            w->AppleAbout_Action();
            return "About (main window's command)";
        }
        if (roll < 80) {
            // Through the menu bar, as a user opens the menu and chooses the item.
            w->handleMenuOpening();
            fw::MenuItemPtr item = app::App()->MenuBar()->Lookup("AppleAbout");
            if (!item || !item->Enabled())
                return "About menu item (disabled)";
            item->Choose();
            return "About (menu)";
        }
        if (roll < 83) {
            auto about = openAbout();
            if (!about)
                return "Credits button (no About window)";
            Click(*about, "PushButton1");
            return "Credits button";
        }
        if (roll < 85) {
            auto about = openAbout();
            if (!about)
                return "click About's background (none open)";
            clickBackground(*about, static_cast<int>(rand(540)), static_cast<int>(rand(299)));
            return "click About's background";
        }
        if (roll < 89) {
            auto credits = openCredits();
            if (!credits)
                return "propeller tick (no Credits window)";
            credits->ControlByName<fw::Timer>("Timer1").Fire();
            return "propeller tick";
        }
        if (roll < 91) {
            auto credits = openCredits();
            if (!credits)
                return "click Credits' background (none open)";
            clickBackground(*credits, static_cast<int>(rand(190)), static_cast<int>(rand(240)));
            return "click Credits' background";
        }
        if (roll < 93) {
            // An Edit item on a field that has the focus.
            const char* field = pick(kEditableFields);
            C<fw::TextField>(field).Widget()->setFocus();
            if (rand(2) == 0)
                static_cast<QLineEdit*>(C<fw::TextField>(field).Widget())->selectAll();
            const char* itemName = pick(kEditItems);
            fw::MenuItemPtr item = app::App()->MenuBar()->Lookup(itemName);
            if (!item)
                return std::string("no menu item ") + itemName;
            item->Choose();
            return std::string(itemName) + " on " + field;
        }
        if (roll < 95) {
            w->handleMenuOpening();
            return "open a menu";
        }
        // The event loop runs: repaints, real timer ticks, closed windows destroyed.
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        return "events";
    }

    static void Click(fw::Window& window, const char* name)
    {
        static_cast<QAbstractButton*>(window.ControlByName<fw::RectControl>(name).Widget())->click();
    }
    using MainWindowTest::Click;

    std::string formText()
    {
        std::string s;
        for (const char* field : kEditableFields)
            s += std::string(field) + "=\"" + Text(field) + "\" ";
        s += "US=" + std::to_string(C<fw::RadioButton>("ButtonUS").Value());
        s += " alt m/ft=" + C<fw::PopupMenu>("PopupMenum").Text() + "/" + C<fw::PopupMenu>("PopupMenuft").Text();
        s += " power%=" + C<fw::PopupMenu>("PopupMenupowerpct").Text();
        return s;
    }

    void checkInvariants()
    {
        // Nothing a user does makes a handler fail.
        EXPECT_EQ(fw::ReportedExceptionCount(), m_reported) << "a handler reported an exception";
        m_reported = fw::ReportedExceptionCount();

        // The main window stays the one live main window.
        ASSERT_FALSE(w->IsClosed());
        ASSERT_EQ(fw::GetImplicitWindow(::Window1::kClassName), w);

        // Option buttons: the groups, and every widget showing its button's value.
        std::map<std::string, int> selected;
        for (fw::Control* c : w->Controls()) {
            auto* rb = dynamic_cast<fw::RadioButton*>(c);
            if (!rb)
                continue;
            if (rb->Value())
                ++selected[rb->InitialParent()];
            EXPECT_EQ(static_cast<QAbstractButton*>(rb->Widget())->isChecked(), rb->Value()) << rb->Name();
        }
        for (const char* group : kOneOfGroups)
            EXPECT_EQ(selected[group], 1) << "selected buttons in " << group;
        for (const char* group : kAtMostOneGroups)
            EXPECT_LE(selected[group], 1) << "selected buttons in group \"" << group << "\"";

        // The selected unit button is the disabled one; the altitude list is the unit system's.
        const bool metric = C<fw::RadioButton>("ButtonMetric").Value();
        EXPECT_NE(metric, C<fw::RadioButton>("ButtonUS").Value());
        EXPECT_EQ(C<fw::RadioButton>("ButtonMetric").Enabled(), !metric);
        EXPECT_EQ(C<fw::RadioButton>("ButtonUS").Enabled(), metric);
        EXPECT_EQ(C<fw::RadioButton>("ButtonMetric").Widget()->isEnabled(), !metric);
        EXPECT_EQ(C<fw::RadioButton>("ButtonUS").Widget()->isEnabled(), metric);
        EXPECT_EQ(C<fw::PopupMenu>("PopupMenum").Visible(), metric);
        EXPECT_EQ(C<fw::PopupMenu>("PopupMenuft").Visible(), !metric);

        // The chart shows exactly in the normal state; the warning and the blinking only without it.
        const bool chartShown = C<fw::Canvas>("Canvas1").Visible();
        EXPECT_EQ(chartShown, !m_model.limitFailed) << "the chart canvas's visibility";
        if (chartShown) {
            EXPECT_FALSE(C<fw::Timer>("Timer1").Running()) << "the blink timer beside a shown chart";
            EXPECT_FALSE(C<fw::StaticText>("StaticTextLimits").Visible()) << "the warning beside a shown chart";
        }

        for (const auto& [name, field] : mwtest::DeclaredOnlyNumbers())
            EXPECT_EQ(w.get()->*field, 0.0) << name;
        for (const auto& [name, field] : mwtest::DeclaredOnlyTexts())
            EXPECT_EQ(w.get()->*field, "") << name;

        // At most one About and one Credits window.
        int about = 0, credits = 0;
        for (const fw::WindowPtr& window : fw::OpenWindows()) {
            about += window->ClassFullName() == AboutWindow::kClassName;
            credits += window->ClassFullName() == CreditWindow::kClassName;
        }
        EXPECT_LE(about, 1);
        EXPECT_LE(credits, 1);
    }

    void run(uint32_t seed, int actions)
    {
        m_rng.seed(seed);
        std::fprintf(stderr, "random use: seed %" PRIu32 ", %d actions (replay with VELMORA_SEED=%" PRIu32 ")\n",
                     seed, actions, seed);
        const bool trace = std::getenv("VELMORA_TRACE") != nullptr;
        m_reported = fw::ReportedExceptionCount();
        std::deque<std::string> recent;
        for (int i = 1; i <= actions; ++i) {
            if (trace)
                std::fprintf(stderr, "[%d] ...\n", i);
            const Clock::time_point start = Clock::now();
            const std::string what = act();
            m_timeByKind[what.substr(0, what.find(' '))] +=
                std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            if (trace)
                std::fprintf(stderr, "[%d] %s\n", i, what.c_str());
            recent.push_back(what);
            if (recent.size() > 12)
                recent.pop_front();
            {
                SCOPED_TRACE("seed " + std::to_string(seed) + ", action " + std::to_string(i) + ": " + what);
                checkInvariants();
            }
            if (HasFailure()) {
                std::string last;
                for (const std::string& r : recent)
                    last += "\n  " + r;
                ADD_FAILURE() << "replay with VELMORA_SEED=" << seed << " VELMORA_ACTIONS=" << i
                              << "; the last actions:" << last << "\nthe form: " << formText();
                return;
            }
        }
        reportTimes();
    }

    void reportTimes()
    {
        if (m_calcTimes.empty())
            return;
        std::sort(m_calcTimes.begin(), m_calcTimes.end());
        std::fprintf(stderr, "calculations: %zu, median %.3f ms, 99th percentile %.3f ms, slowest %.3f ms\n",
                     m_calcTimes.size(), m_calcTimes[m_calcTimes.size() / 2],
                     m_calcTimes[m_calcTimes.size() * 99 / 100], m_slowest);
        std::fprintf(stderr, "slowest form: %s\n", m_slowestForm.c_str());
        std::fprintf(stderr, "actions run inside a calculation's yield: %d\n", m_insideCalculation);
        for (const auto& [kind, ms] : m_timeByKind)
            std::fprintf(stderr, "  %-12s %8.0f ms\n", kind.c_str(), ms);
    }

    std::map<std::string, double> m_timeByKind;
    bool m_nested = false;  // an action run inside a calculation's yield
    int m_insideCalculation = 0;
    std::mt19937 m_rng;
    Model m_model;
    int m_reported = 0;
    std::vector<double> m_calcTimes;
    double m_slowest = 0;
    std::string m_slowestForm;
};

uint32_t envNumber(const char* name, uint32_t fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? static_cast<uint32_t>(std::strtoul(text, nullptr, 10)) : fallback;
}

TEST_P(RandomUse, EveryActionKeepsTheInvariants)
{
    const uint32_t seed = envNumber("VELMORA_SEED", GetParam());
    const int actions = static_cast<int>(envNumber("VELMORA_ACTIONS", 20000));
    run(seed, actions);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUse, ::testing::Values(20261212u, 4711u, 90210u));

}  // namespace
