#pragma once
// The frame of the process around the framework: start-up, the event loop, shut-down.

namespace app {

// Registers the program's classes under their full names.
void initialize();
// The framework's start with the start-up routine, then the event loop; an exception that
// escapes either is reported once and the program goes on to shut down.
void Main();
// The start-up routine: the main window (and whatever the program sets up before it).
void Startup();
void MakeDefaultView();
// The releases at shut-down, in their order.
void finalize();

}  // namespace app
