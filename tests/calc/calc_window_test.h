#pragma once
// The main window driven through its form and buttons, with an oracle for the chart: the pure
// method computes every pass, and the expected layer is drawn from it at the plot's coordinates.

#include <QImage>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/method.h"
#include "tests/support/main_window_test.h"

namespace calctest {

// The design form as a user types it (metric, altitude 0 m).
struct Form {
    std::string weight = "600";
    std::string blades = "2";
    std::string dia = "7.5";
    std::string chord = "0.2";
    std::string tip = "175";
    std::string temp = "20";
    std::string power = "125";
    std::string pct = "100";
    std::string tail = "10";
    std::string drag = "0.35";
    std::string frontal = "1.5";
};

inline Form StartForm() { return {}; }

// The figures the method gets from a form, read the way the form readers read them.
inline method::Design DesignOf(const Form& f)
{
    method::Design d;
    d.W = fw::Val(f.weight);
    d.b = fw::ToInt32(fw::Val(f.blades));
    d.R = fw::Val(f.dia) / 2;
    d.c = fw::Val(f.chord);
    d.VTip = fw::Val(f.tip);
    d.alt = 0;
    d.temp = fw::Val(f.temp);
    d.Pmoot = fw::Val(f.power) * fw::Val(f.pct) / 100;
    d.Arunko = fw::Val(f.frontal);
    d.cdho = fw::Val(f.drag);
    d.tailShare = fw::Val(f.tail);
    return d;
}

constexpr QRgb kClimb = qRgb(23, 26, 255);
constexpr QRgb kMarks = qRgb(250, 100, 55);
constexpr QRgb kPreq = qRgb(200, 50, 50);
constexpr QRgb kProot = qRgb(50, 200, 50);
constexpr QRgb kPmoot = qRgb(100, 100, 50);

enum class Mode { Climb, Power };

struct PlotOptions {
    Mode mode = Mode::Climb;
    bool specs = false;
    double rateclimb = 0;
    double maxspeed = 0;
    int penWidth = 2;   // the pen the canvas holds when the calculation starts
    int penHeight = 2;
};

// The pixels per hp of the power axis: 140 hp and up, 50 up to 140, below 50.
inline double PowerScale(double Pmoot)
{
    if (Pmoot >= 140)
        return 1.23;
    if (Pmoot >= 50)
        return 2.43;
    if (Pmoot < 50)
        return 6;
    return 0;
}

// What one calculation draws over `before` (origin (0, 300), 10 px per m/s, 30 px per m/s of climb).
inline QImage ExpectedLayer(const QImage& before, const method::Design& d, method::Airfoil airfoil,
                            const PlotOptions& o)
{
    const method::Preamble pre = method::ComputePreamble(d);
    const std::vector<method::Pass> passes = method::Sweep(d, airfoil);
    fw::Graphics g(before.width(), before.height());
    g.SetPenWidth(o.penWidth);
    g.SetPenHeight(o.penHeight);
    const double scale = PowerScale(d.Pmoot);
    // A point whose value is not a finite number is left out.
    auto oval = [&g](double x, double y) {
        if (std::isfinite(x) && std::isfinite(y))
            g.DrawOval(fw::ToInt32(x), fw::ToInt32(y), 7, 7);
    };
    for (const method::Pass& p : passes) {
        const double x = 0 + p.V * 10;
        if (o.mode == Mode::Climb) {
            g.SetForeColor(fw::RGB(23, 26, 255));
            g.SetPenWidth(2);
            g.SetPenHeight(2);
            oval(x, 300 - p.RoC * 30);
            if (o.specs) {
                g.SetForeColor(fw::RGB(250, 100, 55));
                const int xs = fw::ToInt32(0 + o.maxspeed * 10);
                g.DrawLine(xs, 300, xs, 250);
                const int yr = fw::ToInt32(300 - o.rateclimb * 30);
                g.DrawLine(50, yr, 200, yr);
            }
        } else {
            g.SetForeColor(fw::RGB(200, 50, 50));
            oval(x, 300 - scale * p.Preq);
            g.SetForeColor(fw::RGB(50, 200, 50));
            oval(x, 300 - scale * pre.Proot);
            g.SetForeColor(fw::RGB(100, 100, 50));
            oval(x, 300 - scale * d.Pmoot);
        }
    }
    QImage out = before.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if (qAlpha(g.Layer().pixel(x, y)) != 0)
                out.setPixel(x, y, g.Layer().pixel(x, y));
    return out;
}

// Rows y0 <= y < y1 of column x that hold exactly the colour c.
inline std::vector<int> RowsWith(const QImage& img, int x, int y0, int y1, QRgb c)
{
    std::vector<int> rows;
    for (int y = std::max(y0, 0); y < std::min(y1, img.height()); ++y)
        if (img.pixel(x, y) == c)
            rows.push_back(y);
    return rows;
}

// The same rows of a lone 7 x 7 oval drawn with its box's top-left corner at (bx, by).
inline std::vector<int> LoneOvalRows(int bx, int by, int column, int y0, int y1, int pen = 2)
{
    fw::Graphics g(560, 300);
    g.SetForeColor(fw::RGB(1, 2, 3));
    g.SetPenWidth(pen);
    g.SetPenHeight(pen);
    g.DrawOval(bx, by, 7, 7);
    return RowsWith(g.Layer(), column, y0, y1, qRgb(1, 2, 3));
}

inline bool HasColour(const QImage& img, QRgb c)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == c)
                return true;
    return false;
}

// Pixels that differ, with the first few named, for a readable failure.
inline ::testing::AssertionResult SameLayer(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << "layer sizes differ";
    int differing = 0;
    std::string where;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                if (++differing <= 5)
                    where += " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
    if (differing == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " pixels differ, e.g." << where;
}

class CalcWindowTest : public MainWindowTest {
protected:
    void Fill(const Form& f)
    {
        Type("EditFieldWeight", f.weight);
        Type("EditFieldBladesnumber", f.blades);
        Type("EditFieldRotorDia", f.dia);
        Type("EditFieldBladeChord", f.chord);
        Type("EditFieldTipSpeed", f.tip);
        Type("EditFieldTemperature", f.temp);
        Type("EditFieldPower", f.power);
        Type("EditFieldPowerTail", f.tail);
        Type("TextFieldDrag", f.drag);
        Type("TextFieldFrontal", f.frontal);
        auto& pct = C<fw::PopupMenu>("PopupMenupowerpct");
        for (int i = 0; i < pct.ListCount(); ++i)
            if (pct.List(i) == f.pct)
                pct.SetListIndex(i);
        ASSERT_EQ(pct.Text(), f.pct);
    }

    void Calculate() { Click("PushButtonCalculate"); }
    void Clear() { Click("PushButtonClear"); }

    QImage Layer() { return C<fw::Canvas>("Canvas1").Graphics().Layer().copy(); }
    bool ChartShown() { return C<fw::Canvas>("Canvas1").Visible(); }
    bool WarningShown() { return C<fw::StaticText>("StaticTextLimits").Visible(); }
    bool Blinking() { return C<fw::Timer>("Timer1").Running(); }

    PlotOptions CurrentPen()
    {
        PlotOptions o;
        o.penWidth = C<fw::Canvas>("Canvas1").Graphics().PenWidth();
        o.penHeight = C<fw::Canvas>("Canvas1").Graphics().PenHeight();
        return o;
    }
};

}  // namespace calctest
