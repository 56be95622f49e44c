#include "framework/application.h"

#include <QApplication>
#include <QFont>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "framework/dispatch.h"
#include "framework/sound.h"
#include "framework/window.h"

namespace fw {

namespace {

ApplicationPtr& appObject()
{
    static ApplicationPtr app;
    return app;
}

std::vector<std::pair<std::string, std::string>>& classes()
{
    static std::vector<std::pair<std::string, std::string>> list;
    return list;
}

std::vector<FileTypeRecord>& fileTypes()
{
    static std::vector<FileTypeRecord> list;
    return list;
}

QApplication* g_qapp = nullptr;
int g_exitCode = 0;
std::string g_programName;

}  // namespace

Application::~Application() = default;

void Application::SetMenuBar(MenuBarPtr bar)
{
    m_menuBar = std::move(bar);
    if (GetAppObject().get() == this)
        for (const WindowPtr& w : OpenWindows())
            w->RefreshMenuBar();
}

void RegisterAppObject(ApplicationPtr application)
{
    appObject() = std::move(application);
    for (const WindowPtr& w : OpenWindows())
        w->RefreshMenuBar();
}

ApplicationPtr GetAppObject() { return appObject(); }

void RegisterClass(const std::string& fullName, const std::string& superclass)
{
    if (IsClassRegistered(fullName))
        return;
    classes().emplace_back(fullName, superclass);
}

bool IsClassRegistered(const std::string& fullName)
{
    const auto& list = classes();
    return std::any_of(list.begin(), list.end(), [&](const auto& c) { return c.first == fullName; });
}

std::vector<std::string> RegisteredClasses()
{
    std::vector<std::string> names;
    for (const auto& c : classes())
        names.push_back(c.first);
    return names;
}

void RegisterFrameworkClasses()
{
    static const std::pair<const char*, const char*> kClasses[] = {
        {"Application", ""},       {"Window", ""},           {"Control", ""},
        {"RectControl", "Control"}, {"TextControl", "RectControl"}, {"StaticText", "TextControl"},
        {"TextField", "TextControl"}, {"PushButton", "TextControl"}, {"RadioButton", "TextControl"},
        {"CheckBox", "TextControl"}, {"GroupBox", "TextControl"}, {"PopupMenu", "TextControl"},
        {"Canvas", "RectControl"},  {"Line", "RectControl"},  {"Rectangle", "RectControl"},
        {"Timer", "Control"},       {"Graphics", ""},         {"Picture", ""},
        {"Sound", ""},              {"FolderItem", ""},       {"MenuItem", ""},
        {"MenuBar", "MenuItem"},    {"QuitMenuItem", "MenuItem"}, {"AppleMenuItem", "MenuItem"},
        {"FileType", ""},
    };
    for (const auto& [name, superclass] : kClasses)
        RegisterClass(name, superclass);
}

void SubstituteFontFamily(const std::string& family, const std::string& installed)
{
    const QString from = QString::fromStdString(family);
    const QString to = QString::fromStdString(installed);
    if (!QFont::substitutes(from).contains(to))
        QFont::insertSubstitution(from, to);
}

FileType::~FileType()
{
    if (!m_registered)
        return;
    auto& list = fileTypes();
    auto it = std::find_if(list.begin(), list.end(), [this](const FileTypeRecord& r) { return r.name == m_name; });
    if (it != list.end())
        list.erase(it);
}

std::string FileType::ToText()
{
    if (!m_registered) {
        m_registered = true;
        fileTypes().push_back({m_name, m_extensions, m_macType, m_macCreator});
    }
    return m_name;
}

std::vector<FileTypeRecord> RegisteredFileTypes() { return fileTypes(); }

namespace {

// One line of the program's own when no window can be opened, whatever the reason.
void sayNoDisplay(const std::string& why)
{
    const char* name = g_programName.c_str();
    std::fprintf(stderr, "%s: %s; run it in a desktop session, or under a virtual display with: xvfb-run %s\n", name,
                 why.c_str(), name);
    std::fflush(stderr);
}

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};
std::vector<HeldMessage> g_heldMessages;

// While Qt starts, its messages are held back: when the window system cannot be reached Qt ends
// the process with a page of its own, and this says it in one line and exits with 1 instead.
void startupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        const char* platform = std::getenv("QT_QPA_PLATFORM");
        const char* display = std::getenv("DISPLAY");
        if (platform && *platform && std::string(platform).rfind("xcb", 0) != 0)
            sayNoDisplay("cannot start the window system \"" + std::string(platform) + "\"");
        else
            sayNoDisplay("cannot open the display \"" + std::string(display ? display : "") + "\"");
        std::_Exit(1);
    }
    g_heldMessages.push_back({type, context.category ? context.category : "", text});
}

}  // namespace

bool RuntimeInit(const char* programName)
{
    g_programName = programName;
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const bool headlessPlatform = platform && (std::string(platform).rfind("offscreen", 0) == 0 ||
                                               std::string(platform).rfind("minimal", 0) == 0 ||
                                               std::string(platform).rfind("vnc", 0) == 0);
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!headlessPlatform && (!display || !*display) && (!wayland || !*wayland)) {
        sayNoDisplay("no display to open a window on (DISPLAY is not set)");
        return false;
    }
    // Qt gets the program name and nothing else from the command line.
    static int argc = 1;
    static char* argv[] = {g_programName.data(), nullptr};
    const QtMessageHandler previous = qInstallMessageHandler(startupMessageHandler);
    g_qapp = new QApplication(argc, argv);
    qInstallMessageHandler(previous);
    // Qt started: what it said on the way goes out as it would have.
    for (const HeldMessage& m : g_heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.empty() ? nullptr : m.category.c_str());
        qt_message_output(m.type, context, m.text);
    }
    g_heldMessages.clear();
    QApplication::setApplicationName(QString::fromStdString(g_programName));
    return true;
}

void RunFrameworkInitialization(const std::function<void()>& startup)
{
    if (startup)
        startup();
}

void RuntimeRun() { g_exitCode = QApplication::exec(); }

void UnhandledException(const std::exception& e) { ReportException("the application", e); }

void UnhandledUnknownException() { ReportUnknownException("the application"); }

int RuntimeExit()
{
    // Nothing of Qt's may outlive the application object: the audio thread stops, and the application
    // object lets go of its menu bar with its menus and actions (the windows went at shut-down).
    ShutDownAudio();
    appObject().reset();
    delete g_qapp;
    g_qapp = nullptr;
    return g_exitCode;
}

void Quit() { QCoreApplication::exit(0); }

}  // namespace fw
