// Starts the program as its main does, then calls exit(3), as the window system's library does when
// the display goes away:
//   start-up    at the end of the start-up routine, with About and Credits made too;
//   event-loop  from inside the event loop, after About, Credits and the Edit menu were opened.
// The process must end there and then with exit code 3 and nothing else: no crash in the exit
// handlers that would destroy the program's objects after what they use, no sanitizer report, and no
// exit handler registered before the runtime's (this one says so on stdout).

#include <QMenu>
#include <QTimer>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "app/about_window.h"
#include "app/credit_window.h"
#include "app/menu_bar.h"
#include "app/startup.h"
#include "framework/fw.h"
#include "tests/app/probe.h"

int main(int argc, char** argv)
{
    const std::string where = argc > 1 ? argv[1] : "";
    std::atexit([] {
        static const char kSaid[] = "an exit handler ran after the exit\n";
        [[maybe_unused]] const ssize_t written = ::write(1, kSaid, sizeof kSaid - 1);
    });
    if (!probe::StartAsMainDoes())
        return 2;
    if (where == "start-up") {
        fw::RunFrameworkInitialization([] {
            app::Startup();
            app::AboutWindow();
            app::CreditWindow();
            std::exit(3);
        });
    } else if (where == "event-loop") {
        QTimer::singleShot(0, [] {
            app::AboutWindow();
            app::CreditWindow();
            QMenu* edit = app::Menu()->Lookup("UntitledMenu0")->Menu();
            edit->popup(QPoint(10, 10));
            QTimer::singleShot(100, [edit] {
                edit->close();
                QTimer::singleShot(100, [] { std::exit(3); });
            });
        });
    } else {
        return 2;
    }
    return probe::RunAndEndAsMainDoes();
}
