/*
 * Declares three TextControl subclasses over Qt text widgets. StaticText keeps its own copy of the
 * text and reports that copy. TextField and PopupMenu read their text from the widget, so their
 * getters reflect what the user has typed or chosen. Alignment codes differ between the classes:
 * StaticText uses 0, 1 and 2, while TextField uses 2 for centre and 3 for right.
 */
#pragma once
// Labels, text fields and pop-up menus.

#include <string>

#include "framework/control.h"

namespace fw {

class StaticText : public TextControl {
public:
    void Constructor() override;
    // Returns the stored text, even before any widget exists. Line ends are not normalised.
    const std::string& Text() const { return m_text; }
    void SetText(const std::string& v);
    bool Multiline() const { return m_multiline; }
    void SetMultiline(bool v);
    int TextAlign() const { return m_align; }  // 0 left, 1 centre, 2 right
    void SetTextAlign(int v);

private:
    void applyColor() override;
    void applyGeometry() override;
    void applyLayout();
    std::string m_text;
    bool m_multiline = false;
    int m_align = 0;
};

class TextField : public TextControl {
public:
    void Constructor() override;
    // Reads the line edit directly and gives an empty string before Constructor.
    std::string Text() const;
    void SetText(const std::string& v);
    bool Border() const { return m_border; }
    void SetBorder(bool v);
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool v);
    // 2 means centre and 3 means right. Any other value means left.
    int Alignment() const { return m_alignment; }
    void SetAlignment(int v);
    Color BackColor() const { return m_back; }
    void SetBackColor(Color v);
    void SetUseFocusRing(bool v) { m_focusRing = v; }

private:
    void applyColor() override;
    bool m_border = false;
    bool m_readOnly = false;
    int m_alignment = 0;
    // The background defaults to white and is painted as the QLineEdit Base colour.
    Color m_back = RGB(255, 255, 255);
    bool m_focusRing = true;
};

class PopupMenu : public TextControl {
public:
    void Constructor() override;
    // The rows, one per line.
    void SetInitialValue(const std::string& rows);
    void AddRow(const std::string& row);
    // The selection goes with the rows, leaving ListIndex at -1.
    void DeleteAllRows();
    int ListCount() const;
    std::string List(int index) const;
    int ListIndex() const;
    void SetListIndex(int index);
    // The selected row's text; empty when none is selected.
    std::string Text() const;
};

}  // namespace fw
