/*
 * Wraps Qt push buttons, option buttons, check boxes and group boxes as framework controls, and
 * turns their Qt signals into the control's named events. Each Constructor creates its widget,
 * hands it to adopt, then applies font and colour. Option buttons keep their own selected state:
 * both a click and Click() go through SetValue, which deselects the other selected option button
 * in the same window with the same InitialParent and then raises Action. A check box raises Action
 * only when the widget's new state differs from the stored value, because SetValue blocks the
 * widget's signals.
 */
#include "framework/buttons.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "framework/dispatch.h"
#include "framework/window.h"

namespace fw {

// --- PushButton -----------------------------------------------------------------------------------

void PushButton::Constructor()
{
    auto* button = new QPushButton();
    adopt(button);
    applyFont();
    applyColor();
    // The connection's context is the button itself, so it ends when the widget is deleted, which
    // the RectControl destructor does.
    QObject::connect(button, &QPushButton::clicked, button, [this] {
        detail::EventLoopBoundary boundary;
        RaiseEvent("Action");
    });
}

void PushButton::SetCaption(const std::string& v)
{
    m_caption = v;
    // Before Constructor, Widget() is null and only m_caption changes; afterwards the cast relies
    // on the widget being the one made in Constructor.
    if (auto* button = static_cast<QPushButton*>(Widget()))
        button->setText(QString::fromStdString(v));
}

void PushButton::SetDefault(bool v)
{
    if (auto* button = static_cast<QPushButton*>(Widget()))
        button->setDefault(v);
}

// Without a widget, or while it is disabled, nothing runs.
void PushButton::Push()
{
    // Straight to the handler: inside another handler, its exception must end that one too.
    if (Widget() && Widget()->isEnabled())
        RaiseEvent("Action");
}

// --- RadioButton ----------------------------------------------------------------------------------

namespace {

// Clicking never toggles the button by itself: the click becomes Value = True.
class RadioWidget : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    // The empty override stops QAbstractButton from flipping the checked state on a click; the
    // clicked signal still fires, and SetValue alone decides the state.
    void nextCheckState() override {}
};

}  // namespace

void RadioButton::Constructor()
{
    auto* button = new RadioWidget();
    // Qt's auto-exclusivity would group buttons by parent widget, but every control shares the
    // window's content widget; grouping is done by InitialParent in SetValue instead.
    button->setAutoExclusive(false);
    button->setCheckable(true);
    adopt(button);
    applyFont();
    applyColor();
    QObject::connect(button, &QAbstractButton::clicked, button, [this] {
        detail::EventLoopBoundary boundary;
        SetValue(true);
    });
}

void RadioButton::SetCaption(const std::string& v)
{
    m_caption = v;
    if (auto* button = static_cast<QRadioButton*>(Widget()))
        button->setText(QString::fromStdString(v));
}

void RadioButton::showValue()
{
    if (auto* button = static_cast<QRadioButton*>(Widget())) {
        // blockSignals returns the previous state, which is restored afterwards, so a caller's own
        // blocking is kept; setChecked here emits no signal.
        const bool blocked = button->blockSignals(true);
        button->setChecked(m_value);
        button->blockSignals(blocked);
    }
}

void RadioButton::SetValue(bool v)
{
    // Deselecting raises nothing, even when the button was already off.
    if (!v) {
        m_value = false;
        showValue();
        return;
    }
    // An already selected button raises no Action, so clicking it again does not rerun the
    // handler.
    if (m_value)
        return;
    if (Window()) {
        // Example: A and B have InitialParent "GroupBox1", C has none, and A is selected. B's
        // SetValue(true) clears A, leaves C alone, selects B and raises only B's Action. Without a
        // window, no other button is cleared.
        for (Control* c : Window()->Controls()) {
            auto* other = dynamic_cast<RadioButton*>(c);
            if (other && other != this && other->m_value && other->InitialParent() == InitialParent()) {
                other->m_value = false;
                other->showValue();
            }
        }
    }
    // State is stored and shown before Action, so the handler already reads Value as True.
    m_value = true;
    showValue();
    RaiseEvent("Action");
}

void RadioButton::Click()
{
    if (Widget() && Widget()->isEnabled())
        SetValue(true);
}

// --- CheckBox -------------------------------------------------------------------------------------

void CheckBox::Constructor()
{
    auto* box = new QCheckBox();
    adopt(box);
    applyFont();
    applyColor();
    // Signals from SetValue are blocked, and the comparison skips a toggle that matches the stored
    // value. m_value is updated before the handler, so Value() reports the new state.
    QObject::connect(box, &QCheckBox::toggled, box, [this](bool checked) {
        if (checked == m_value)
            return;
        m_value = checked;
        detail::EventLoopBoundary boundary;
        RaiseEvent("Action");
    });
}

void CheckBox::SetCaption(const std::string& v)
{
    m_caption = v;
    if (auto* box = static_cast<QCheckBox*>(Widget()))
        box->setText(QString::fromStdString(v));
}

void CheckBox::SetValue(bool v)
{
    m_value = v;
    if (auto* box = static_cast<QCheckBox*>(Widget())) {
        const bool blocked = box->blockSignals(true);
        box->setChecked(v);
        box->blockSignals(blocked);
    }
}

// --- GroupBox -------------------------------------------------------------------------------------

void GroupBox::Constructor()
{
    auto* box = new QGroupBox();
    // adopt reads this policy as the control's wanted focus, so a group box never takes keyboard
    // focus.
    box->setFocusPolicy(Qt::NoFocus);
    adopt(box);
    applyFont();
    applyColor();
}

void GroupBox::SetCaption(const std::string& v)
{
    m_caption = v;
    if (auto* box = static_cast<QGroupBox*>(Widget()))
        box->setTitle(QString::fromStdString(v));
}

}  // namespace fw
