/*
 * Implements what all controls share. Named event handlers run through Dispatch under
 * "<name>_<event>". Each rectangular control owns one Qt widget, kept in step with the stored
 * position, size, visibility and enabled state, and text controls also get their font and colours.
 * Setters store first and touch the widget only if it exists; adopt applies the stored geometry,
 * visibility and enabled state, and the constructors call applyFont and applyColor after adopt.
 * Keyboard focus follows geometry: every geometry change rechecks whether the widget still
 * overlaps the window.
 */
#include "framework/control.h"

#include <QApplication>
#include <QFontInfo>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "framework/application.h"
#include "framework/dispatch.h"
#include "framework/text.h"
#include "framework/window.h"

namespace fw {

// --- Control ------------------------------------------------------------------------------------

Control::~Control() = default;

// Installing again for the same event replaces the earlier handler.
void Control::InstallEventHandler(const std::string& event, Handler handler) { m_handlers[event] = std::move(handler); }

bool Control::HasEventHandler(const std::string& event) const { return m_handlers.count(event) > 0; }

void Control::RaiseEvent(const std::string& event)
{
    auto it = m_handlers.find(event);
    if (it == m_handlers.end())
        return;
    // Events with no handler do nothing. Running a copy keeps the callable alive even if the
    // handler replaces its own entry in m_handlers.
    Handler handler = it->second;  // the handler may replace itself while it runs
    // For example, control "PushButton1" raising "Action" dispatches under "PushButton1_Action".
    Dispatch(m_name + "_" + event, handler);
}

// --- RectControl --------------------------------------------------------------------------------

RectControl::~RectControl() { delete m_widget; }

void RectControl::adopt(QWidget* widget)
{
    m_widget = widget;
    // The focus policy set in Constructor before adopt becomes the wanted policy;
    // applyKeyboardReach may still put NoFocus on the widget.
    m_focusPolicy = widget->focusPolicy();
    // Without a window or content widget, the widget stays without a parent.
    if (Window() && Window()->ContentWidget())
        widget->setParent(Window()->ContentWidget());
    // Geometry, visibility and enabled state stored before Constructor take effect here.
    applyGeometry();
    widget->setVisible(m_visible);
    widget->setEnabled(m_enabled);
}

void RectControl::applyGeometry()
{
    if (m_widget)
        m_widget->setGeometry(m_left, m_top, std::max(m_width, 0), std::max(m_height, 0));
    applyKeyboardReach();
}

void RectControl::setFocusPolicy(Qt::FocusPolicy policy)
{
    m_focusPolicy = policy;
    applyKeyboardReach();
}

void RectControl::applyKeyboardReach()
{
    if (!m_widget)
        return;
    // Without a window, the control counts as inside. Example: in a 300×200 window, a control at
    // left 310 does not intersect, so it gets NoFocus and loses focus; moving it back restores
    // m_focusPolicy. A control of zero width or height never intersects.
    const bool inside = !Window() || QRect(0, 0, Window()->Width(), Window()->Height()).intersects(m_widget->geometry());
    m_widget->setFocusPolicy(inside ? m_focusPolicy : Qt::NoFocus);
    if (!inside && m_widget->hasFocus())
        m_widget->clearFocus();
}

void RectControl::SetLeft(int v)
{
    m_left = v;
    applyGeometry();
}

void RectControl::SetTop(int v)
{
    m_top = v;
    applyGeometry();
}

void RectControl::SetWidth(int v)
{
    m_width = v;
    applyGeometry();
}

void RectControl::SetHeight(int v)
{
    m_height = v;
    applyGeometry();
}

void RectControl::SetVisible(bool v)
{
    m_visible = v;
    if (m_widget)
        m_widget->setVisible(v);
}

void RectControl::SetEnabled(bool v)
{
    m_enabled = v;
    if (m_widget)
        m_widget->setEnabled(v);
}

// The flag is ignored here; Canvas overrides Refresh to use it.
void RectControl::Refresh(bool)
{
    if (m_widget)
        m_widget->update();
}

// --- TextControl ----------------------------------------------------------------------------------

int TextControl::DefaultTextSize() { return 13; }

void TextControl::SetTextFont(const std::string& v)
{
    m_font = v;
    applyFont();
}

void TextControl::SetTextSize(double v)
{
    m_size = v;
    applyFont();
}

void TextControl::SetBold(bool v)
{
    m_bold = v;
    applyFont();
}

void TextControl::SetItalic(bool v)
{
    m_italic = v;
    applyFont();
}

void TextControl::SetUnderline(bool v)
{
    m_underline = v;
    applyFont();
}

void TextControl::SetTextColor(Color v)
{
    m_color = v;
    applyColor();
}

void TextControl::applyFont()
{
    if (!Widget())
        return;
    // Starting from the application font keeps its settings for anything not set below.
    QFont font = QApplication::font();
    // The layouts were drawn for a narrow UI font; the platform's DejaVu Sans would clip their
    // texts, so "System" is Liberation Sans (Arial's metric twin) wherever it is installed.
    static const bool narrow = QFontInfo(QFont("Liberation Sans")).family() == "Liberation Sans";
    // fontconfig gives "Times" a taller clone that clips lines laid out for Times; take its metric twin.
    static const bool times = (SubstituteFontFamily("Times", "Liberation Serif"), true);
    (void)times;
    // Any family other than "System" is used as given. Empty or "System" becomes Liberation Sans
    // when it is installed, and otherwise keeps the application font's family.
    if (!m_font.empty() && m_font != "System")
        font.setFamily(QString::fromStdString(m_font));
    else if (narrow)
        font.setFamily("Liberation Sans");
    // Sizes are pixels; anything not a sensible size falls back to the default.
    const double size = m_size;
    int pixels = DefaultTextSize();
    // Size 0, NaN or 500 gives 13 pixels; size 24 gives ToInt32(24).
    if (std::isfinite(size) && size >= 1 && size <= 400)
        pixels = ToInt32(size);
    font.setPixelSize(pixels);
    font.setBold(m_bold);
    font.setItalic(m_italic);
    font.setUnderline(m_underline);
    Widget()->setFont(font);
    // applyGeometry is virtual, so a subclass that places itself by its font redoes it with the
    // new one.
    applyGeometry();
}

void TextControl::applyColor()
{
    if (!Widget())
        return;
    // Only the three text roles change, all to the same colour; the rest of the widget's palette
    // is kept.
    QPalette palette = Widget()->palette();
    palette.setColor(QPalette::WindowText, QColor(m_color.r, m_color.g, m_color.b));
    palette.setColor(QPalette::ButtonText, QColor(m_color.r, m_color.g, m_color.b));
    palette.setColor(QPalette::Text, QColor(m_color.r, m_color.g, m_color.b));
    Widget()->setPalette(palette);
}

}  // namespace fw
