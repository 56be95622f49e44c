/*
 * Wraps Qt widgets as the framework's controls. Each Constructor builds a widget and hands it to
 * RectControl::adopt, which takes ownership, parents it to the window's content widget and applies
 * the stored geometry, visibility and enabled state; text controls then apply their font and
 * colour. Most setters store the value first and touch the widget only when one exists, so values
 * set before construction are applied once the widget is adopted. Clicks and timeouts from Qt run
 * inside an EventLoopBoundary and reach program handlers through RaiseEvent, which goes through
 * Dispatch. Canvas, Line and Rectangle paint themselves from their owner's members, and Timer
 * drives a QTimer from its mode, period and enabled flag.
 */
#include "framework/controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "framework/application.h"
#include "framework/dispatch.h"
#include "framework/text.h"
#include "framework/window.h"

namespace fw {

// --- Control ------------------------------------------------------------------------------------

Control::~Control() = default;

// One handler per event name: installing again for the same event replaces the earlier handler.
void Control::InstallEventHandler(const std::string& event, Handler handler) { m_handlers[event] = std::move(handler); }

bool Control::HasEventHandler(const std::string& event) const { return m_handlers.count(event) > 0; }

// An event with no handler is ignored. The handler runs through Dispatch under "<control
// name>_<event>", so a control named OK raising "Action" reports its exceptions as "OK_Action".
void Control::RaiseEvent(const std::string& event)
{
    auto it = m_handlers.find(event);
    if (it == m_handlers.end())
        return;
    // The handler is copied, not referenced: assigning a new handler to this map entry during the
    // call would otherwise destroy the std::function while it is executing.
    Handler handler = it->second;  // the handler may replace itself while it runs
    Dispatch(m_name + "_" + event, handler);
}

// --- RectControl --------------------------------------------------------------------------------

RectControl::~RectControl() { delete m_widget; }

// The widget is owned from here on and deleted by the destructor; with no window or no content
// widget yet it stays unparented. Constructors must call this before applyFont and applyColor,
// which return early while there is no widget.
void RectControl::adopt(QWidget* widget)
{
    m_widget = widget;
    if (Window() && Window()->ContentWidget())
        widget->setParent(Window()->ContentWidget());
    applyGeometry();
    widget->setVisible(m_visible);
    widget->setEnabled(m_enabled);
}

// A negative width or height reaches Qt as 0, while the member keeps the negative value.
void RectControl::applyGeometry()
{
    if (m_widget)
        m_widget->setGeometry(m_left, m_top, std::max(m_width, 0), std::max(m_height, 0));
}

// Example: a stored height of 10 with a font whose line is 16 pixels resizes the label to 16 tall;
// multiline labels and a height of 0 keep the stored size.
void StaticText::applyGeometry()
{
    RectControl::applyGeometry();
    // A one-line label is at least one line of its font tall, so descenders are not cut off;
    // it is transparent, so the extra pixels hide nothing.
    if (Widget() && !m_multiline && Height() > 0) {
        const int line = QFontMetrics(Widget()->font()).height();
        if (Widget()->height() < line)
            Widget()->resize(Widget()->width(), line);
    }
}

// Each position and size setter stores its value and reapplies the whole rectangle in one call.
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

// Stored even without a widget, so adopt can apply it later.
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

// The erase flag has no effect for plain rectangle controls: the widget is only scheduled for a
// repaint.
void RectControl::Refresh(bool)
{
    if (m_widget)
        m_widget->update();
}

// --- TextControl ----------------------------------------------------------------------------------

int TextControl::DefaultTextSize() { return 13; }

// Every font setter stores its field and rebuilds the complete font through applyFont, so the
// order of the calls does not matter.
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

// The font starts from the application font, not the widget's current one, so each call rebuilds
// it from the stored fields alone. It ends with applyGeometry because a one-line StaticText's
// minimum height depends on the font's line height.
void TextControl::applyFont()
{
    if (!Widget())
        return;
    QFont font = QApplication::font();
    // The layouts were drawn for a narrow UI font; the platform's DejaVu Sans would clip their
    // texts, so "System" is Liberation Sans (Arial's metric twin) wherever it is installed.
    static const bool narrow = QFontInfo(QFont("Liberation Sans")).family() == "Liberation Sans";
    // fontconfig gives "Times" a taller clone that clips lines laid out for Times; take its metric twin.
    static const bool times = (SubstituteFontFamily("Times", "Liberation Serif"), true);
    (void)times;
    // An empty name or "System" keeps the default family: Liberation Sans when installed,
    // otherwise the application font's family.
    if (!m_font.empty() && m_font != "System")
        font.setFamily(QString::fromStdString(m_font));
    else if (narrow)
        font.setFamily("Liberation Sans");
    // Sizes are pixels; anything not a sensible size falls back to the default.
    const double size = m_size;
    // Example: a size of 0, 500 or NaN gives 13 pixels; a size from 1 to 400 inclusive is
    // converted by ToInt32.
    int pixels = DefaultTextSize();
    if (std::isfinite(size) && size >= 1 && size <= 400)
        pixels = ToInt32(size);
    font.setPixelSize(pixels);
    font.setBold(m_bold);
    font.setItalic(m_italic);
    font.setUnderline(m_underline);
    Widget()->setFont(font);
    applyGeometry();
}

// One colour goes to the WindowText, ButtonText and Text roles, which different widget kinds draw
// their text with, so this one method serves every text control.
void TextControl::applyColor()
{
    if (!Widget())
        return;
    QPalette palette = Widget()->palette();
    palette.setColor(QPalette::WindowText, QColor(m_color.r, m_color.g, m_color.b));
    palette.setColor(QPalette::ButtonText, QColor(m_color.r, m_color.g, m_color.b));
    palette.setColor(QPalette::Text, QColor(m_color.r, m_color.g, m_color.b));
    Widget()->setPalette(palette);
}

// --- StaticText -----------------------------------------------------------------------------------

namespace {
// Turns CR LF and lone CR line ends into LF; CR LF is replaced first so it becomes one newline,
// not two. Example: "a\r\nb\rc" becomes "a\nb\nc".
QString displayText(const std::string& text)
{
    QString s = QString::fromStdString(text);
    s.replace("\r\n", "\n");
    s.replace('\r', '\n');
    return s;
}
}  // namespace

// The label shows plain text without rich-text interpretation, lets paint and mouse events through
// to what lies beneath, and has no margin or indent, so its text starts exactly at the control's
// left and top. applyLayout then sets wrapping and alignment.
void StaticText::Constructor()
{
    auto* label = new QLabel();
    label->setTextFormat(Qt::PlainText);
    label->setAutoFillBackground(false);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setFocusPolicy(Qt::NoFocus);
    label->setContentsMargins(0, 0, 0, 0);
    label->setMargin(0);
    label->setIndent(0);
    adopt(label);
    applyFont();
    applyColor();
    applyLayout();
}

// Without a widget the equality test is skipped, so the text is still stored.
void StaticText::SetText(const std::string& v)
{
    // The same text again changes nothing on screen; skip the relayout it would cost.
    if (v == m_text && Widget())
        return;
    m_text = v;
    if (auto* label = static_cast<QLabel*>(Widget()))
        label->setText(displayText(v));
}

// Geometry is reapplied because the one-line minimum height in applyGeometry holds only while the
// label is not multiline.
void StaticText::SetMultiline(bool v)
{
    m_multiline = v;
    applyLayout();
    applyGeometry();
}

void StaticText::SetTextAlign(int v)
{
    m_align = v;
    applyLayout();
}

void StaticText::applyLayout()
{
    auto* label = static_cast<QLabel*>(Widget());
    if (!label)
        return;
    label->setWordWrap(m_multiline);
    // Alignment codes: 1 centres, 2 aligns right, any other value aligns left; the text always
    // sits at the top.
    Qt::Alignment h = m_align == 1 ? Qt::AlignHCenter : m_align == 2 ? Qt::AlignRight : Qt::AlignLeft;
    label->setAlignment(h | Qt::AlignTop);
}

void StaticText::applyColor()
{
    TextControl::applyColor();
}

// --- TextField ------------------------------------------------------------------------------------

void TextField::Constructor()
{
    // The frame comes from m_border, so a border set before construction holds.
    auto* edit = new QLineEdit();
    edit->setFrame(m_border);
    edit->setTextMargins(0, 0, 0, 0);
    edit->setContentsMargins(0, 0, 0, 0);
    adopt(edit);
    applyFont();
    applyColor();
}

// The text lives only in the QLineEdit; without a widget the result is empty.
std::string TextField::Text() const
{
    auto* edit = static_cast<QLineEdit*>(Widget());
    return edit ? edit->text().toStdString() : std::string();
}

void TextField::SetText(const std::string& v)
{
    if (auto* edit = static_cast<QLineEdit*>(Widget())) {
        edit->setText(QString::fromStdString(v));
        // Moving the cursor to the start shows a long text from its beginning.
        edit->setCursorPosition(0);
    }
}

void TextField::SetBorder(bool v)
{
    m_border = v;
    if (auto* edit = static_cast<QLineEdit*>(Widget()))
        edit->setFrame(v);
}

void TextField::SetReadOnly(bool v)
{
    m_readOnly = v;
    if (auto* edit = static_cast<QLineEdit*>(Widget()))
        edit->setReadOnly(v);
}

void TextField::SetAlignment(int v)
{
    m_alignment = v;
    if (auto* edit = static_cast<QLineEdit*>(Widget()))
        edit->setAlignment((v == 2 ? Qt::AlignHCenter : v == 3 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

void TextField::SetBackColor(Color v)
{
    m_back = v;
    applyColor();
}

// The base call comes first; the palette read afterwards keeps its text colours and only adds the
// Base (background) role.
void TextField::applyColor()
{
    TextControl::applyColor();
    if (!Widget())
        return;
    QPalette palette = Widget()->palette();
    palette.setColor(QPalette::Base, QColor(m_back.r, m_back.g, m_back.b));
    Widget()->setPalette(palette);
}

// --- PushButton -----------------------------------------------------------------------------------

void PushButton::Constructor()
{
    auto* button = new QPushButton();
    adopt(button);
    applyFont();
    applyColor();
    // The connection's context is the button, so it ends when the button is deleted. The boundary
    // marks this as a handler started by Qt, so Dispatch catches and reports its exceptions here
    // instead of unwinding through Qt.
    QObject::connect(button, &QPushButton::clicked, button, [this] {
        detail::EventLoopBoundary boundary;
        RaiseEvent("Action");
    });
}

void PushButton::SetCaption(const std::string& v)
{
    m_caption = v;
    if (auto* button = static_cast<QPushButton*>(Widget()))
        button->setText(QString::fromStdString(v));
}

void PushButton::SetDefault(bool v)
{
    if (auto* button = static_cast<QPushButton*>(Widget()))
        button->setDefault(v);
}

// A disabled button does nothing. No boundary is set up, so when called from another handler the
// Dispatch call is nested and lets exceptions pass to the caller.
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
    // Qt calls this on each click to toggle the state; left empty, the checked state changes only
    // through showValue.
    void nextCheckState() override {}
};

}  // namespace

void RadioButton::Constructor()
{
    auto* button = new RadioWidget();
    // Qt's own exclusivity is off: SetValue does the grouping across the window's radio buttons
    // with the same InitialParent.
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

// Signals are blocked while the state is shown, so showing a value emits nothing; the previous
// block state is restored rather than forced off.
void RadioButton::showValue()
{
    if (auto* button = static_cast<QRadioButton*>(Widget())) {
        const bool blocked = button->blockSignals(true);
        button->setChecked(m_value);
        button->blockSignals(blocked);
    }
}

// Clearing never raises Action, and setting an already set button returns without an event.
// Example: A and B share an InitialParent and A is set; B.SetValue(true) clears A without A
// raising Action, sets B, then raises B's Action once.
void RadioButton::SetValue(bool v)
{
    if (!v) {
        m_value = false;
        showValue();
        return;
    }
    if (m_value)
        return;
    // Without a window, no other buttons are cleared.
    if (Window()) {
        for (Control* c : Window()->Controls()) {
            auto* other = dynamic_cast<RadioButton*>(c);
            if (other && other != this && other->m_value && other->InitialParent() == InitialParent()) {
                other->m_value = false;
                other->showValue();
            }
        }
    }
    m_value = true;
    showValue();
    RaiseEvent("Action");
}

// Behaves like a user click; a disabled button does nothing.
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
    // m_value is updated before the handler runs, so the handler reads the new state; a toggle
    // that matches the stored value raises nothing. SetValue blocks signals, so programmatic
    // changes never raise Action.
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

// --- PopupMenu ------------------------------------------------------------------------------------

void PopupMenu::Constructor()
{
    auto* combo = new QComboBox();
    adopt(combo);
    applyFont();
    applyColor();
}

// Rows are split at any line end and the first row is selected. Example: "Red\r\nGreen" gives two
// rows with Red selected; an empty string gives one empty row, and a trailing newline adds an
// empty last row.
void PopupMenu::SetInitialValue(const std::string& rows)
{
    DeleteAllRows();
    const QStringList list = displayText(rows).split('\n');
    for (const QString& row : list)
        AddRow(row.toStdString());
    if (ListCount() > 0)
        SetListIndex(0);
}

// Signals are blocked because adding the first row makes the combo box select it.
void PopupMenu::AddRow(const std::string& row)
{
    auto* combo = static_cast<QComboBox*>(Widget());
    const bool blocked = combo->blockSignals(true);
    combo->addItem(QString::fromStdString(row));
    combo->blockSignals(blocked);
}

void PopupMenu::DeleteAllRows()
{
    auto* combo = static_cast<QComboBox*>(Widget());
    const bool blocked = combo->blockSignals(true);
    combo->clear();
    combo->blockSignals(blocked);
}

// This and the other PopupMenu accessors use the widget unchecked, so they need Constructor to
// have run.
int PopupMenu::ListCount() const { return static_cast<QComboBox*>(Widget())->count(); }

std::string PopupMenu::List(int index) const
{
    auto* combo = static_cast<QComboBox*>(Widget());
    if (index < 0 || index >= combo->count())
        throw RuntimeException("row " + std::to_string(index) + " is out of range");
    return combo->itemText(index).toStdString();
}

int PopupMenu::ListIndex() const { return static_cast<QComboBox*>(Widget())->currentIndex(); }

// -1 selects nothing. Example: with three rows, -1 to 2 are accepted and 3 throws RuntimeException
// "row 3 is out of range".
void PopupMenu::SetListIndex(int index)
{
    auto* combo = static_cast<QComboBox*>(Widget());
    if (index < -1 || index >= combo->count())
        throw RuntimeException("row " + std::to_string(index) + " is out of range");
    const bool blocked = combo->blockSignals(true);
    combo->setCurrentIndex(index);
    combo->blockSignals(blocked);
}

std::string PopupMenu::Text() const { return static_cast<QComboBox*>(Widget())->currentText().toStdString(); }

// --- Canvas ---------------------------------------------------------------------------------------

class CanvasWidget : public QWidget {
public:
    // Holds a back-pointer to its Canvas and reads the backdrop and drawing layer from it on every
    // paint.
    explicit CanvasWidget(Canvas* owner) : m_owner(owner)
    {
        setAttribute(Qt::WA_TranslucentBackground);
        setAutoFillBackground(false);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The window system's repaints show the backdrop and the kept drawing; they run no handler.
        QPainter painter(this);
        // The backdrop goes first and the kept drawing over it, both unscaled at the top left.
        if (m_owner->m_backdrop)
            painter.drawImage(0, 0, m_owner->m_backdrop->Image());
        if (m_owner->m_graphics)
            painter.drawImage(0, 0, m_owner->m_graphics->Layer());
    }

private:
    Canvas* m_owner;
};

void Canvas::Constructor()
{
    auto* widget = new CanvasWidget(this);
    adopt(widget);
}

// The Paint handler runs the first time the canvas becomes visible while its window is shown;
// m_painted, set by RunPaint, keeps it from running again here.
void Canvas::SetVisible(bool v)
{
    RectControl::SetVisible(v);
    if (v && !m_painted && Window() && Window()->Widget()->isVisible())
        RunPaint();
}

void Canvas::SetBackdrop(PicturePtr picture)
{
    m_backdrop = std::move(picture);
    if (Widget())
        Widget()->update();
}

// The layer is at least 1×1: a width of 0 and a height of 50 give 1×50. It is rebuilt only when
// the size differs, and drawing then repaints just the changed area of the widget captured at
// rebuild time.
fw::Graphics& Canvas::Graphics()
{
    const int w = std::max(Width(), 1), h = std::max(Height(), 1);
    if (!m_graphics || m_graphics->Width() != w || m_graphics->Height() != h) {
        // A new size keeps what was drawn, and the colour and pen.
        auto resized = std::make_unique<fw::Graphics>(w, h);
        if (m_graphics) {
            resized->SetForeColor(m_graphics->ForeColor());
            resized->SetPenWidth(m_graphics->PenWidth());
            resized->SetPenHeight(m_graphics->PenHeight());
            resized->DrawLayer(m_graphics->Layer());
        }
        m_graphics = std::move(resized);
        QWidget* widget = Widget();
        m_graphics->SetChangedCallback([widget](const QRect& area) {
            if (widget && !area.isEmpty())
                widget->update(area);
        });
    }
    return *m_graphics;
}

void Canvas::SetAcceptFocus(bool v)
{
    if (Widget())
        Widget()->setFocusPolicy(v ? Qt::StrongFocus : Qt::NoFocus);
}

// Marks the canvas painted even with no Paint handler. Graphics() is called first so the layer
// exists at the current size; passing g by reference is sound because Dispatch runs the handler
// before returning.
void Canvas::RunPaint()
{
    m_painted = true;
    fw::Graphics& g = Graphics();
    if (m_paint)
        Dispatch(Name() + "_Paint", [this, &g] { m_paint(g); });
}

// Refresh(true) clears the layer and redraws it through Paint before scheduling a repaint;
// Refresh(false) only repaints what is kept.
void Canvas::Refresh(bool eraseBackground)
{
    if (eraseBackground) {
        Graphics().Clear();
        RunPaint();
    }
    if (Widget())
        Widget()->update();
}

// --- Line -----------------------------------------------------------------------------------------

class LineWidget : public QWidget {
public:
    explicit LineWidget(Line* owner) : m_owner(owner)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    // The end points are in the parent's coordinates; subtracting the widget's position maps them
    // into its own. The pen is at least 1 pixel wide, with flat caps and no antialiasing.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, false);
        const Color c = m_owner->m_color;
        QPen pen(QColor(c.r, c.g, c.b));
        pen.setWidth(std::max(m_owner->m_width, 1));
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        const QPoint origin = pos();
        painter.drawLine(QPoint(m_owner->m_x1, m_owner->m_y1) - origin, QPoint(m_owner->m_x2, m_owner->m_y2) - origin);
    }

private:
    Line* m_owner;
};

// place runs after adopt, so the box around the end points replaces the rectangle adopt applied.
void Line::Constructor()
{
    adopt(new LineWidget(this));
    place();
}

// Example: (10,20) to (30,20) with width 2 pads by 2 on each side, giving left 8, top 18, right
// 32, bottom 22, so a 25×5 widget at (8,18).
void Line::place()
{
    const int pad = std::max(m_width, 1);
    const int left = std::min(m_x1, m_x2) - pad;
    const int top = std::min(m_y1, m_y2) - pad;
    const int right = std::max(m_x1, m_x2) + pad;
    const int bottom = std::max(m_y1, m_y2) + pad;
    if (Widget()) {
        Widget()->setGeometry(left, top, right - left + 1, bottom - top + 1);
        Widget()->update();
    }
}

void Line::SetX1(int v)
{
    m_x1 = v;
    place();
}

void Line::SetY1(int v)
{
    m_y1 = v;
    place();
}

void Line::SetX2(int v)
{
    m_x2 = v;
    place();
}

void Line::SetY2(int v)
{
    m_y2 = v;
    place();
}

// The width changes the padding, so the box is recomputed.
void Line::SetBorderWidth(int v)
{
    m_width = v;
    place();
}

void Line::SetLineColor(Color v)
{
    m_color = v;
    if (Widget())
        Widget()->update();
}

// --- Rectangle ------------------------------------------------------------------------------------

class RectangleWidget : public QWidget {
public:
    explicit RectangleWidget(Rectangle* owner) : m_owner(owner) { setFocusPolicy(Qt::NoFocus); }

protected:
    // Fills everything, then draws top and left edges b pixels wide in the top-left colour and
    // bottom and right edges in the bottom-right colour; drawn in that order, the top-right and
    // bottom-left corners end up in the bottom-right colour. A negative border counts as 0.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const Color f = m_owner->m_fill;
        painter.fillRect(rect(), QColor(f.r, f.g, f.b));
        const int b = std::max(m_owner->m_border, 0);
        if (b == 0)
            return;
        const Color tl = m_owner->m_topLeft, br = m_owner->m_bottomRight;
        painter.fillRect(0, 0, width(), b, QColor(tl.r, tl.g, tl.b));
        painter.fillRect(0, 0, b, height(), QColor(tl.r, tl.g, tl.b));
        painter.fillRect(0, height() - b, width(), b, QColor(br.r, br.g, br.b));
        painter.fillRect(width() - b, 0, b, height(), QColor(br.r, br.g, br.b));
    }

private:
    Rectangle* m_owner;
};

void Rectangle::Constructor() { adopt(new RectangleWidget(this)); }

void Rectangle::SetFillColor(Color v)
{
    m_fill = v;
    if (Widget())
        Widget()->update();
}

void Rectangle::SetBorderWidth(int v)
{
    m_border = v;
    if (Widget())
        Widget()->update();
}

void Rectangle::SetTopLeftColor(Color v)
{
    m_topLeft = v;
    if (Widget())
        Widget()->update();
}

void Rectangle::SetBottomRightColor(Color v)
{
    m_bottomRight = v;
    if (Widget())
        Widget()->update();
}

// --- Timer ----------------------------------------------------------------------------------------

Timer::~Timer() { delete m_timer; }

// The QTimer has no parent and is deleted by ~Timer; the connection ends with it. update applies
// the mode, period and enabled flag stored so far.
void Timer::Constructor()
{
    m_timer = new QTimer();
    QObject::connect(m_timer, &QTimer::timeout, m_timer, [this] {
        detail::EventLoopBoundary boundary;
        Fire();
    });
    update();
}

void Timer::SetMode(int v)
{
    m_mode = v;
    update();
}

void Timer::SetPeriod(int v)
{
    m_period = v;
    update();
}

void Timer::SetEnabled(bool v)
{
    m_enabled = v;
    update();
}

// Mode 0 is off; update makes mode 1 single-shot and any other non-zero mode repeating.
bool Timer::Running() const { return m_enabled && m_mode != 0; }

// The period is at least 10 ms, so 0 becomes 10. The timer restarts only when stopped or when the
// interval changes, so setting the same period again keeps the current countdown.
void Timer::update()
{
    if (!m_timer)
        return;
    if (!Running()) {
        m_timer->stop();
        return;
    }
    const int period = std::max(m_period, 10);
    m_timer->setSingleShot(m_mode == 1);
    if (!m_timer->isActive() || m_timer->interval() != period)
        m_timer->start(period);
}

// A single-shot timer is switched to mode 0 before the handler runs, so Running is false during
// Action and the handler can set a mode again to restart it.
void Timer::Fire()
{
    if (m_mode == 1) {
        m_mode = 0;
        update();
    }
    RaiseEvent("Action");
}

}  // namespace fw
