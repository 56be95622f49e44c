// The chart canvas: its grid after the opening and after every erasing repaint, and the rotor-speed
// read-out that each repaint rewrites from the tip-speed field.

#include <QImage>
#include <cctype>
#include <ostream>
#include <string>

#include "tests/support/main_window_test.h"

namespace {

constexpr QRgb kGrey = 0xFF646464;  // RGB(100, 100, 100), opaque

// Where the grid's 2 x 2 pen covers the 560 x 300 canvas: three vertical lines from y 0 to 270 and four
// horizontal ones from x 30 to the right edge, each 2 pixels wide.
bool OnGrid(int x, int y)
{
    for (int gx : {140, 280, 420})
        if ((x == gx || x == gx + 1) && y >= 0 && y <= 271)
            return true;
    for (int gy : {58, 118, 178, 238})
        if ((y == gy || y == gy + 1) && x >= 30)
            return true;
    return false;
}

// Pixels of the layer that differ from the grid alone, as "x,y" texts (at most a few).
std::vector<std::string> OffGrid(const QImage& layer)
{
    std::vector<std::string> wrong;
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x) {
            const QRgb p = layer.pixel(x, y);
            const bool ok = OnGrid(x, y) ? p == kGrey : qAlpha(p) == 0;
            if (!ok && wrong.size() < 5)
                wrong.push_back(std::to_string(x) + "," + std::to_string(y));
        }
    return wrong;
}

// A test name from a description: its letters and digits.
std::string ParamName(const char* what)
{
    std::string name;
    for (const char* p = what; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p)))
            name += *p;
    return name;
}

using MainWindowChart = MainWindowTest;

TEST_F(MainWindowChart, TheOpeningDrawsExactlyTheSevenGridLines)
{
    const QImage& layer = C<fw::Canvas>("Canvas1").Graphics().Layer();
    ASSERT_EQ(layer.size(), QSize(560, 300));
    EXPECT_EQ(OffGrid(layer), std::vector<std::string>{});
    // Spot checks of the mask itself: ends of the lines, and the places where no line stands.
    EXPECT_EQ(layer.pixel(140, 0), kGrey);
    EXPECT_EQ(layer.pixel(421, 271), kGrey);
    EXPECT_EQ(qAlpha(layer.pixel(140, 272)), 0);
    EXPECT_EQ(layer.pixel(30, 238), kGrey);
    EXPECT_EQ(layer.pixel(559, 239), kGrey);
    EXPECT_EQ(qAlpha(layer.pixel(29, 58)), 0);
    EXPECT_EQ(qAlpha(layer.pixel(142, 10)), 0);
    EXPECT_EQ(qAlpha(layer.pixel(558, 10)), 0) << "no vertical line at the right edge";
    EXPECT_EQ(qAlpha(layer.pixel(100, 298)), 0) << "no horizontal line at the bottom";
}

TEST_F(MainWindowChart, EveryErasingRepaintLeavesOnlyTheGrid)
{
    auto& canvas = C<fw::Canvas>("Canvas1");
    // Other drawing of any colour and pen goes, and the next repaint draws the grid in its own pen.
    canvas.Graphics().SetForeColor(fw::RGB(200, 50, 50));
    canvas.Graphics().SetPenWidth(5);
    canvas.Graphics().SetPenHeight(1);
    canvas.Graphics().DrawLine(0, 0, 559, 299);
    canvas.Graphics().DrawOval(300, 20, 7, 7);
    for (int i = 0; i < 3; ++i) {
        canvas.Refresh(true);
        EXPECT_EQ(OffGrid(canvas.Graphics().Layer()), std::vector<std::string>{}) << "repaint " << i;
    }
    // After a calculation's points, too.
    Click("PushButtonCalculate");
    ASSERT_FALSE(OffGrid(canvas.Graphics().Layer()).empty()) << "the calculation drew its points";
    canvas.Refresh(true);
    EXPECT_EQ(OffGrid(canvas.Graphics().Layer()), std::vector<std::string>{});
}

TEST_F(MainWindowChart, TheGridShowsOverTheBackdropOnScreen)
{
    const QImage shot = w->ContentWidget()->grab().toImage();
    // Canvas1 stands at (271, 101) of the window.
    EXPECT_EQ(shot.pixel(271 + 140, 101 + 200), kGrey);
    EXPECT_EQ(shot.pixel(271 + 141, 101 + 200), kGrey);
    EXPECT_NE(shot.pixel(271 + 142, 101 + 200), kGrey) << "the backdrop shows beside the line";
    EXPECT_EQ(shot.pixel(271 + 500, 101 + 118), kGrey);
    EXPECT_NE(shot.pixel(271 + 500, 101 + 120), kGrey);
    // The backdrop is the tail-rotor picture, drawn at the canvas's corner at its own size.
    const QImage& backdrop = C<fw::Canvas>("Canvas1").Backdrop()->Image();
    for (const QPoint& p : {QPoint(200, 250), QPoint(50, 20), QPoint(555, 295)})
        EXPECT_EQ(shot.pixel(271 + p.x(), 101 + p.y()), backdrop.pixel(p)) << p.x() << ", " << p.y();
}

struct ReadOut {
    const char* what;
    bool metric;
    const char* tipSpeed;
    const char* rpm;   // the read-out after a repaint
    double vtip;       // VTip after the repaint, m/s
};

// R stays 3.75 m, the radius of the opening's reading: a repaint reads only the tip speed.
const ReadOut kReadOuts[] = {
    {"start form", true, "175", "445", 175},
    {"new tip speed typed", true, "200", "509", 200},
    {"US tip speed, truncated to 174 m/s", false, "573", "443", 174},
    {"US tip speed, 175.07 m/s", false, "574", "445", 175},
    {"leading blanks and trailing text", true, " 200 m/s", "509", 200},
};

void PrintTo(const ReadOut& r, std::ostream* os) { *os << r.what; }

class ChartReadOut : public MainWindowTest, public ::testing::WithParamInterface<ReadOut> {};

TEST_P(ChartReadOut, RepaintRewritesTheReadOutFromTheTipSpeedText)
{
    const ReadOut& r = GetParam();
    // Only the value of the metric button counts; setting it false runs no handler.
    if (!r.metric)
        C<fw::RadioButton>("ButtonMetric").SetValue(false);
    Type("EditFieldTipSpeed", r.tipSpeed);
    Type("EditFieldRotorDia", "10");  // typed but not read: the repaint keeps the radius it has
    C<fw::Canvas>("Canvas1").Refresh(true);
    EXPECT_EQ(Text("TextFieldRpm"), r.rpm);
    EXPECT_EQ(w->VTip, r.vtip);
    EXPECT_EQ(w->R, 3.75);
    EXPECT_EQ(fw::Str(w->omega), r.rpm) << "omega holds the whole rotor speed";
    // A second repaint gives the same.
    C<fw::Canvas>("Canvas1").Refresh(true);
    EXPECT_EQ(Text("TextFieldRpm"), r.rpm);
}

INSTANTIATE_TEST_SUITE_P(MainWindowChart, ChartReadOut, ::testing::ValuesIn(kReadOuts),
                         [](const ::testing::TestParamInfo<ReadOut>& info) { return ParamName(info.param.what); });

TEST_F(MainWindowChart, UsRepaintAgreesWithCalculate)
{
    C<fw::RadioButton>("ButtonMetric").SetValue(false);
    Type("EditFieldTipSpeed", "573");
    Type("EditFieldRotorDia", "24.6");
    w->USunits();
    w->ReconversionToMetric();
    C<fw::Canvas>("Canvas1").Refresh(true);
    const std::string repainted = Text("TextFieldRpm");
    EXPECT_EQ(repainted, fw::Str(fw::ToInt32(174 / ((24.6 / 2) * 0.305) * 60 / 2 / 3.142)));
    Click("PushButtonCalculate");
    EXPECT_EQ(Text("TextFieldRpm"), repainted);
}

// Texts that are no sensible tip speed or radius never stop the readers or a repaint: the read-out
// shows the rotor speed saturated to the 32-bit range, and 0 where it is not a number.
struct OddInput {
    const char* what;
    const char* diameter;
    const char* tipSpeed;
    bool metric;
    const char* rpm;
};

const OddInput kOddInputs[] = {
    {"tip speed not a number", "7.5", "abc", true, "0"},
    {"huge tip speed", "7.5", "1e308", true, "2147483647"},
    {"huge negative tip speed", "7.5", "-1e308", true, "-2147483648"},
    {"radius 0", "0", "175", true, "2147483647"},
    {"radius 0 and tip speed 0", "0", "0", true, "0"},
    {"radius 0, negative tip speed", "0", "-175", true, "-2147483648"},
    {"huge US tip speed", "7.5", "1e308", false, "2147483647"},
    {"US tip speed not a number", "7.5", "nan", false, "0"},
    {"tiny radius", "1e-300", "175", true, "2147483647"},
};

void PrintTo(const OddInput& o, std::ostream* os) { *os << o.what; }

class ChartOddInput : public MainWindowTest, public ::testing::WithParamInterface<OddInput> {};

TEST_P(ChartOddInput, ReadersAndRepaintGiveASaturatedReadOut)
{
    const OddInput& o = GetParam();
    Type("EditFieldRotorDia", o.diameter);
    Type("EditFieldTipSpeed", o.tipSpeed);
    if (o.metric) {
        w->MetricUnits();
        EXPECT_EQ(Text("TextFieldRpm"), o.rpm) << "after the metric reader";
    } else {
        C<fw::RadioButton>("ButtonMetric").SetValue(false);
        w->USunits();
        w->ReconversionToMetric();
    }
    C<fw::Canvas>("Canvas1").Refresh(true);
    EXPECT_EQ(Text("TextFieldRpm"), o.rpm) << "after a repaint";
    EXPECT_EQ(OffGrid(C<fw::Canvas>("Canvas1").Graphics().Layer()), std::vector<std::string>{})
        << "the grid is drawn regardless";
}

INSTANTIATE_TEST_SUITE_P(MainWindowChart, ChartOddInput, ::testing::ValuesIn(kOddInputs),
                         [](const ::testing::TestParamInfo<OddInput>& info) { return ParamName(info.param.what); });

TEST_F(MainWindowChart, OddBladeCountsSaturate)
{
    const std::vector<std::pair<const char*, int32_t>> cases = {
        {"1e308", 2147483647}, {"-1e308", -2147483647 - 1}, {"4294967296", 2147483647}, {"abc", 0}, {"-0.9", 0},
    };
    for (const auto& [text, blades] : cases) {
        Type("EditFieldBladesnumber", text);
        w->MetricUnits();
        EXPECT_EQ(w->b, blades) << text;
        w->USunits();
        EXPECT_EQ(w->b, blades) << text << " (US)";
    }
}

}  // namespace
