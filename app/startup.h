#pragma once
// The frame of the process around the framework: start-up, the event loop, shut-down.

#include <functional>
#include <string>

namespace app {

// Registers the program's classes under their full names, after the framework's own.
void initialize();
// The framework's start with the start-up routine, then the event loop; an exception that
// escapes either is reported once and the program goes on to shut down.
void Main();
// The start-up routine: the file type, the application object with its menu bar, the main window.
void Startup();
void InitFileTypes();
void NewAppInstance();
void ApplicationAddMenuHandlers();
void MakeDefaultView();
// The releases at shut-down, in their order: the sound, the framework's window lists, the file
// type (which deregisters it), the menu bar.
void finalize();

// Tests watch the order: the observer hears each step's name as the step begins.
void SetStepObserverForTesting(std::function<void(const std::string&)> observer);

}  // namespace app
