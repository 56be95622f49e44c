#pragma once
// The application object, the class registry, file types and the runtime around the event loop.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/menu.h"

namespace fw {

class Application {
public:
    virtual ~Application();
    const MenuBarPtr& MenuBar() const { return m_menuBar; }
    // Every open document window shows the new bar.
    void SetMenuBar(MenuBarPtr bar);

private:
    MenuBarPtr m_menuBar;
};

using ApplicationPtr = std::shared_ptr<Application>;

void RegisterAppObject(ApplicationPtr application);
ApplicationPtr GetAppObject();

// Classes by full name ("Window1.Window1"). Registering twice does nothing.
void RegisterClass(const std::string& fullName, const std::string& superclass);
bool IsClassRegistered(const std::string& fullName);
std::vector<std::string> RegisteredClasses();
// Registers the framework's own classes, in its order, ending with FileType.
void RegisterFrameworkClasses();

// Text set in the family from then on is drawn with the installed family instead (a layout's
// "Times" with its metric twin, where fontconfig would pick a clone of other proportions).
void SubstituteFontFamily(const std::string& family, const std::string& installed);

// A document type the application declares. Converting it to text registers it (once);
// destroying it takes the registration back.
class FileType {
public:
    FileType() = default;
    ~FileType();
    FileType(const FileType&) = delete;
    FileType& operator=(const FileType&) = delete;

    const std::string& Name() const { return m_name; }
    void SetName(const std::string& v) { m_name = v; }
    const std::string& Extensions() const { return m_extensions; }
    void SetExtensions(const std::string& v) { m_extensions = v; }
    const std::string& MacType() const { return m_macType; }
    void SetMacType(const std::string& v) { m_macType = v; }
    const std::string& MacCreator() const { return m_macCreator; }
    void SetMacCreator(const std::string& v) { m_macCreator = v; }

    std::string ToText();
    bool Registered() const { return m_registered; }

private:
    std::string m_name, m_extensions, m_macType, m_macCreator;
    bool m_registered = false;
};

using FileTypePtr = std::shared_ptr<FileType>;

struct FileTypeRecord {
    std::string name, extensions, macType, macCreator;
};
std::vector<FileTypeRecord> RegisteredFileTypes();

// --- runtime ---
// Starts Qt with the program name only. Returns false, after saying so on stderr, when no display can be
// reached or a screen shows fewer than 16 bits of colour.
bool RuntimeInit(const char* programName);
// Runs the start-up routine inside the framework's initialisation.
void RunFrameworkInitialization(const std::function<void()>& startup);
// The event loop; returns when the application quits. Its exit code is kept for RuntimeExit.
void RuntimeRun();
// Reports an exception that nothing handled.
void UnhandledException(const std::exception& e);
void UnhandledUnknownException();
// Stops the runtime and gives the process's exit code.
int RuntimeExit();
// Asks the event loop to end.
void Quit();

namespace detail {
// Registers, again, the exit handler that ends the process at once (its output flushed, no later
// handler run) when exit() is called before RuntimeExit, inside an event loop, or with an audio
// thread left behind. Handlers run newest first: this one runs before all registered until now.
void EndAtOnceOnExit();
}  // namespace detail

}  // namespace fw
