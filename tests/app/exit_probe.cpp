// Starts the program as its main does, opens the About and Credits windows and the Edit menu, then
// calls exit(3) from inside the event loop, as the window system's library does when the display goes
// away. The process must end with exit code 3 and nothing else: no crash in the exit handlers that
// would destroy Qt objects after Qt's own statics, no sanitizer report.

#include <QMenu>
#include <QTimer>
#include <cstdlib>

#include "app/about_window.h"
#include "app/credit_window.h"
#include "app/menu_bar.h"
#include "framework/fw.h"
#include "tests/app/probe.h"

int main()
{
    if (!probe::StartAsMainDoes())
        return 2;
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
    return probe::RunAndEndAsMainDoes();
}
