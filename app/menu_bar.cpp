/*
 * Builds the menu bar from row tables. Each row makes an item of the class its ItemClass names and
 * sets its name, text and shortcut. The item is then appended either to the bar or to the menu
 * named in the row. app::Menu makes the bar once and keeps it in Menu::_implicitInstance.
 */
#include "app/menu_bar.h"

#include <string>

#include "framework/application.h"
#include "framework/exceptions.h"

std::shared_ptr<Menu> Menu::_implicitInstance;

namespace {

enum class ItemClass { Item, Quit, About };

struct MenuRow {
    const char* menu;      // the menu the item goes into; nullptr for a menu on the bar
    ItemClass itemClass;
    const char* name;
    const char* text;
    const char* shortcut;  // nullptr: never set
};

// A menu's own row must come before its items, since build looks the menu up on the bar by name as
// each item is added.
const MenuRow kFileMenu[] = {
    {nullptr, ItemClass::Item, "UntitledMenu2", "File", ""},
    {"UntitledMenu2", ItemClass::Quit, "FileQuit", "Quit", "Cmd+Q"},
};

const MenuRow kEditMenu[] = {
    {nullptr, ItemClass::Item, "UntitledMenu0", "Edit", ""},
    {"UntitledMenu0", ItemClass::Item, "EditUndo", "Undo", "Cmd+Z"},
    {"UntitledMenu0", ItemClass::Item, "UntitledMenu1", "-", nullptr},
    {"UntitledMenu0", ItemClass::Item, "EditCut", "Cut", "Cmd+X"},
    {"UntitledMenu0", ItemClass::Item, "EditCopy", "Copy", "Cmd+C"},
    {"UntitledMenu0", ItemClass::Item, "EditPaste", "Paste", "Cmd+V"},
    {"UntitledMenu0", ItemClass::Item, "EditClear", "Clear", ""},
    {"UntitledMenu0", ItemClass::About, "AppleAbout", "About Velmra", ""},
};

// Plain rows fall through to a MenuItem, while Quit and About rows get the framework's special
// item classes.
fw::MenuItemPtr newItem(ItemClass c)
{
    switch (c) {
    case ItemClass::Quit:
        return std::make_shared<fw::QuitMenuItem>();
    case ItemClass::About:
        return std::make_shared<fw::AppleMenuItem>();
    case ItemClass::Item:
        break;
    }
    return std::make_shared<fw::MenuItem>();
}

template <size_t N>
void build(Menu& bar, const MenuRow (&rows)[N])
{
    for (const MenuRow& row : rows) {
        fw::MenuItemPtr item = newItem(row.itemClass);
        item->Constructor();
        item->SetName(row.name);
        item->SetAutoEnable(true);
        item->SetText(row.text);
        // An empty shortcut is still passed on. Only nullptr skips the call, as for the separator
        // row "-".
        if (row.shortcut)
            item->SetKeyboardShortcut(row.shortcut);
        if (!row.menu) {
            bar.Append(item);
            continue;
        }
        // A row that names a menu not yet on the bar throws NilObjectException.
        fw::MenuItemPtr menu = bar.Child(row.menu);
        if (!menu)
            throw fw::NilObjectException(std::string("no menu named ") + row.menu);
        menu->Append(item);
    }
}

}  // namespace

void Menu::RegisterClass() { fw::RegisterClass(kClassName, "MenuBar"); }

void Menu::Constructor()
{
    // File is built first, so it comes before Edit on the bar.
    Untitled1();
    Untitled2();
}

void Menu::Untitled1() { build(*this, kFileMenu); }

void Menu::Untitled2() { build(*this, kEditMenu); }

namespace app {

std::shared_ptr<::Menu> Menu()
{
    // The bar is built and constructed before it is stored. A construction that throws leaves the
    // instance empty, so the next call tries again.
    if (!::Menu::_implicitInstance) {
        auto bar = std::make_shared<::Menu>();
        bar->Constructor();
        ::Menu::_implicitInstance = bar;
    }
    return ::Menu::_implicitInstance;
}

}  // namespace app
