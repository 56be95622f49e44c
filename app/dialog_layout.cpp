/*
 * Turns the small windows' layout tables into a live window. ApplyProperties copies every field of
 * a WindowProperties onto the window. BuildControl makes one control for a ControlEntry, adds it
 * under its name and then sets the properties that fit its kind. Two helpers hold the steps shared
 * by the kinds, one for placement and one for font. Colours arrive as 0xRRGGBB numbers and go
 * through fw::ColorFromHex.
 */
#include "app/dialog_layout.h"

#include "framework/application.h"

namespace app::dialog {

// Every field is set, defaults included, so the window ends up as the table describes it whatever
// it held before.
void ApplyProperties(fw::Window& w, const WindowProperties& p)
{
    w.SetPlacement(p.placement);
    w.SetWidth(p.width);
    w.SetHeight(p.height);
    w.SetMinWidth(p.minWidth);
    w.SetMinHeight(p.minHeight);
    w.SetMaxWidth(p.maxWidth);
    w.SetMaxHeight(p.maxHeight);
    w.SetFrame(p.frame);
    w.SetComposite(p.composite);
    w.SetHasBackColor(p.hasBackColor);
    w.SetBackColor(fw::ColorFromHex(p.backColor));
    w.SetTitle(p.title);
    w.SetVisible(p.visible);
    w.SetFullScreen(p.fullScreen);
    w.SetMenuBarVisible(p.menuBarVisible);
    w.SetCloseButton(p.closeButton);
    w.SetResizeable(p.resizeable);
    w.SetLiveResize(p.liveResize);
    w.SetMaximizeButton(p.maximizeButton);
    w.SetMinimizeButton(p.minimizeButton);
    w.SetMacProcID(p.macProcID);
}

namespace {

// Each control is locked to the left and top edges only, has an empty help tag, and is enabled and
// visible.
void placeOnWindow(fw::RectControl& rect, const ControlEntry& e)
{
    rect.SetLeft(e.left);
    rect.SetTop(e.top);
    rect.SetWidth(e.width);
    rect.SetHeight(e.height);
    rect.SetLockLeft(true);
    rect.SetLockTop(true);
    rect.SetLockRight(false);
    rect.SetLockBottom(false);
    rect.SetHelpTag("");
    rect.SetInitialParent(e.parent);
    rect.SetTabIndex(e.tabIndex);
    rect.SetEnabled(true);
    rect.SetVisible(true);
}

// Italic and underline are always off. Only the font name, bold and colour come from the entry.
void setFont(fw::TextControl& text, const ControlEntry& e)
{
    text.SetTextFont(e.font);
    text.SetBold(e.bold);
    text.SetItalic(false);
    text.SetUnderline(false);
    text.SetTextColor(fw::ColorFromHex(e.textColor));
}

}  // namespace

void BuildControl(fw::Window& w, const ControlEntry& e)
{
    fw::Control* control = nullptr;
    switch (e.kind) {
    case Kind::PushButton:
        control = w.New<fw::PushButton>();
        break;
    case Kind::StaticText:
        control = w.New<fw::StaticText>();
        break;
    case Kind::Rectangle:
        control = w.New<fw::Rectangle>();
        break;
    case Kind::Timer:
        control = w.New<fw::Timer>();
        break;
    }
    // Constructor runs before AddControl. The typed setup below then looks the control up again by
    // the name it was added under.
    control->Constructor();
    w.AddControl(e.name, control);

    switch (e.kind) {
    case Kind::Timer: {
        // A timer gets no place on the window; only its mode and period are set.
        auto& timer = w.ControlByName<fw::Timer>(e.name);
        timer.SetMode(e.timerMode);
        timer.SetPeriod(e.timerPeriod);
        break;
    }
    case Kind::Rectangle: {
        auto& rect = w.ControlByName<fw::Rectangle>(e.name);
        placeOnWindow(rect, e);
        rect.SetFillColor(fw::ColorFromHex(e.fillColor));
        rect.SetBorderWidth(e.borderWidth);
        // Both border colours take borderColor, giving a frame of one colour.
        rect.SetTopLeftColor(fw::ColorFromHex(e.borderColor));
        rect.SetBottomRightColor(fw::ColorFromHex(e.borderColor));
        break;
    }
    case Kind::PushButton:
    case Kind::StaticText: {
        auto& text = w.ControlByName<fw::TextControl>(e.name);
        // A textSize of 0 leaves the control's own size. For example, the Credits label has no
        // textSize, so it keeps the framework's default.
        if (e.textSize != 0)
            text.SetTextSize(e.textSize);
        text.SetTextUnit(0);
        placeOnWindow(text, e);
        setFont(text, e);
        // A button takes the text as its caption and is neither default nor cancel. A label takes
        // it as its text, with align 0 and the entry's multiline flag.
        if (e.kind == Kind::PushButton) {
            auto& button = w.ControlByName<fw::PushButton>(e.name);
            button.SetCaption(e.text);
            button.SetDefault(false);
            button.SetCancel(false);
        } else {
            auto& label = w.ControlByName<fw::StaticText>(e.name);
            label.SetText(e.text);
            label.SetTextAlign(0);
            label.SetMultiline(e.multiline);
        }
        break;
    }
    }
}

}  // namespace app::dialog
