/*
 * Starts the runtime, returning 1 if that fails, then registers the classes, runs start-up and the
 * loop, and releases everything on the way out.
 */
#include "app/startup.h"
#include "framework/application.h"

int main()
{
    if (!fw::RuntimeInit("velmora"))
        return 1;
    app::initialize();
    app::Main();
    app::finalize();
    return fw::RuntimeExit();
}
