#include "framework/application.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QFont>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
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

std::string displayName()
{
    const char* display = std::getenv("DISPLAY");
    return display ? display : "";
}

// One line of the program's own when no window can be opened, whatever the reason.
void sayNoDisplay(const std::string& why)
{
    const char* name = g_programName.c_str();
    std::fprintf(stderr, "%s: %s; run it in a desktop session, or under a virtual display with: xvfb-run %s\n", name,
                 why.c_str(), name);
    std::fflush(stderr);
}

// --- the end of the process --------------------------------------------------------------------

// From the start of the runtime to its orderly exit, and while an event loop runs, the process may
// only end through RuntimeExit. Any other exit (the window system's library calls exit() when the
// display goes away) ends the process at once: the exit handlers that would follow destroy Qt
// objects held in statics after Qt's own statics are gone. So does any exit while an audio thread
// stuck in the audio system is left behind: the multimedia library's exit code would wait for it.
std::atomic<bool> g_runtimeStarted{false};
std::atomic<int> g_eventLoops{0};
std::atomic<bool> g_displayLost{false};

void endAtOnce(int status, void*)
{
    if (!g_runtimeStarted && g_eventLoops == 0 && !detail::AudioThreadLeftBehind())
        return;
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace

// Exit handlers run newest first: registered again at each stage, the latest registration runs
// before whatever was set up in between.
void detail::EndAtOnceOnExit() { ::on_exit(endAtOnce, nullptr); }

namespace {

// Once Qt runs: a lost display is said in one line of the program's own, everything else goes on
// to the handler that was there before (Qt's default one when none was installed).
QtMessageHandler g_previousHandler = nullptr;

void runMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("The X11 connection broke"))) {
        if (!g_displayLost.exchange(true)) {
            std::fprintf(stderr, "%s: lost the connection to the display \"%s\"\n", g_programName.c_str(),
                         displayName().c_str());
            std::fflush(stderr);
        }
        return;
    }
    g_previousHandler(type, context, text);
}

// --- start-up ----------------------------------------------------------------------------------

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};
// Qt may speak from other threads while it starts.
std::mutex g_heldMutex;
std::vector<HeldMessage> g_heldMessages;

// Qt's reason in one line: what it said while starting, then the first sentence of its fatal
// message (the rest is advice about reinstalling and the list of plugins).
std::string startupFailure(const QString& fatal)
{
    QStringList parts;
    {
        std::lock_guard<std::mutex> lock(g_heldMutex);
        for (const HeldMessage& m : g_heldMessages)
            if (m.type != QtDebugMsg)
                parts << m.text.simplified();
    }
    const QString first = fatal.section(QLatin1Char('\n'), 0, 0).simplified();
    const qsizetype end = first.indexOf(QLatin1String(". "));
    parts << (end < 0 ? first : first.left(end + 1));
    parts.removeAll(QString());
    parts.removeDuplicates();
    for (QString& part : parts)
        if (!part.endsWith(QLatin1Char('.')))
            part += QLatin1Char('.');
    return parts.join(QLatin1Char(' ')).toStdString();
}

bool heldMessageSays(const char* phrase)
{
    std::lock_guard<std::mutex> lock(g_heldMutex);
    return std::any_of(g_heldMessages.begin(), g_heldMessages.end(), [phrase](const HeldMessage& m) {
        return m.text.contains(QLatin1String(phrase), Qt::CaseInsensitive);
    });
}

// While Qt starts, its messages are held back: when the window system cannot be started Qt ends
// the process with a page of its own, and this says it in one line and exits with 1 instead.
void startupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        if (heldMessageSays("could not connect to display"))
            sayNoDisplay("cannot open the display \"" + displayName() + "\"");
        else
            std::fprintf(stderr, "%s: cannot start the window system: %s\n", g_programName.c_str(),
                         startupFailure(text).c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    std::lock_guard<std::mutex> lock(g_heldMutex);
    g_heldMessages.push_back({type, context.category ? context.category : "", text});
}

// Descriptors 0, 1 and 2 that are closed are opened on /dev/null, so that no file or connection the
// program opens lands on one of them (and Qt's warnings are not written into the display's socket).
void openStandardDescriptors()
{
    for (int fd = 0; fd <= 2; ++fd)
        // The lower ones are open by now, so this one is the lowest free descriptor that open takes.
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF && ::open("/dev/null", O_RDWR | O_NOCTTY) < 0)
            return;
}

}  // namespace

bool RuntimeInit(const char* programName)
{
    openStandardDescriptors();
    // A reader that went away (stderr a closed pipe) makes a write fail, not end the program.
    std::signal(SIGPIPE, SIG_IGN);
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
    g_runtimeStarted = true;
    detail::EndAtOnceOnExit();
    qInstallMessageHandler(previous);
    // Qt started: what it said on the way goes out as it would have.
    std::vector<HeldMessage> held;
    {
        std::lock_guard<std::mutex> lock(g_heldMutex);
        held.swap(g_heldMessages);
    }
    for (const HeldMessage& m : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.empty() ? nullptr : m.category.c_str());
        qt_message_output(m.type, context, m.text);
    }
    g_previousHandler = qInstallMessageHandler(runMessageHandler);
    QApplication::setApplicationName(QString::fromStdString(g_programName));
    // The widgets' style cannot paint on fewer colours (it crashes), so no window is shown on such a screen.
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->depth() < 16) {
            std::fprintf(stderr, "%s: the display \"%s\" shows %d bits of colour; the program needs at least 16\n",
                         g_programName.c_str(), displayName().c_str(), screen->depth());
            std::fflush(stderr);
            g_runtimeStarted = false;
            delete g_qapp;
            g_qapp = nullptr;
            return false;
        }
    }
    return true;
}

void RunFrameworkInitialization(const std::function<void()>& startup)
{
    if (startup)
        startup();
}

void RuntimeRun()
{
    static const bool guarded = (detail::EndAtOnceOnExit(), true);
    (void)guarded;
    // Counted down however the loop ends, an exception included: what follows it is the orderly way out.
    struct Running {
        Running() { ++g_eventLoops; }
        ~Running() { --g_eventLoops; }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
    } running;
    g_exitCode = QApplication::exec();
}

void UnhandledException(const std::exception& e) { ReportException("the application", e); }

void UnhandledUnknownException() { ReportUnknownException("the application"); }

int RuntimeExit()
{
    // From here on the process ends the orderly way.
    g_runtimeStarted = false;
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
