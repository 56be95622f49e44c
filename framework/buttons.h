#pragma once
// Push buttons, option buttons, check boxes and group boxes.

#include <string>

#include "framework/control.h"

namespace fw {

class PushButton : public TextControl {
public:
    void Constructor() override;
    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& v);
    void SetDefault(bool v);
    void SetCancel(bool v) { m_cancel = v; }
    // A user's click: runs Action when the button is enabled.
    void Push();

private:
    std::string m_caption;
    bool m_cancel = false;
};

class RadioButton : public TextControl {
public:
    void Constructor() override;
    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& v);
    bool Value() const { return m_value; }
    // True on an unselected button deselects the rest of its group, selects it and runs its Action
    // to the end before returning; on a selected button it does nothing. False deselects, runs nothing.
    void SetValue(bool v);
    // A user's click: the same as Value = True, when the button is enabled.
    void Click();

private:
    void showValue();
    std::string m_caption;
    bool m_value = false;
};

class CheckBox : public TextControl {
public:
    void Constructor() override;
    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& v);
    bool Value() const { return m_value; }
    void SetValue(bool v);
    int State() const { return m_value ? 1 : 0; }
    void SetState(int v) { SetValue(v != 0); }

private:
    std::string m_caption;
    bool m_value = false;
};

class GroupBox : public TextControl {
public:
    void Constructor() override;
    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& v);

private:
    std::string m_caption;
};

}  // namespace fw
