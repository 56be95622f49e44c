#pragma once
// Menus and their items. An item with children is a menu. Handlers of the program are bound by
// item name on the front window; items without one do what the framework gives them.

#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace fw {

class MenuItem;
using MenuItemPtr = std::shared_ptr<MenuItem>;

class MenuItem : public std::enable_shared_from_this<MenuItem> {
public:
    MenuItem();
    virtual ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    virtual void Constructor() {}

    const std::string& Name() const { return m_name; }
    void SetName(const std::string& v) { m_name = v; }
    const std::string& Text() const { return m_text; }
    void SetText(const std::string& v);
    // "Cmd+Q" and the like; Cmd means Ctrl off the Mac.
    const std::string& KeyboardShortcut() const { return m_shortcut; }
    void SetKeyboardShortcut(const std::string& v);
    bool KeyboardShortcutWasSet() const { return m_shortcutSet; }
    bool AutoEnable() const { return m_autoEnable; }
    void SetAutoEnable(bool v) { m_autoEnable = v; }
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool v);

    void Append(const MenuItemPtr& item);
    int Count() const { return static_cast<int>(m_children.size()); }
    MenuItemPtr Item(int index) const;
    // The direct child of that name, or nothing.
    MenuItemPtr Child(const std::string& name) const;
    // The item of that name anywhere below this one, or nothing.
    MenuItemPtr Lookup(const std::string& name) const;

    // The user chose the item: the front window's handler for its name, else the framework's own action.
    void Choose();

    QAction* Action() const { return m_action; }
    QMenu* Menu() const { return m_menu; }

protected:
    // What the item does when no window handles it.
    virtual void defaultAction();

private:
    std::string m_name, m_text, m_shortcut;
    bool m_shortcutSet = false;
    bool m_autoEnable = true;
    bool m_enabled = true;
    std::vector<MenuItemPtr> m_children;
    QAction* m_action = nullptr;
    QMenu* m_menu = nullptr;
};

// Quits the application.
class QuitMenuItem : public MenuItem {
protected:
    void defaultAction() override;
};

// The About item; on the Mac it moves to the application menu, elsewhere it stays where it is appended.
class AppleMenuItem : public MenuItem {};

class MenuBar : public MenuItem {
public:
    // A native bar for one window, showing this bar's menus.
    QMenuBar* CreateNativeMenuBar(QWidget* parent) const;
};

using MenuBarPtr = std::shared_ptr<MenuBar>;

// "Cmd+Q" -> "Ctrl+Q".
std::string NativeShortcut(const std::string& shortcut);

}  // namespace fw
