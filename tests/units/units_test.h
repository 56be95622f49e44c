/*
 * Adds helpers to the main-window fixture for reading radio, visibility, canvas and popup state,
 * for typing and checking lists of field texts, and for taking a text snapshot of every control.
 * Snapshot walks w->Controls() in window order and appends whatever each matching control type
 * exposes. Two snapshots therefore compare equal only if every listed state of every control
 * matches.
 */
#pragma once
// The main-window fixture with what the unit, option and example tests share.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/pictures.h"
#include "tests/support/main_window_test.h"

using FieldTexts = std::vector<std::pair<std::string, std::string>>;

class UnitsTest : public MainWindowTest {
protected:
    bool Selected(const std::string& button) { return C<fw::RadioButton>(button).Value(); }
    bool Visible(const std::string& name) { return C<fw::RectControl>(name).Visible(); }
    fw::PicturePtr Backdrop(const std::string& canvas) { return C<fw::Canvas>(canvas).Backdrop(); }
    std::string PopupText(const std::string& name) { return C<fw::PopupMenu>(name).Text(); }

    // Types the pairs in list order, so a field listed twice ends up with its last text.
    void TypeAll(const FieldTexts& texts)
    {
        for (const auto& [field, text] : texts)
            Type(field, text);
    }

    // Compares each listed field, naming the field on a mismatch.
    void ExpectTexts(const FieldTexts& expected, const std::string& when)
    {
        for (const auto& [field, text] : expected)
            EXPECT_EQ(Text(field), text) << field << " " << when;
    }

    // Everything a user can see of the window's controls, one line per control.
    std::string Snapshot()
    {
        std::string out;
        for (fw::Control* control : w->Controls()) {
            out += control->Name();
            // The casts are not exclusive: a control that is both a RectControl and a TextField
            // gets its visibility and its text on the same line.
            if (auto* r = dynamic_cast<fw::RectControl*>(control))
                out += std::string(r->Visible() ? " shown" : " hidden") + (r->Enabled() ? "" : " disabled");
            if (auto* t = dynamic_cast<fw::TextField*>(control))
                out += " [" + t->Text() + "]";
            if (auto* s = dynamic_cast<fw::StaticText*>(control))
                out += " [" + s->Text() + "]";
            if (auto* b = dynamic_cast<fw::RadioButton*>(control))
                out += b->Value() ? " selected" : "";
            if (auto* p = dynamic_cast<fw::PopupMenu*>(control))
                out += " row " + std::to_string(p->ListIndex());
            if (auto* c = dynamic_cast<fw::Canvas*>(control))
                out += " picture " + std::to_string(reinterpret_cast<std::uintptr_t>(c->Backdrop().get()));
            if (auto* timer = dynamic_cast<fw::Timer*>(control))
                out += timer->Running() ? " running" : " stopped";
            out += "\n";
        }
        return out;
    }
};
