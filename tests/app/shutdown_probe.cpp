// Starts and ends the program as its main does, with the About and Credits windows open at the quit,
// and checks that no menu, action or widget of the program is alive when the application object
// goes. Exits with 0 when none is; otherwise names what outlived it.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/about_window.h"
#include "app/credit_window.h"
#include "app/menu_bar.h"
#include "framework/fw.h"
#include "tests/app/probe.h"

namespace {

void watchItem(const fw::MenuItemPtr& item, std::vector<QPointer<QObject>>& watched)
{
    watched.emplace_back(item->Action());
    if (item->Menu())
        watched.emplace_back(item->Menu());
    for (int i = 0; i < item->Count(); ++i)
        watchItem(item->Item(i), watched);
}

}  // namespace

int main()
{
    if (!probe::StartAsMainDoes())
        return 2;

    std::weak_ptr<fw::MenuBar> bar;
    std::vector<QPointer<QObject>> watched;
    QTimer::singleShot(0, [&] {
        app::AboutWindow();
        app::CreditWindow();
        bar = fw::GetAppObject()->MenuBar();
        watchItem(fw::GetAppObject()->MenuBar(), watched);
        for (const fw::WindowPtr& w : fw::OpenWindows()) {
            watched.emplace_back(w->Widget());
            for (QObject* child : w->Widget()->findChildren<QObject*>())
                watched.emplace_back(child);
        }
        app::Menu()->Lookup("FileQuit")->Action()->trigger();
    });

    bool deleted = false;
    std::vector<std::string> alive;
    QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [&] {
        deleted = true;
        if (!bar.expired())
            alive.push_back("the menu bar");
        for (const QPointer<QObject>& object : watched)
            if (object)
                alive.push_back(std::string(object->metaObject()->className()) + " \"" +
                                object->objectName().toStdString() + "\"");
    });

    const int code = probe::RunAndEndAsMainDoes();

    if (!deleted) {
        std::fprintf(stderr, "the application object was not deleted\n");
        return 1;
    }
    if (watched.size() < 10) {
        std::fprintf(stderr, "only %zu objects were watched\n", watched.size());
        return 1;
    }
    for (const std::string& name : alive)
        std::fprintf(stderr, "outlived the application object: %s\n", name.c_str());
    std::printf("%zu menus, actions and widgets watched; %zu outlived the application object; exit code %d\n",
                watched.size(), alive.size(), code);
    return alive.empty() && code == 0 ? 0 : 1;
}
