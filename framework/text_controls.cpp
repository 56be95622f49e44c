/*
 * Backs StaticText with a QLabel, TextField with a QLineEdit and PopupMenu with a QComboBox. Each
 * Constructor creates the widget, passes it to adopt and then applies the inherited font and
 * colour. Most setters store the value in a field and touch the widget only when one exists.
 * PopupMenu works only through the combo box, so its methods are for use after Constructor. Row
 * changes and index changes are made with the combo box's signals blocked, so they reach no
 * connected slot.
 */
#include "framework/text_controls.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include "framework/exceptions.h"

namespace fw {

// --- StaticText -----------------------------------------------------------------------------------

namespace {
// "\r\n" is replaced before lone "\r". Otherwise one CRLF line end would become two newlines:
// "a\r\nb\rc" becomes "a\nb\nc".
QString displayText(const std::string& text)
{
    QString s = QString::fromStdString(text);
    s.replace("\r\n", "\n");
    s.replace('\r', '\n');
    return s;
}
}  // namespace

void StaticText::Constructor()
{
    auto* label = new QLabel();
    // With PlainText format, text containing markup characters is shown literally and is never
    // interpreted as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAutoFillBackground(false);
    label->setAttribute(Qt::WA_TranslucentBackground);
    // The label ignores the mouse, so a click lands on whatever lies beneath it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setFocusPolicy(Qt::NoFocus);
    label->setContentsMargins(0, 0, 0, 0);
    label->setMargin(0);
    label->setIndent(0);
    adopt(label);
    // Font, colour and layout are applied only after adopt, because applyLayout does nothing while
    // Widget() is null.
    applyFont();
    applyColor();
    applyLayout();
}

void StaticText::SetText(const std::string& v)
{
    // The same text again changes nothing on screen; skip the relayout it would cost.
    if (v == m_text && Widget())
        return;
    m_text = v;
    // The label shows the text with normalised line ends, while m_text keeps the text exactly as
    // given.
    if (auto* label = static_cast<QLabel*>(Widget()))
        label->setText(displayText(v));
}

void StaticText::SetMultiline(bool v)
{
    m_multiline = v;
    applyLayout();
    // The geometry is reapplied because the minimum height rule in applyGeometry depends on
    // m_multiline.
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
    // 1 means centre and 2 means right. Any other value, negative ones included, falls back to
    // left. The text always sits at the top.
    Qt::Alignment h = m_align == 1 ? Qt::AlignHCenter : m_align == 2 ? Qt::AlignRight : Qt::AlignLeft;
    label->setAlignment(h | Qt::AlignTop);
}

void StaticText::applyColor()
{
    TextControl::applyColor();
}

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

// --- TextField ------------------------------------------------------------------------------------

void TextField::Constructor()
{
    auto* edit = new QLineEdit();
    // The frame comes from m_border, so a border set before Constructor takes effect here.
    edit->setFrame(m_border);
    edit->setTextMargins(0, 0, 0, 0);
    edit->setContentsMargins(0, 0, 0, 0);
    adopt(edit);
    applyFont();
    applyColor();
}

std::string TextField::Text() const
{
    auto* edit = static_cast<QLineEdit*>(Widget());
    return edit ? edit->text().toStdString() : std::string();
}

void TextField::SetText(const std::string& v)
{
    if (auto* edit = static_cast<QLineEdit*>(Widget())) {
        edit->setText(QString::fromStdString(v));
        // The cursor goes back to the start so that a long text shows its beginning, not its end.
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

void TextField::applyColor()
{
    // The inherited colours are applied first. Then the Base palette role, which is the field's
    // background, is set from m_back.
    TextControl::applyColor();
    if (!Widget())
        return;
    QPalette palette = Widget()->palette();
    palette.setColor(QPalette::Base, QColor(m_back.r, m_back.g, m_back.b));
    Widget()->setPalette(palette);
}
// --- PopupMenu ------------------------------------------------------------------------------------

void PopupMenu::Constructor()
{
    auto* combo = new QComboBox();
    adopt(combo);
    applyFont();
    applyColor();
}

// The list is cleared, and then each line becomes a row. "a\nb\n" gives three rows with an empty
// last row, and "" gives one empty row. Row 0 is then selected.
void PopupMenu::SetInitialValue(const std::string& rows)
{
    DeleteAllRows();
    const QStringList list = displayText(rows).split('\n');
    for (const QString& row : list)
        AddRow(row.toStdString());
    if (ListCount() > 0)
        SetListIndex(0);
}

void PopupMenu::AddRow(const std::string& row)
{
    auto* combo = static_cast<QComboBox*>(Widget());
    // blockSignals returns the previous state, which is restored afterwards. A caller that had
    // already blocked signals stays blocked.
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

int PopupMenu::ListCount() const { return static_cast<QComboBox*>(Widget())->count(); }

std::string PopupMenu::List(int index) const
{
    auto* combo = static_cast<QComboBox*>(Widget());
    // Valid indexes run from 0 to count-1. Any other index throws, including on an empty list.
    if (index < 0 || index >= combo->count())
        throw RuntimeException("row " + std::to_string(index) + " is out of range");
    return combo->itemText(index).toStdString();
}

int PopupMenu::ListIndex() const { return static_cast<QComboBox*>(Widget())->currentIndex(); }

void PopupMenu::SetListIndex(int index)
{
    auto* combo = static_cast<QComboBox*>(Widget());
    // -1 is accepted as well: it clears the selection, after which Text is empty.
    if (index < -1 || index >= combo->count())
        throw RuntimeException("row " + std::to_string(index) + " is out of range");
    const bool blocked = combo->blockSignals(true);
    combo->setCurrentIndex(index);
    combo->blockSignals(blocked);
}

std::string PopupMenu::Text() const { return static_cast<QComboBox*>(Widget())->currentText().toStdString(); }

}  // namespace fw
