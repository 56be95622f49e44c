#pragma once
// Helpers shared by the framework tests: a window built by the test and counting the exception
// reports written to stderr.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/fw.h"
#include "tests/support/event_loop.h"

namespace fwtest {

// How many exception reports the text holds.
inline int ReportCount(const std::string& err)
{
    int count = 0;
    const std::string mark = QCoreApplication::applicationName().toStdString() + ": unhandled";
    for (size_t pos = err.find(mark); pos != std::string::npos; pos = err.find(mark, pos + 1))
        ++count;
    return count;
}

// A window whose controls the test builds; handlers write to log.
class TestWindow : public fw::Window {
public:
    using Builder = std::function<void(TestWindow&)>;

    TestWindow(std::string className, Builder build) : fw::Window(std::move(className)), m_build(std::move(build)) {}

    void CreateControls() override
    {
        if (m_build)
            m_build(*this);
    }

    template <class T>
    T& Add(const std::string& name, int left = 0, int top = 0, int width = 100, int height = 20,
           const std::string& parent = "")
    {
        T* control = New<T>();
        control->Constructor();
        AddControl(name, control);
        if constexpr (std::is_base_of_v<fw::RectControl, T>) {
            control->SetLeft(left);
            control->SetTop(top);
            control->SetWidth(width);
            control->SetHeight(height);
            control->SetInitialParent(parent);
        }
        return *control;
    }

    // Installs an Action handler that logs the control's name.
    void LogAction(const std::string& name)
    {
        ControlByName<fw::Control>(name).InstallEventHandler("Action", [this, name] { log.push_back(name); });
    }

    std::vector<std::string> log;

private:
    Builder m_build;
};

inline std::shared_ptr<TestWindow> OpenWindow(TestWindow::Builder build, int width = 300, int height = 200,
                                              const std::string& className = "TestWindow.TestWindow")
{
    auto window = std::make_shared<TestWindow>(className, std::move(build));
    window->SetWidth(width);
    window->SetHeight(height);
    window->Constructor();
    return window;
}

// Every test leaves no window behind.
class FrameworkTest : public ::testing::Test {
protected:
    void TearDown() override { fw::ReleaseWindowLists(); }
};

}  // namespace fwtest
