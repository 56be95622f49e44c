#pragma once
// The program's start and end as its main runs them, offscreen and with the built bundle's pictures
// and sound, for the probes that watch what happens around them.

#include <cstdlib>

#include "app/startup.h"
#include "framework/fw.h"

namespace probe {

// False when the runtime could not start.
inline bool StartAsMainDoes()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    fw::SetExecutablePathForTesting(VELMORA_BUNDLE_DIR "/bin/velmora");
    if (!fw::RuntimeInit("velmora"))
        return false;
    app::initialize();
    return true;
}

// The event loop, the releases and the runtime's exit; gives the exit code.
inline int RunAndEndAsMainDoes()
{
    app::Main();
    app::finalize();
    return fw::RuntimeExit();
}

}  // namespace probe
