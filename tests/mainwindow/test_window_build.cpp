// The main window as its accessor builds it: every control of the layout table in place with its
// values, the window's own frame, and the accessor's one-window rule.

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <map>
#include <string>

#include "app/pictures.h"
#include "mainwindow/layout.h"
#include "tests/support/main_window_test.h"

namespace {

using layout::ControlEntry;
using layout::Kind;

// Maps Arial and Geneva to their names, and every other value, None included, to "System".
const char* FontName(layout::Font font)
{
    switch (font) {
    case layout::Font::Arial:
        return "Arial";
    case layout::Font::Geneva:
        return "Geneva";
    default:
        return "System";
    }
}

// Tries each Qt widget class in turn and returns the label text, the button text, the group box
// title or the line edit text. QAbstractButton covers push, radio and check buttons alike. Any
// other widget gives an empty string.
std::string WidgetText(const fw::RectControl& control)
{
    QWidget* widget = control.Widget();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text().toStdString();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text().toStdString();
    if (auto* box = qobject_cast<QGroupBox*>(widget))
        return box->title().toStdString();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text().toStdString();
    return {};
}

using MainWindowBuild = MainWindowTest;

// Every row of the table, checked on the control the window built from it.
TEST_F(MainWindowBuild, EveryControlStandsAsItsTableRowSays)
{
    // The count is checked fatally first, so indexing Controls() by table position stays in range.
    ASSERT_EQ(w->ControlCount(), layout::kControlCount);
    for (int i = 0; i < layout::kControlCount; ++i) {
        const ControlEntry& e = layout::kControls[i];
        SCOPED_TRACE(e.name);
        // Creation order is the table's order.
        EXPECT_EQ(w->Controls()[i]->Name(), e.name);

        // Beyond mode and period, a timer must refuse the RectControl lookup. continue then skips
        // every geometry check.
        if (e.kind == Kind::Timer) {
            auto& timer = C<fw::Timer>(e.name);
            EXPECT_EQ(timer.Mode(), e.timerMode);
            EXPECT_EQ(timer.Period(), e.timerPeriod);
            EXPECT_THROW(C<fw::RectControl>(e.name), fw::TypeMismatchException) << "a timer has no place";
            continue;
        }
        // The control remembers its table parent by name, while its Qt parent is always the
        // content widget.
        auto& rect = C<fw::RectControl>(e.name);
        EXPECT_EQ(rect.InitialParent(), e.parent);
        ASSERT_NE(rect.Widget(), nullptr);
        // Placed in window coordinates, whatever its containing control.
        EXPECT_EQ(rect.Widget()->parentWidget(), w->ContentWidget());
        // The end points come from the row's left/top plus width/height. For Line17 that gives X2
        // = 840 + (-9) = 831. continue skips the box geometry, tab and font checks.
        if (e.kind == Kind::Line) {
            auto& line = C<fw::Line>(e.name);
            EXPECT_EQ(line.X1(), e.left);
            EXPECT_EQ(line.Y1(), e.top);
            EXPECT_EQ(line.X2(), e.left + e.width);
            EXPECT_EQ(line.Y2(), e.top + e.height);
            EXPECT_EQ(line.BorderWidth(), e.lineWidth);
            EXPECT_EQ(line.LineColor(), fw::ColorFromHex(e.textColor));
            EXPECT_EQ(line.Visible(), e.visible);
            continue;
        }
        EXPECT_EQ(rect.Left(), e.left);
        EXPECT_EQ(rect.Top(), e.top);
        EXPECT_EQ(rect.Width(), e.width);
        EXPECT_EQ(rect.Height(), e.height);
        // A one-line label may stand taller than its row so its descenders show; nothing else moves.
        const QRect g = rect.Widget()->geometry();
        EXPECT_EQ(g.topLeft(), QPoint(e.left, e.top));
        EXPECT_EQ(g.width(), e.width);
        // Only a single-line static text may be taller than its row. Every other widget's height
        // is exact.
        if (e.kind == layout::Kind::StaticText && !e.multiline)
            EXPECT_GE(g.height(), e.height);
        else
            EXPECT_EQ(g.height(), e.height);
        EXPECT_EQ(rect.TabIndex(), e.tabIndex);
        // Enabled is checked both on the control and on the Qt widget.
        EXPECT_EQ(rect.Enabled(), e.enabled);
        EXPECT_EQ(rect.Widget()->isEnabled(), e.enabled);
        EXPECT_EQ(rect.LockBottom(), e.lockBottom);
        // The opening hides the foot list; everything else keeps its start visibility.
        const bool visible = std::string(e.name) == "PopupMenuft" ? false : e.visible;
        EXPECT_EQ(rect.Visible(), visible);
        // isVisibleTo(ContentWidget) judges visibility within the content widget, so the result
        // does not depend on the top-level window being shown.
        EXPECT_EQ(rect.Widget()->isVisibleTo(w->ContentWidget()), visible);

        // The backdrop is compared with the picture returned by the table's accessor. continue
        // skips the text checks, since a canvas has no font.
        if (e.kind == Kind::Canvas) {
            auto& canvas = C<fw::Canvas>(e.name);
            if (e.backdrop) {
                ASSERT_NE(canvas.Backdrop(), nullptr);
                EXPECT_EQ(canvas.Backdrop(), e.backdrop()) << "the accessor's own picture";
            } else {
                EXPECT_EQ(canvas.Backdrop(), nullptr);
            }
            continue;
        }

        // A table size of 0 must appear as the framework's default pixel size. The family is
        // compared only for Arial and Geneva, because "System" names no family to check.
        auto& text = C<fw::TextControl>(e.name);
        EXPECT_EQ(text.TextFont(), FontName(e.font));
        EXPECT_EQ(text.TextSize(), e.textSize);
        EXPECT_EQ(text.TextUnit(), 0);
        EXPECT_EQ(text.Bold(), e.bold);
        EXPECT_FALSE(text.Italic());
        EXPECT_EQ(text.Underline(), e.underline);
        EXPECT_EQ(text.TextColor(), fw::ColorFromHex(e.textColor));
        const QFont font = rect.Widget()->font();
        EXPECT_EQ(font.pixelSize(), e.textSize != 0 ? int(e.textSize) : fw::TextControl::DefaultTextSize());
        EXPECT_EQ(font.bold(), e.bold);
        EXPECT_EQ(font.underline(), e.underline);
        if (e.font == layout::Font::Arial || e.font == layout::Font::Geneva) {
            EXPECT_EQ(font.family().toStdString(), FontName(e.font));
        }

        switch (e.kind) {
        case Kind::StaticText: {
            auto& label = C<fw::StaticText>(e.name);
            EXPECT_EQ(label.Text(), e.text);
            EXPECT_EQ(label.Multiline(), e.multiline);
            // Alignment is 1 for a centred label and 0 otherwise. Only StaticTextLimits is
            // centred.
            EXPECT_EQ(label.TextAlign(), e.centred ? 1 : 0);
            break;
        }
        case Kind::TextField: {
            auto& field = C<fw::TextField>(e.name);
            // The opening writes the rotor speed over the read-out's "Rpm".
            EXPECT_EQ(field.Text(), std::string(e.name) == "TextFieldRpm" ? "445" : e.text);
            EXPECT_EQ(field.Border(), e.border);
            // The field is not read-only, not even TextFieldRpm. The rotor-speed read-out is kept
            // from editing only by being disabled.
            EXPECT_FALSE(field.ReadOnly());
            EXPECT_EQ(field.BackColor(), fw::RGB(255, 255, 255));
            break;
        }
        case Kind::RadioButton: {
            auto& button = C<fw::RadioButton>(e.name);
            EXPECT_EQ(button.Caption(), e.text);
            EXPECT_EQ(button.Value(), e.selected);
            EXPECT_EQ(static_cast<QAbstractButton*>(rect.Widget())->isChecked(), e.selected);
            break;
        }
        case Kind::PushButton:
            EXPECT_EQ(C<fw::PushButton>(e.name).Caption(), e.text);
            break;
        case Kind::CheckBox:
            EXPECT_EQ(C<fw::CheckBox>(e.name).Caption(), e.text);
            EXPECT_EQ(C<fw::CheckBox>(e.name).Value(), e.selected);
            break;
        case Kind::GroupBox:
            EXPECT_EQ(C<fw::GroupBox>(e.name).Caption(), e.text);
            break;
        // The rows are joined with "\n" between them, the same form as the table text. ListIndex 0
        // means the first row starts chosen, for example "0" in PopupMenum.
        case Kind::PopupMenu: {
            auto& popup = C<fw::PopupMenu>(e.name);
            std::string rows;
            for (int r = 0; r < popup.ListCount(); ++r)
                rows += (r ? "\n" : "") + popup.List(r);
            EXPECT_EQ(rows, e.text);
            EXPECT_EQ(popup.ListIndex(), 0);
            break;
        }
        default:
            break;
        }
        // The widget shows the same text as the control holds.
        if (e.kind != Kind::PopupMenu && std::string(e.name) != "TextFieldRpm") {
            EXPECT_EQ(WidgetText(rect), e.text);
        }
    }
}

// For each name, exactly one of the ten casts succeeds: the one for its table kind. So no control
// of one kind passes as another, even between StaticText and TextField.
TEST_F(MainWindowBuild, EachNameFindsItsOwnClassOnly)
{
    for (int i = 0; i < layout::kControlCount; ++i) {
        const ControlEntry& e = layout::kControls[i];
        SCOPED_TRACE(e.name);
        const bool isText = e.kind == Kind::StaticText;
        const bool isRadio = e.kind == Kind::RadioButton;
        EXPECT_EQ(dynamic_cast<fw::StaticText*>(w->FindControl(e.name)) != nullptr, isText);
        EXPECT_EQ(dynamic_cast<fw::RadioButton*>(w->FindControl(e.name)) != nullptr, isRadio);
        EXPECT_EQ(dynamic_cast<fw::Line*>(w->FindControl(e.name)) != nullptr, e.kind == Kind::Line);
        EXPECT_EQ(dynamic_cast<fw::TextField*>(w->FindControl(e.name)) != nullptr, e.kind == Kind::TextField);
        EXPECT_EQ(dynamic_cast<fw::GroupBox*>(w->FindControl(e.name)) != nullptr, e.kind == Kind::GroupBox);
        EXPECT_EQ(dynamic_cast<fw::Canvas*>(w->FindControl(e.name)) != nullptr, e.kind == Kind::Canvas);
        EXPECT_EQ(dynamic_cast<fw::PopupMenu*>(w->FindControl(e.name)) != nullptr, e.kind == Kind::PopupMenu);
        EXPECT_EQ(dynamic_cast<fw::PushButton*>(w->FindControl(e.name)) != nullptr, e.kind == Kind::PushButton);
        EXPECT_EQ(dynamic_cast<fw::CheckBox*>(w->FindControl(e.name)) != nullptr, e.kind == Kind::CheckBox);
        EXPECT_EQ(dynamic_cast<fw::Timer*>(w->FindControl(e.name)) != nullptr, e.kind == Kind::Timer);
    }
    // Lookups the handlers rely on: a missing name and a wrong class both fail loudly.
    EXPECT_THROW(C<fw::TextField>("RadioButtonCH77"), fw::NilObjectException);
    EXPECT_THROW(C<fw::TextField>("StaticTextrpm"), fw::TypeMismatchException);
    EXPECT_THROW(C<fw::StaticText>("TextFieldRpm"), fw::TypeMismatchException);
}

TEST_F(MainWindowBuild, CountsPerClass)
{
    std::map<std::string, int> counted;
    // The chain counts each control once, under the first class that matches it. The expected map
    // has no "other" key, so any control outside the ten classes fails the comparison.
    for (fw::Control* c : w->Controls()) {
        if (dynamic_cast<fw::StaticText*>(c)) ++counted["StaticText"];
        else if (dynamic_cast<fw::RadioButton*>(c)) ++counted["RadioButton"];
        else if (dynamic_cast<fw::Line*>(c)) ++counted["Line"];
        else if (dynamic_cast<fw::TextField*>(c)) ++counted["TextField"];
        else if (dynamic_cast<fw::GroupBox*>(c)) ++counted["GroupBox"];
        else if (dynamic_cast<fw::Canvas*>(c)) ++counted["Canvas"];
        else if (dynamic_cast<fw::PopupMenu*>(c)) ++counted["PopupMenu"];
        else if (dynamic_cast<fw::PushButton*>(c)) ++counted["PushButton"];
        else if (dynamic_cast<fw::CheckBox*>(c)) ++counted["CheckBox"];
        else if (dynamic_cast<fw::Timer*>(c)) ++counted["Timer"];
        else ++counted["other"];
    }
    const std::map<std::string, int> expected = {
        {"StaticText", 68}, {"RadioButton", 30}, {"Line", 17},     {"TextField", 13}, {"GroupBox", 7},
        {"Canvas", 4},      {"PopupMenu", 3},    {"PushButton", 2}, {"CheckBox", 1},   {"Timer", 1},
    };
    EXPECT_EQ(counted, expected);
    EXPECT_EQ(w->ControlCount(), 146);
}

TEST_F(MainWindowBuild, FixedSizeTitledLightBlueWindow)
{
    // The window, its content widget and its minimum and maximum sizes are all 902 by 646, so the
    // resize to 1400 by 900 below cannot change the content size.
    EXPECT_EQ(w->Width(), 902);
    EXPECT_EQ(w->Height(), 646);
    EXPECT_EQ(w->Title(), "Velmora");
    EXPECT_EQ(w->Widget()->windowTitle().toStdString(), "Velmora");
    EXPECT_EQ(w->ContentWidget()->size(), QSize(902, 646));
    EXPECT_TRUE(w->Widget()->isVisible());

    // Neither resizable nor maximisable; a close and a minimise button.
    EXPECT_FALSE(w->Resizeable());
    const Qt::WindowFlags flags = w->Widget()->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(w->ContentWidget()->minimumSize(), QSize(902, 646));
    EXPECT_EQ(w->ContentWidget()->maximumSize(), QSize(902, 646));
    w->Widget()->resize(1400, 900);
    EXPECT_EQ(w->ContentWidget()->size(), QSize(902, 646)) << "the window cannot be widened";

    // The background, where no control stands (the corners, and between the chart and the boxes).
    const QImage shot = w->ContentWidget()->grab().toImage();
    ASSERT_EQ(shot.size(), QSize(902, 646));
    // The listed points are background with no control over them. The mask drops the alpha byte
    // before the colour is compared.
    const std::vector<QPoint> free = {{2, 2}, {899, 2}, {2, 643}, {899, 643}, {470, 80}, {450, 430},
                                      {890, 300}, {500, 630}, {15, 480}, {880, 470}};
    for (const QPoint& p : free)
        EXPECT_EQ(shot.pixel(p) & 0xFFFFFF, 0xA5D0E5u) << "at " << p.x() << ", " << p.y();
}

// The control's own text is checked only for labels (Text) and radio buttons (Caption). The other
// kinds are checked only through their widget's text.
TEST_F(MainWindowBuild, TextsKeepTheirBlanks)
{
    // After the opening, as the user sees them: the control's text and the widget's text.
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
        {"StaticText22", "Power (Hp and %)"},
        {"StaticText1", "HELICOPTER PERFORMANCE CALCULATION"},
        {"GroupBoxFuselage", "Fuselage Type (Drag Coefficient)"},
        {"PushButtonCalculate", "Calculate"},
        {"CheckBoxSpecs", "Perform. specs"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        fw::Control* control = w->FindControl(name);
        ASSERT_NE(control, nullptr);
        if (auto* label = dynamic_cast<fw::StaticText*>(control)) {
            EXPECT_EQ(label->Text(), text);
        } else if (auto* radio = dynamic_cast<fw::RadioButton*>(control)) {
            EXPECT_EQ(radio->Caption(), text);
        }
        EXPECT_EQ(WidgetText(C<fw::RectControl>(name)), text);
    }
}

// Every control whose left edge is at 926 or more has its widget start at or past the content
// width of 902, so none of it shows. The count of 31 matches the table test.
TEST_F(MainWindowBuild, TheControlsBeyondTheRightEdgeExistButNeverShow)
{
    int beyond = 0;
    for (int i = 0; i < layout::kControlCount; ++i) {
        const ControlEntry& e = layout::kControls[i];
        if (e.kind == Kind::Timer || e.left < 926)
            continue;
        ++beyond;
        auto& rect = C<fw::RectControl>(e.name);
        EXPECT_GE(rect.Widget()->geometry().left(), w->ContentWidget()->width()) << e.name;
    }
    EXPECT_EQ(beyond, 31);
}

// The accessor's second call must return the same window and the same control objects. The typed
// 777 must survive, and W must keep 600, because typing alone does not re-read the form.
TEST_F(MainWindowBuild, SecondAccessorCallReturnsTheSameWindowAndBuildsNothing)
{
    Type("EditFieldWeight", "777");
    fw::Control* canvas = w->FindControl("Canvas1");
    std::shared_ptr<Window1> again = app::Window1();
    EXPECT_EQ(again, w);
    EXPECT_EQ(again->ControlCount(), 146);
    EXPECT_EQ(again->FindControl("Canvas1"), canvas);
    EXPECT_EQ(Text("EditFieldWeight"), "777") << "the form was not built again";
    EXPECT_EQ(w->W, 600) << "the form was not read again";
    EXPECT_EQ(fw::OpenWindows().size(), 1u);
}

// Resetting the fixture's pointer leaves only the weak_ptr. After DestroyClosedWindows it must
// have expired. The next accessor call then builds a new window with the start values (600, 445,
// pi 3.142), and later calls return that new window.
TEST_F(MainWindowBuild, ClosingTheWindowLetsTheAccessorMakeAFreshOne)
{
    Type("EditFieldWeight", "777");
    std::weak_ptr<Window1> old = w;
    w->Close();
    w.reset();
    EXPECT_TRUE(fw::OpenWindows().empty());
    EXPECT_EQ(fw::GetImplicitWindow(Window1::kClassName), nullptr);
    fw::DestroyClosedWindows();
    EXPECT_TRUE(old.expired()) << "a closed window is gone";

    w = app::Window1();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->IsClosed());
    EXPECT_EQ(w->ControlCount(), 146);
    EXPECT_EQ(Text("EditFieldWeight"), "600");
    EXPECT_EQ(Text("TextFieldRpm"), "445");
    EXPECT_EQ(w->pi, 3.142);
    EXPECT_EQ(fw::OpenWindows().size(), 1u);
    EXPECT_EQ(app::Window1(), w);
}

// The held pointer keeps the closed window alive, yet the accessor still builds a different one.
// The old window reports closed, and only the new one counts as open.
TEST_F(MainWindowBuild, ClosingWhileAnotherReferenceIsHeldStillGivesAFreshWindow)
{
    // A caller that still holds the closed window does not keep it live for the accessor.
    std::shared_ptr<Window1> held = w;
    w->Close();
    w = app::Window1();
    EXPECT_NE(w, held);
    EXPECT_TRUE(held->IsClosed());
    EXPECT_FALSE(w->IsClosed());
    EXPECT_EQ(fw::OpenWindows().size(), 1u);
}

}  // namespace
