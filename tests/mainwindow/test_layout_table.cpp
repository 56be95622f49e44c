// The main window's control table, checked as data against the layout it must reproduce.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/pictures.h"
#include "mainwindow/layout.h"

namespace {

using layout::ControlEntry;
using layout::Font;
using layout::Kind;

// Scans the table from the first entry and returns a pointer to the first entry whose name equals
// the given string, or nullptr when none does. Names are unique (checked by the numbering test),
// so the first match is the only one. The misspelling checks rely on the nullptr result to show
// that a name is absent.
const ControlEntry* Find(const std::string& name) {
    for (int i = 0; i < layout::kControlCount; ++i) {
        if (name == layout::kControls[i].name) return &layout::kControls[i];
    }
    return nullptr;
}

// Names of the controls for which pred holds, in creation order.
template <typename Pred>
std::vector<std::string> NamesWhere(Pred pred) {
    // Keeps table order, so a test that compares the result with a vector also checks creation
    // order. Tests that care only about membership wrap the result in SetOf.
    std::vector<std::string> names;
    for (int i = 0; i < layout::kControlCount; ++i) {
        if (pred(layout::kControls[i])) names.emplace_back(layout::kControls[i].name);
    }
    return names;
}

// Drops order and duplicates, so comparisons against a literal set check membership only.
std::set<std::string> SetOf(const std::vector<std::string>& names) { return {names.begin(), names.end()}; }

// Each entry's number must be its index plus one: index 0 is number 1, and index 128 is number
// 129, which is Timer1 in CanvasesAndTimer. A second insert of the same name returns false in
// .second, which flags the duplicate.
TEST(LayoutTable, NumberedOneTo146InOrderWithUniqueNames) {
    // The count is checked first and fatally, so no per-entry failures get reported against a
    // table of the wrong length.
    ASSERT_EQ(layout::kControlCount, 146);
    std::set<std::string> names;
    for (int i = 0; i < layout::kControlCount; ++i) {
        const ControlEntry& c = layout::kControls[i];
        EXPECT_EQ(c.number, i + 1) << c.name;
        EXPECT_TRUE(names.insert(c.name).second) << "duplicate name " << c.name;
    }
}

// The names must stand exactly as listed, with their uneven capitals and spellings. The first list
// must be found. The second list holds near variants of the same names, and each must be absent,
// so normalising a name in the table fails here.
TEST(LayoutTable, NamesAreSpeltAsTheHandlersExpect) {
    for (const char* name : {"RadiobuttonCH77", "RadioButtonMoquito", "EditFieldBladesnumber", "StaticTextrpm",
                             "PopupMenum", "PopupMenuft", "PopupMenupowerpct", "Timer1"}) {
        EXPECT_NE(Find(name), nullptr) << name;
    }
    for (const char* wrong : {"RadioButtonCH77", "RadioButtonMosquito", "EditFieldBladesNumber", "StaticTextRpm"}) {
        EXPECT_EQ(Find(wrong), nullptr) << wrong;
    }
}

// The expected counts add up to the whole table: 68+30+17+13+7+4+3+2+1+1 = 146.
TEST(LayoutTable, CountsPerClass) {
    const std::map<Kind, int> expected = {
        {Kind::StaticText, 68}, {Kind::RadioButton, 30}, {Kind::Line, 17},      {Kind::TextField, 13},
        {Kind::GroupBox, 7},    {Kind::Canvas, 4},       {Kind::PopupMenu, 3},  {Kind::PushButton, 2},
        {Kind::CheckBox, 1},    {Kind::Timer, 1},
    };
    std::map<Kind, int> counted;
    // operator[] starts each new kind at 0. Map equality then also fails if a kind appears that is
    // not in the expected list.
    for (int i = 0; i < layout::kControlCount; ++i) ++counted[layout::kControls[i].kind];
    EXPECT_EQ(counted, expected);
}

// The pairs are adjacent numbers at each multiple of 30 (30/31, 60/61, 90/91, 120/121), plus the
// first and last entries. Each pins which control sits on either side of the boundary.
TEST(LayoutTable, BatchBoundaries) {
    const std::vector<std::pair<int, const char*>> cases = {
        {1, "Canvas1"},       {30, "StaticText6"},  {31, "StaticText9"}, {60, "Line1"},       {61, "Line9"},
        {90, "StaticText90"}, {91, "StaticText92"}, {120, "PopupMenuft"}, {121, "PopupMenum"}, {146, "StaticText41"},
    };
    for (const auto& [number, name] : cases) {
        // Numbers start at 1, so number 146 is read from index 145. STREQ compares the characters,
        // not the pointers.
        EXPECT_STREQ(layout::kControls[number - 1].name, name) << "#" << number;
    }
}

// An empty parent string marks a control with no containing control. Every other parent must name
// a table entry with a smaller number, so a walk in table order always meets a parent before its
// children.
TEST(LayoutTable, ParentsExistAndAreCreatedEarlier) {
    int withParent = 0;
    for (int i = 0; i < layout::kControlCount; ++i) {
        const ControlEntry& c = layout::kControls[i];
        if (std::string(c.parent).empty()) continue;
        ++withParent;
        const ControlEntry* p = Find(c.parent);
        ASSERT_NE(p, nullptr) << c.name << " has unknown parent " << c.parent;
        EXPECT_LT(p->number, c.number) << c.name;
    }
    // Exactly 51 of the 146 entries name a parent.
    EXPECT_EQ(withParent, 51);
}

// A size of 0 means no size was given. Only non-zero sizes are counted here: 2+2+4+56+1+22 = 87
// entries, which leaves 59 at 0.
TEST(LayoutTable, TextSizesAgreeWithTheSizeTable) {
    std::map<double, int> perSize;
    for (int i = 0; i < layout::kControlCount; ++i) {
        if (layout::kControls[i].textSize != 0) ++perSize[layout::kControls[i].textSize];
    }
    EXPECT_EQ(perSize, (std::map<double, int>{{24, 2}, {18, 2}, {14, 4}, {12, 56}, {11, 1}, {10, 22}}));

    // The rare sizes are checked by their exact sets of names. Sizes 12 and 10 cover too many
    // entries to list, so the spot table below samples them.
    EXPECT_EQ(SetOf(NamesWhere([](const ControlEntry& c) { return c.textSize == 24; })),
              (std::set<std::string>{"StaticText1", "StaticTextLimits"}));
    EXPECT_EQ(SetOf(NamesWhere([](const ControlEntry& c) { return c.textSize == 18; })),
              (std::set<std::string>{"TextFieldDrag", "TextFieldFrontal"}));
    EXPECT_EQ(SetOf(NamesWhere([](const ControlEntry& c) { return c.textSize == 14; })),
              (std::set<std::string>{"PushButtonCalculate", "PushButtonClear", "StaticText87", "StaticTextP6"}));
    EXPECT_EQ(SetOf(NamesWhere([](const ControlEntry& c) { return c.textSize == 11; })),
              (std::set<std::string>{"StaticText39"}));

    // The samples mix labels, group boxes, fields and buttons, which shows that the size belongs
    // to each entry and not to its kind.
    const std::vector<std::pair<const char*, double>> spot = {
        {"StaticText17", 12},    {"GroupBoxFuselage", 12}, {"EditFieldBladesnumber", 12}, {"GroupBox4", 12},
        {"StaticText92", 12},    {"GroupBoxType", 12},     {"TextFieldRpm", 12},          {"EditFieldTipSpeed", 12},
        {"ButtonDrag", 10},      {"Button8HClean", 10},    {"StaticText6", 10},           {"ButtonUS", 10},
        {"StaticText77", 10},    {"StaticTextTipSpeed", 10},
        // No size: the framework's default applies.
        {"StaticTextFrontal", 0}, {"GroupBoxPreselected", 0}, {"PopupMenum", 0}, {"StaticText40", 0},
        {"CheckBoxSpecs", 0},     {"GroupBox5", 0},           {"StaticText41", 0}, {"StaticTextP1", 0},
    };
    // ASSERT_NE stops this test before the null pointer from an unknown name is dereferenced.
    for (const auto& [name, size] : spot) {
        const ControlEntry* c = Find(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(c->textSize, size) << name;
    }
}

// Lines, canvases and the timer must have no font, size 0 and empty text, and every other kind
// must have a font. The tab rule is narrower: only lines and the timer have tabIndex -1, so
// canvases keep a tab index.
TEST(LayoutTable, LinesCanvasesAndTheTimerCarryNoFontOrTabOrder) {
    for (int i = 0; i < layout::kControlCount; ++i) {
        const ControlEntry& c = layout::kControls[i];
        const bool textless = c.kind == Kind::Line || c.kind == Kind::Canvas || c.kind == Kind::Timer;
        if (textless) {
            EXPECT_EQ(c.font, Font::None) << c.name;
            EXPECT_EQ(c.textSize, 0) << c.name;
            EXPECT_STREQ(c.text, "") << c.name;
        } else {
            EXPECT_NE(c.font, Font::None) << c.name;
        }
        const bool untabbed = c.kind == Kind::Line || c.kind == Kind::Timer;
        // Comparing two booleans checks both directions: an untabbed kind must have -1, and no
        // other kind may have it.
        EXPECT_EQ(c.tabIndex == -1, untabbed) << c.name;
        // A positive pen width belongs to lines alone, and every line must have one.
        EXPECT_EQ(c.lineWidth > 0, c.kind == Kind::Line) << c.name;
    }
}

// The 31 controls are those whose left edge is at 926 or more.
TEST(LayoutTable, ThirtyOneControlsLieBeyondTheRightEdge) {
    const auto beyond = NamesWhere([](const ControlEntry& c) { return c.kind != Kind::Timer && c.left >= 926; });
    // The second check leaves the gap from 903 to 925 empty. So any control whose left edge passes
    // 902 is one of these 31.
    EXPECT_EQ(beyond.size(), 31u);
    // Nothing else reaches past the 902-pixel window by its left edge.
    EXPECT_TRUE(NamesWhere([](const ControlEntry& c) { return c.left > 902 && c.left < 926; }).empty());
    // These twelve named controls are a sample that must fall among the 31.
    for (const char* name : {"StaticText100", "StaticText39", "EditFieldBladePitch", "StaticText6",
                             "EditFieldBladeWeight", "StaticText80", "StaticText111", "StaticText112",
                             "StaticTextPower", "StaticText87", "StaticText97", "RadioButtonR4"}) {
        EXPECT_TRUE(SetOf(beyond).count(name)) << name;
    }
}

// There is one selected option per group box, six in all, as OptionButtonGroupsByParent confirms
// group by group. Because CheckBoxSpecs is not in the set, the check box starts unticked as well.
TEST(LayoutTable, OnlyTheSixDefaultOptionsStartSelected) {
    EXPECT_EQ(SetOf(NamesWhere([](const ControlEntry& c) { return c.selected; })),
              (std::set<std::string>{"ButtonStreamlined", "Button0012", "ButtonMetric", "ButtonSbyS",
                                     "ButtonTailRotor", "RadioButtonClimb"}));
}

// Each list is compared as a vector, so it also pins table order. For example, StaticText41,
// number 146, is last among the multiline labels. ButtonMetric is both selected and disabled, and
// TextFieldRpm is both disabled and bordered.
TEST(LayoutTable, StartStateFlags) {
    EXPECT_EQ(NamesWhere([](const ControlEntry& c) { return !c.enabled; }),
              (std::vector<std::string>{"ButtonMetric", "TextFieldRpm"}));
    EXPECT_EQ(NamesWhere([](const ControlEntry& c) { return !c.visible; }),
              (std::vector<std::string>{"Line17", "StaticTextLimits"}));
    EXPECT_EQ(NamesWhere([](const ControlEntry& c) { return c.border; }),
              (std::vector<std::string>{"TextFieldDrag", "TextFieldFrontal", "TextFieldRpm"}));
    EXPECT_EQ(NamesWhere([](const ControlEntry& c) { return c.centred; }),
              (std::vector<std::string>{"StaticTextLimits"}));
    EXPECT_EQ(NamesWhere([](const ControlEntry& c) { return c.lockBottom; }),
              (std::vector<std::string>{"StaticText51", "StaticTextLimits"}));
    EXPECT_EQ(NamesWhere([](const ControlEntry& c) { return !c.focusRing; }),
              (std::vector<std::string>{"Canvas1"}));
    EXPECT_EQ(NamesWhere([](const ControlEntry& c) { return c.underline; }),
              (std::vector<std::string>{"StaticText87"}));
    EXPECT_EQ(NamesWhere([](const ControlEntry& c) { return c.multiline; }),
              (std::vector<std::string>{"StaticText34", "StaticText35", "StaticText51", "StaticText54",
                                        "StaticText87", "StaticText40", "StaticTextLimits", "StaticText41"}));
}

// STREQ keeps every blank: doubled inner spaces, leading spaces as in "  m2", and trailing spaces.
// It also checks the capital in "Tip Speed" against "Tip speed", an empty caption for two group
// boxes, and an embedded newline in the multiline StaticText40.
TEST(LayoutTable, TextsKeepTheirBlanks) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"StaticText5", "Blade chord  (m)"},
        {"StaticText34", "Altitude  (m)"},
        {"StaticText39", "Aerodynamic  Pitch(deg)"},
        {"StaticTextFrontal", "  m2"},
        {"StaticTextrpm", " rpm"},
        {"ButtonDrag", "Open Frame "},
        {"RadioButtonTaloon", "RW A600 "},
        {"StaticTextLimits", "Input Value out of Limit! "},
        {"StaticText3", "Rotor diameter (m)"},
        {"StaticTextTipSpeed", "Tip speed m/s"},
        {"StaticText77", "Tip Speed m/s"},
        {"StaticText40", "Velmora 1.0\nVelmora developers"},
        {"GroupBox4", ""},
        {"GroupBox5", ""},
        {"TextFieldDrag", "0.35"},
        {"TextFieldRpm", "Rpm"},
        {"StaticText16", "200 kmh"},
    };
    for (const auto& [name, text] : cases) {
        const ControlEntry* c = Find(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_STREQ(c->text, text) << name;
    }
}

// A popup's text holds its rows separated by "\n", with no newline after the last row. PopupMenum
// has 11 rows (0 to 5000 in steps of 500), PopupMenuft has 9 (0 to 16000 in steps of 2000), and
// PopupMenupowerpct has 6.
TEST(LayoutTable, PopupRowsOnePerLine) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"PopupMenupowerpct", "100\n90\n80\n75\n60\n50"},
        {"PopupMenum", "0\n500\n1000\n1500\n2000\n2500\n3000\n3500\n4000\n4500\n5000"},
        {"PopupMenuft", "0\n2000\n4000\n6000\n8000\n10000\n12000\n14000\n16000"},
    };
    for (const auto& [name, rows] : cases) {
        const ControlEntry* c = Find(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(c->kind, Kind::PopupMenu) << name;
        EXPECT_STREQ(c->text, rows) << name;
    }
}

// Radio buttons are grouped by parent name, with "" standing for the top level. The group sizes
// 2+2+3+2+3+3+5+10 add up to the 30 radio buttons, so each button belongs to exactly one listed
// group. The two preselected lists have no selected button.
TEST(LayoutTable, OptionButtonGroupsByParent) {
    struct Group {
        const char* parent;
        std::set<std::string> buttons;
        std::set<std::string> selected;
    };
    const std::vector<Group> groups = {
        {"GroupBox5", {"RadioButtonClimb", "RadioButtonPower"}, {"RadioButtonClimb"}},
        {"GroupBox4", {"ButtonMetric", "ButtonUS"}, {"ButtonMetric"}},
        {"GroupBox1", {"Button0012", "Button8HClean", "ButtonRough"}, {"Button0012"}},
        {"GroupBoxType", {"ButtonTailRotor", "ButtonCoaxial"}, {"ButtonTailRotor"}},
        {"GroupBoxFuselage", {"ButtonDrag", "ButtonPodBoom", "ButtonStreamlined"}, {"ButtonStreamlined"}},
        {"GroupBox2", {"ButtonOnePlace", "ButtonTandem", "ButtonSbyS"}, {"ButtonSbyS"}},
        {"GroupBoxPreselected",
         {"RadiobuttonCH77", "RadioButtonEnstrom", "RadioButtonR22", "RadioButtonGyrodyne", "RadioButtonFW61"},
         {}},
        {"",
         {"RadioButtonMoquito", "RadioButtonMosqAir", "RadioButtonDrone", "RadioButtonCicar", "RadioButtonKamov",
          "RadioButtonHRSafari", "RadioButton300C", "RadioButtonTaloon", "RadioButtonFW223", "RadioButtonR4"},
         {}},
    };
    for (const Group& g : groups) {
        const std::string parent = g.parent;
        // parent is a std::string, so == compares its characters with the entry's C string.
        const auto inGroup = [&](const ControlEntry& c) { return c.kind == Kind::RadioButton && c.parent == parent; };
        EXPECT_EQ(SetOf(NamesWhere(inGroup)), g.buttons) << "group " << parent;
        EXPECT_EQ(SetOf(NamesWhere([&](const ControlEntry& c) { return inGroup(c) && c.selected; })), g.selected)
            << "group " << parent;
        // The top-level group has no box to look up. Every named parent must be a group box.
        if (!parent.empty()) {
            const ControlEntry* box = Find(parent);
            ASSERT_NE(box, nullptr) << parent;
            EXPECT_EQ(box->kind, Kind::GroupBox) << parent;
        }
    }
}

// A line's second end point is left+width, top+height, so width and height can be zero or
// negative. Line17 runs from x 840 to 831, which gives a width of -9 and a height of 0. Line9
// drops from y 408 to 398, a height of -10. Lines also take their colour from textColor, and
// Line9's parent is Line1.
TEST(LayoutTable, LinesByTheirEndPoints) {
    struct LineCase {
        const char* name;
        int x1, y1, x2, y2, pen;
        uint32_t colour;
        const char* parent;
    };
    const std::vector<LineCase> cases = {
        {"Line17", 840, 107, 831, 107, 2, 0x1F3A6B, "Canvas1"},
        {"Line1", 270, 403, 829, 401, 3, 0x0B3D7F, ""},
        {"Line18", 270, 103, 273, 406, 3, 0x133B90, ""},
        {"Line9", 412, 408, 412, 398, 1, 0x000000, "Line1"},
        {"Line3", 269, 106, 264, 106, 2, 0x1F3A6B, "StaticText28"},
        {"Line5", 264, 111, 259, 111, 2, 0x1F3A6B, "StaticText28"},
        {"Line35", 264, 404, 269, 404, 2, 0x0B3D7F, "StaticText73"},
        {"Line4", 271, 337, 276, 337, 2, 0x0B3D7F, "StaticText52"},
    };
    for (const LineCase& l : cases) {
        const ControlEntry* c = Find(l.name);
        ASSERT_NE(c, nullptr) << l.name;
        EXPECT_EQ(c->kind, Kind::Line) << l.name;
        EXPECT_EQ(c->left, l.x1) << l.name;
        EXPECT_EQ(c->top, l.y1) << l.name;
        EXPECT_EQ(c->left + c->width, l.x2) << l.name;
        EXPECT_EQ(c->top + c->height, l.y2) << l.name;
        EXPECT_EQ(c->lineWidth, l.pen) << l.name;
        EXPECT_EQ(c->textColor, l.colour) << l.name;
        EXPECT_STREQ(c->parent, l.parent) << l.name;
    }
}

// A backdrop is a function pointer compared by address, and Canvas2 has none. Canvas1 spans x 271
// to 271+560 = 831 and y 101 to 101+300 = 401.
TEST(LayoutTable, CanvasesAndTimer) {
    const std::vector<std::pair<const char*, fw::PicturePtr (*)()>> canvases = {
        {"Canvas1", &app::ohtail3},
        {"CanvasFuselage", &app::Streamlined},
        {"CanvasGyro", &app::SbyS},
        {"Canvas2", nullptr},
    };
    for (const auto& [name, backdrop] : canvases) {
        const ControlEntry* c = Find(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(c->kind, Kind::Canvas) << name;
        EXPECT_EQ(c->backdrop, backdrop) << name;
    }
    // Exactly three canvases carry a backdrop, which leaves Canvas2 without one.
    EXPECT_EQ(NamesWhere([](const ControlEntry& c) { return c.backdrop != nullptr; }).size(), 3u);

    const ControlEntry* canvas1 = Find("Canvas1");
    ASSERT_NE(canvas1, nullptr);
    EXPECT_EQ(canvas1->left, 271);
    EXPECT_EQ(canvas1->top, 101);
    EXPECT_EQ(canvas1->width, 560);
    EXPECT_EQ(canvas1->height, 300);

    // Timer1 is number 129 and occupies no area. Its period of 200 is what the opening tests wait
    // out (450 covers two periods).
    const ControlEntry* timer = Find("Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->number, 129);
    EXPECT_EQ(timer->kind, Kind::Timer);
    EXPECT_EQ(timer->timerMode, 2);
    EXPECT_EQ(timer->timerPeriod, 200);
    EXPECT_EQ(timer->left, 0);
    EXPECT_EQ(timer->top, 0);
    EXPECT_EQ(timer->width, 0);
    EXPECT_EQ(timer->height, 0);
    // No entry other than Timer1 carries a timer mode or period.
    EXPECT_EQ(NamesWhere([](const ControlEntry& c) { return c.timerMode != 0 || c.timerPeriod != 0; }),
              (std::vector<std::string>{"Timer1"}));
}

// Each colour is compared as a raw number. StaticText9 is listed with 0, which counts as
// uncoloured, so it is not among the five counted below.
TEST(LayoutTable, ColoursOfTheTexts) {
    const std::vector<std::pair<const char*, uint32_t>> cases = {
        {"StaticText1", 0x2444A7},  {"StaticText41", 0x12228B}, {"StaticText40", 0x0F1E6A},
        {"StaticTextLimits", 0xC72500}, {"StaticText87", 0x0D2063}, {"StaticText9", 0x000000},
    };
    for (const auto& [name, colour] : cases) {
        const ControlEntry* c = Find(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(c->textColor, colour) << name;
    }
    // Besides the lines, only those five texts are coloured.
    EXPECT_EQ(NamesWhere([](const ControlEntry& c) { return c.kind != Kind::Line && c.textColor != 0; }).size(), 5u);
}

}  // namespace
