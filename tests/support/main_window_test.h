#pragma once
// A fresh main window for each test, built from the bundle's pictures, and small helpers to use it
// the way a user does.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QLineEdit>
#include <memory>
#include <string>

#include "framework/fw.h"
#include "mainwindow/window1.h"

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fw::SetExecutablePathForTesting(VELMORA_BUNDLE_DIR "/bin/velmora");
        w = app::Window1();
    }

    void TearDown() override
    {
        w.reset();
        fw::ReleaseWindowLists();
    }

    template <class T>
    T& C(const std::string& name)
    {
        return w->ControlByName<T>(name);
    }

    std::string Text(const std::string& name) { return C<fw::TextField>(name).Text(); }
    std::string Label(const std::string& name) { return C<fw::StaticText>(name).Text(); }

    // Types into a field as a user does (replacing its text).
    void Type(const std::string& field, const std::string& text)
    {
        auto* edit = static_cast<QLineEdit*>(C<fw::TextField>(field).Widget());
        edit->selectAll();
        edit->insert(QString::fromStdString(text));
    }

    // Clicks a button of any kind on its real widget.
    void Click(const std::string& name)
    {
        static_cast<QAbstractButton*>(C<fw::RectControl>(name).Widget())->click();
    }

    // A pixel of the chart canvas's drawing layer (transparent where nothing is drawn).
    QRgb Chart(int x, int y) { return C<fw::Canvas>("Canvas1").Graphics().Layer().pixel(x, y); }

    std::shared_ptr<Window1> w;
};
