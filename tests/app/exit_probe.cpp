// Starts the program as its main does, with About and Credits made, and ends it another way than a
// quit:
//   start-up    exit(3) at the end of the start-up routine;
//   event-loop  exit(3) from inside the event loop, after the Edit menu was opened and closed, as the
//               window system's library does when the display goes away;
//   exception   an exception thrown inside the event loop, as a handler outside the framework's
//               dispatch would.
// An exit must end the process there and then with its code: no crash in the exit handlers that would
// destroy the program's objects after what they use, no sanitizer report, and no exit handler
// registered before the runtime's. An exception is reported once, and the program then ends the
// orderly way, through the releases and every exit handler, with exit code 0. The exit handler this
// registers first says "exit handlers ran" on stdout.

#include <QMenu>
#include <QTimer>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "app/about_window.h"
#include "app/credit_window.h"
#include "app/menu_bar.h"
#include "app/startup.h"
#include "framework/fw.h"
#include "tests/app/probe.h"

namespace {

void makeAboutAndCredits()
{
    app::AboutWindow();
    app::CreditWindow();
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string how = argc > 1 ? argv[1] : "";
    std::atexit([] {
        static const char kSaid[] = "exit handlers ran\n";
        [[maybe_unused]] const ssize_t written = ::write(1, kSaid, sizeof kSaid - 1);
    });
    if (!probe::StartAsMainDoes())
        return 2;
    if (how == "start-up") {
        fw::RunFrameworkInitialization([] {
            app::Startup();
            makeAboutAndCredits();
            std::exit(3);
        });
    } else if (how == "event-loop") {
        QTimer::singleShot(0, [] {
            makeAboutAndCredits();
            QMenu* edit = app::Menu()->Lookup("UntitledMenu0")->Menu();
            edit->popup(QPoint(10, 10));
            QTimer::singleShot(100, [edit] {
                edit->close();
                QTimer::singleShot(100, [] { std::exit(3); });
            });
        });
    } else if (how == "exception") {
        QTimer::singleShot(0, [] {
            makeAboutAndCredits();
            QTimer::singleShot(100, [] { throw std::runtime_error("thrown inside the event loop"); });
        });
    } else {
        return 2;
    }
    return probe::RunAndEndAsMainDoes();
}
