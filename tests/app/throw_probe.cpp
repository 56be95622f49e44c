// Starts the program as its main does, opens the About and Credits windows, then lets an exception
// leave the event loop, as a handler outside the framework's dispatch would. It is reported once and
// the program ends the orderly way: the releases, then every exit handler, the one this registered
// first included, which says so on stdout; exit code 0.

#include <QTimer>
#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

#include "app/about_window.h"
#include "app/credit_window.h"
#include "framework/fw.h"
#include "tests/app/probe.h"

int main()
{
    // Registered before the runtime's own exit handler, so it runs after that one lets the exit go on.
    std::atexit([] {
        static const char kSaid[] = "exit handlers ran\n";
        [[maybe_unused]] const ssize_t written = ::write(1, kSaid, sizeof kSaid - 1);
    });
    if (!probe::StartAsMainDoes())
        return 2;
    QTimer::singleShot(0, [] {
        app::AboutWindow();
        app::CreditWindow();
        QTimer::singleShot(100, [] { throw std::runtime_error("thrown inside the event loop"); });
    });
    return probe::RunAndEndAsMainDoes();
}
