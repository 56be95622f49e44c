/*
 * Each MenuItem creates its own QAction, plus a QMenu once a child is appended; the children's
 * actions go into that menu, and MenuBar copies its items' menus or actions into a QMenuBar.
 * Choosing an item first offers its name to the front window's handler, then falls back to
 * defaultAction, which subclasses override. Both Qt callbacks run inside an EventLoopBoundary.
 */
#include "framework/menu.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "framework/application.h"
#include "framework/dispatch.h"
#include "framework/window.h"

namespace fw {

std::string NativeShortcut(const std::string& shortcut)
{
    std::string s = shortcut;
    const std::string cmd = "Cmd";
    // The search resumes past the four-letter replacement, so "Ctrl" is never rescanned; "Cmd+Q"
    // becomes "Ctrl+Q".
    for (size_t pos = s.find(cmd); pos != std::string::npos; pos = s.find(cmd, pos + 4))
        s.replace(pos, cmd.size(), "Ctrl");
    return s;
}

MenuItem::MenuItem() : m_action(new QAction())
{
    // With m_action as context, the connection ends when the destructor deletes the action, so the
    // lambda never reaches a destroyed item.
    QObject::connect(m_action, &QAction::triggered, m_action, [this] {
        detail::EventLoopBoundary boundary;
        Choose();
    });
}

MenuItem::~MenuItem()
{
    delete m_menu;
    delete m_action;
}

void MenuItem::SetText(const std::string& v)
{
    m_text = v;
    // "-" makes the item a separator line, without a text of its own.
    m_action->setSeparator(v == "-");
    m_action->setText(v == "-" ? QString() : QString::fromStdString(v));
    if (m_menu)
        m_menu->setTitle(QString::fromStdString(v));
}

void MenuItem::SetKeyboardShortcut(const std::string& v)
{
    m_shortcut = v;
    // Kept apart from the text, so that a shortcut set to an empty string still counts as set.
    m_shortcutSet = true;
    m_action->setShortcut(QKeySequence(QString::fromStdString(NativeShortcut(v))));
}

void MenuItem::SetEnabled(bool v)
{
    m_enabled = v;
    m_action->setEnabled(v);
}

void MenuItem::Append(const MenuItemPtr& item)
{
    if (!item)
        return;
    m_children.push_back(item);
    if (!m_menu) {
        // The submenu appears with the first child and takes the current text as its title;
        // SetText keeps that title in step afterwards.
        m_menu = new QMenu(QString::fromStdString(m_text));
        QObject::connect(m_menu, &QMenu::aboutToShow, m_menu, [] {
            detail::EventLoopBoundary boundary;
            if (WindowPtr front = FrontWindow())
                front->handleMenuOpening();
        });
        m_action->setMenu(m_menu);
    }
    // Only the child's action goes into the Qt menu; m_children keeps the child itself alive.
    m_menu->addAction(item->m_action);
}

MenuItemPtr MenuItem::Item(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return m_children[static_cast<size_t>(index)];
}

MenuItemPtr MenuItem::Child(const std::string& name) const
{
    for (const MenuItemPtr& child : m_children)
        if (child->Name() == name)
            return child;
    return nullptr;
}

MenuItemPtr MenuItem::Lookup(const std::string& name) const
{
    // Depth first: a child is matched before its descendants, and the first match in that order
    // wins.
    for (const MenuItemPtr& child : m_children) {
        if (child->Name() == name)
            return child;
        if (MenuItemPtr found = child->Lookup(name))
            return found;
    }
    return nullptr;
}

void MenuItem::Choose()
{
    // When the front window handles the name, the default action is skipped.
    if (WindowPtr front = FrontWindow())
        if (front->RunMenuHandler(m_name))
            return;
    defaultAction();
}

void MenuItem::defaultAction()
{
    // The standard Edit items act on the text field that has the focus.
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!edit)
        return;
    // Any other name does nothing.
    if (m_name == "EditUndo")
        edit->undo();
    else if (m_name == "EditCut")
        edit->cut();
    else if (m_name == "EditCopy")
        edit->copy();
    else if (m_name == "EditPaste")
        edit->paste();
    else if (m_name == "EditClear")
        edit->del();
}

void QuitMenuItem::defaultAction() { Quit(); }

QMenuBar* MenuBar::CreateNativeMenuBar(QWidget* parent) const
{
    auto* bar = new QMenuBar(parent);
    // Keeps the bar inside the window instead of the platform's global menu bar.
    bar->setNativeMenuBar(false);
    for (int i = 0; i < Count(); ++i) {
        MenuItemPtr item = Item(i);
        if (item->Menu())
            bar->addMenu(item->Menu());
        else
            bar->addAction(item->Action());
    }
    return bar;
}

}  // namespace fw
