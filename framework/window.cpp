/*
 * Windows live in two process-wide lists of shared pointers: Constructor adds a window to the open
 * list, and Close moves it to the closed list. Closed windows are destroyed by a zero-delay task,
 * but only while DispatchDepth is zero; an exit hook reschedules that task for windows closed
 * during a dispatch. A WindowFrame holds the optional menu bar above a WindowSurface. The surface
 * paints the back colour, the backdrop and the Graphics layer, and it passes presses on its empty
 * area to Event_MouseDown. build runs Layout, CreateControls, menu handlers, tab order, menu bar,
 * each control's Open, Event_Open, and finally Show.
 */
#include "framework/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "framework/application.h"
#include "framework/dispatch.h"
#include "framework/menu.h"
#include "framework/widgets_p.h"

namespace fw {

namespace {

// Function-local statics exist on first use, whatever the order of static initialisation. A window
// stays alive while it is on either list.
std::vector<WindowPtr>& openWindows()
{
    static std::vector<WindowPtr> windows;
    return windows;
}

std::vector<WindowPtr>& closedWindows()
{
    static std::vector<WindowPtr> windows;
    return windows;
}

// Without a QCoreApplication nothing is scheduled. The task checks DispatchDepth again because it
// may run inside a nested loop.
void scheduleDestruction()
{
    if (QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), [] {
            if (DispatchDepth() == 0)
                DestroyClosedWindows();
        });
}

// Returns a bool so that it can initialise a function-local static in Window's constructor, which
// runs it only once.
bool installExitHook()
{
    // Close schedules nothing while DispatchDepth is above zero. This hook schedules destruction
    // for any windows that were closed in that state.
    detail::SetOutermostExitHook([] {
        if (!closedWindows().empty())
            scheduleDestruction();
    });
    return true;
}

}  // namespace

// --- native widgets -------------------------------------------------------------------------

WindowFrame::WindowFrame(Window* owner) : QWidget(nullptr), m_owner(owner) {}

void WindowFrame::closeEvent(QCloseEvent* event)
{
    // The close is always accepted. After the destructor has called detach, m_owner is null and a
    // late close event reaches no Window.
    event->accept();
    if (m_owner)
        m_owner->handleUserClose();
}

WindowSurface::WindowSurface(Window* owner, QWidget* parent) : QWidget(parent), m_owner(owner) {}

void WindowSurface::paintEvent(QPaintEvent*)
{
    if (!m_owner)
        return;
    QPainter painter(this);
    // The layers are painted in order: back colour, backdrop, then the Graphics layer at the
    // top-left, so drawing covers the backdrop.
    if (m_owner->HasBackColor()) {
        const Color c = m_owner->BackColor();
        painter.fillRect(rect(), QColor(c.r, c.g, c.b));
    }
    if (const PicturePtr& backdrop = m_owner->Backdrop())
        painter.drawImage(0, 0, backdrop->Image());
    painter.drawImage(0, 0, m_owner->Graphics().Layer());
}

void WindowSurface::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    event->accept();
    detail::EventLoopBoundary boundary;
    // Presses that land on a child control's widget belong to that control; only presses on empty
    // surface reach Event_MouseDown.
    if (m_owner && !childAt(pos))
        m_owner->handleMouseDown(pos.x(), pos.y());
}

// --- Window -------------------------------------------------------------------------------------

Window::Window(std::string classFullName) : m_className(std::move(classFullName))
{
    static const bool hooked = installExitHook();
    (void)hooked;
    m_frameWidget = std::make_unique<WindowFrame>(this);
    // The frame is owned by m_frameWidget. Letting Qt delete it on close would leave that
    // unique_ptr pointing at freed memory.
    m_frameWidget->setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(m_frameWidget.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_surface = new WindowSurface(this, m_frameWidget.get());
    layout->addWidget(m_surface);
    applySize();
    applyFlags();
}

Window::~Window()
{
    // Both widgets are detached first, so any paint, press or close event during teardown finds no
    // owner.
    m_surface->detach();
    m_frameWidget->detach();
    // Controls go before the widgets they wrap.
    m_byName.clear();
    m_order.clear();
    m_made.clear();
    // Deleting the frame also deletes its children: the surface and the menu bar.
    m_frameWidget.reset();
}

QWidget* Window::Widget() const { return m_frameWidget.get(); }
QWidget* Window::ContentWidget() const { return m_surface; }

void Window::Constructor()
{
    if (m_constructed)
        return;
    m_constructed = true;
    // shared_from_this requires the Window to be owned by a shared_ptr already. Thanks to
    // m_constructed, a second Constructor call does nothing.
    openWindows().push_back(shared_from_this());
    try {
        build();
    } catch (...) {
        // A window that fails to build is not left half alive: off the list, timers stopped, gone.
        Close();
        // Close has already moved the window to the closed list, so it is destroyed later; the
        // exception then continues to the caller.
        throw;
    }
}

void Window::build()
{
    Layout();
    CreateControls();
    AddMenuHandlers(*this);
    applyTabOrder();
    RefreshMenuBar();
    // A copy of m_order is walked so that Open handlers that add controls do not invalidate the
    // loop. If any handler closes the window, build stops.
    for (Control* control : std::vector<Control*>(m_order)) {
        if (m_closed)
            return;
        control->RaiseEvent("Open");
    }
    if (m_closed)
        return;
    Dispatch(m_className + ".Event_Open", [this] { Event_Open(); });
    m_opened = true;
    // A Show or Visible request made before this point only recorded m_visible; the window appears
    // here.
    if (m_visible && !m_closed)
        Show();
}

void Window::applySize()
{
    // setFixedSize pins the minimum and maximum to the current size. For a resizeable window, the
    // next two calls widen that range again.
    m_surface->setFixedSize(m_width, m_height);
    if (m_resizeable) {
        m_surface->setMinimumSize(m_minWidth, m_minHeight);
        m_surface->setMaximumSize(m_maxWidth, m_maxHeight);
    }
    // The SetFixedSize constraint makes the frame follow the surface's size plus the menu bar's.
    m_frameWidget->layout()->setSizeConstraint(QLayout::SetFixedSize);
    for (Control* c : m_order)
        if (auto* rc = dynamic_cast<RectControl*>(c))
            rc->applyKeyboardReach();
    // Graphics is replaced only when the size changes, so toggling Resizeable keeps the current
    // drawing.
    if (!m_graphics || m_graphics->Width() != m_width || m_graphics->Height() != m_height) {
        m_graphics = std::make_unique<fw::Graphics>(m_width, m_height);
        QWidget* surface = m_surface;
        // Each changed area is added to m_pendingDrawing for UpdateNow and also queued as an
        // ordinary repaint of the surface.
        m_graphics->SetChangedCallback([this, surface](const QRect& area) {
            if (area.isEmpty())
                return;
            m_pendingDrawing |= area;
            surface->update(area);
        });
    }
}

void Window::applyFlags()
{
    // Frame 0 is a normal window; any other value makes a dialog. The maximize button appears only
    // when the window is also resizeable.
    Qt::WindowFlags flags = (m_frame == 0 ? Qt::Window : Qt::Dialog) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (m_closeButton)
        flags |= Qt::WindowCloseButtonHint;
    if (m_minimizeButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (m_maximizeButton && m_resizeable)
        flags |= Qt::WindowMaximizeButtonHint;
    // Qt hides a visible widget when its window flags change, so a window that was showing is
    // shown again.
    const bool shown = m_frameWidget->isVisible();
    m_frameWidget->setWindowFlags(flags);
    // Frame 1 is a movable modal dialog: it keeps the other windows waiting while it is open.
    m_frameWidget->setWindowModality(m_frame == 0 ? Qt::NonModal : Qt::ApplicationModal);
    if (shown)
        m_frameWidget->show();
}

void Window::SetWidth(int v)
{
    // Sizes below 1 become 1, so 0 or -5 gives 1.
    m_width = std::max(v, 1);
    applySize();
}

void Window::SetHeight(int v)
{
    m_height = std::max(v, 1);
    applySize();
}

void Window::SetFrame(int v)
{
    m_frame = v;
    applyFlags();
}

void Window::SetHasBackColor(bool v)
{
    m_hasBackColor = v;
    m_surface->update();
}

void Window::SetBackColor(Color v)
{
    m_backColor = v;
    m_surface->update();
}

void Window::SetTitle(const std::string& v)
{
    m_title = v;
    m_frameWidget->setWindowTitle(QString::fromStdString(v));
}

void Window::SetVisible(bool v)
{
    m_visible = v;
    // Before the window is opened, or after it is closed, the flag is only recorded.
    if (!m_opened || m_closed)
        return;
    if (v)
        Show();
    else
        m_frameWidget->hide();
}

void Window::SetCloseButton(bool v)
{
    m_closeButton = v;
    applyFlags();
}

void Window::SetResizeable(bool v)
{
    m_resizeable = v;
    applySize();
    applyFlags();
}

void Window::SetMaximizeButton(bool v)
{
    m_maximizeButton = v;
    applyFlags();
}

void Window::SetMinimizeButton(bool v)
{
    m_minimizeButton = v;
    applyFlags();
}

void Window::SetBackdrop(PicturePtr picture)
{
    m_backdrop = std::move(picture);
    m_surface->update();
}

fw::Graphics& Window::Graphics() { return *m_graphics; }

void Window::Show()
{
    if (m_closed)
        return;
    if (!m_opened) {
        m_visible = true;  // shown once it is built and opened
        return;
    }
    m_visible = true;
    // Only a dialog that is not yet visible is centred; a dialog already on screen keeps its
    // position. adjustSize is called first so the frame geometry includes the layout.
    if (m_frame != 0 && !m_frameWidget->isVisible()) {
        // A dialog opens in the middle of the screen.
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            m_frameWidget->adjustSize();
            QRect box = m_frameWidget->frameGeometry();
            box.moveCenter(screen->availableGeometry().center());
            m_frameWidget->move(box.topLeft());
        }
    }
    m_frameWidget->show();
    m_frameWidget->raise();
    m_frameWidget->activateWindow();
    // A canvas's Paint handler runs once when the canvas is first shown, each as a handler of its own,
    // as if from the event loop: one that raises ends only itself.
    for (Control* c : std::vector<Control*>(m_order))
        if (auto* canvas = dynamic_cast<Canvas*>(c); canvas && canvas->Visible() && !canvas->Painted() && !m_closed) {
            const detail::EventLoopBoundary boundary;
            canvas->RunPaint();
        }
}

void Window::Close()
{
    if (m_closed)
        return;
    // Setting m_closed first makes a re-entrant Close return at once. The closed list keeps the
    // window alive until it is destroyed.
    m_closed = true;
    auto& open = openWindows();
    auto it = std::find_if(open.begin(), open.end(), [this](const WindowPtr& w) { return w.get() == this; });
    if (it != open.end()) {
        closedWindows().push_back(*it);
        open.erase(it);
    }
    // Timers are disabled so that none fires into a closed window.
    for (const auto& c : m_made)
        if (auto* timer = dynamic_cast<Timer*>(c.get()))
            timer->SetEnabled(false);
    m_frameWidget->close();
    m_frameWidget->hide();
    // Without a window manager nothing else would take the keyboard: hand it to the front window.
    if (WindowPtr front = FrontWindow())
        front->Widget()->activateWindow();
    // At a depth above zero, the exit hook schedules destruction instead.
    if (DispatchDepth() == 0)
        scheduleDestruction();
}

void Window::handleUserClose() { Close(); }

void Window::UpdateNow()
{
    // What the drawing layer gained since the last update is painted at once; the rest is current.
    if (!m_closed && !m_pendingDrawing.isEmpty())
        m_surface->repaint(m_pendingDrawing);
    // The pending area is cleared even for a closed window, so nothing is carried over.
    m_pendingDrawing = QRect();
}

void Window::handleMouseDown(int x, int y)
{
    DispatchBool(m_className + ".Event_MouseDown", [this, x, y] { return Event_MouseDown(x, y); });
}

void Window::handleMenuOpening()
{
    Dispatch(m_className + ".Event_EnableMenuItems", [this] { Event_EnableMenuItems(); });
}

void Window::AddControl(const std::string& name, Control* control)
{
    // The control must be owned by this window's m_made, and names must be unique. Either failure
    // throws before anything is recorded.
    auto it = std::find_if(m_made.begin(), m_made.end(),
                           [control](const std::unique_ptr<Control>& c) { return c.get() == control; });
    if (it == m_made.end())
        throw NilObjectException("the control was not made for this window");
    if (m_byName.count(name))
        throw RuntimeException("a control named \"" + name + "\" exists already");
    control->m_name = name;
    m_byName[name] = control;
    m_order.push_back(control);
}

Control* Window::FindControl(const std::string& name) const
{
    auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : it->second;
}

void Window::AddMenuHandler(const std::string& itemName, std::function<bool()> handler)
{
    m_menuHandlers[itemName] = std::move(handler);
}

bool Window::HasMenuHandler(const std::string& itemName) const { return m_menuHandlers.count(itemName) > 0; }

bool Window::RunMenuHandler(const std::string& itemName)
{
    auto it = m_menuHandlers.find(itemName);
    if (it == m_menuHandlers.end())
        return false;
    // The handler is copied so that it stays alive if it replaces its own entry. RunMenuHandler
    // reports true whenever a handler exists, whatever that handler returns.
    auto handler = it->second;
    DispatchBool(m_className + "." + itemName + "_Action", handler);
    return true;
}

void Window::RefreshMenuBar()
{
    std::shared_ptr<MenuBar> bar;
    if (auto application = GetAppObject())
        bar = application->MenuBar();
    if (m_menuBar) {
        // The old menu bar is always deleted, so a refresh rebuilds it from the application's
        // current menu bar.
        delete m_menuBar;
        m_menuBar = nullptr;
    }
    // Only document windows carry the menu bar; dialogs do not.
    if (!bar || m_frame != 0 || !m_menuBarVisible)
        return;
    m_menuBar = bar->CreateNativeMenuBar(m_frameWidget.get());
    static_cast<QVBoxLayout*>(m_frameWidget->layout())->setMenuBar(m_menuBar);
}

void Window::applyTabOrder()
{
    // Keyboard focus follows TabIndex within each container, containers in their own place.
    std::map<std::string, std::vector<RectControl*>> children;
    // Controls are grouped by InitialParent; "" is the window's top level.
    for (Control* c : m_order)
        if (auto* rc = dynamic_cast<RectControl*>(c))
            children[rc->InitialParent()].push_back(rc);
    std::vector<QWidget*> chain;
    std::function<void(const std::string&)> walk = [&](const std::string& parent) {
        auto it = children.find(parent);
        if (it == children.end())
            return;
        std::vector<RectControl*> list = it->second;
        // The sort is stable, so equal TabIndex values keep creation order. Indexes 2, 0, 2 for A,
        // B, C give B, A, C.
        std::stable_sort(list.begin(), list.end(),
                         [](RectControl* a, RectControl* b) { return a->TabIndex() < b->TabIndex(); });
        for (RectControl* rc : list) {
            // Widgets that take no focus, such as StaticText labels, are left out of the chain.
            if (rc->Widget() && rc->Widget()->focusPolicy() != Qt::NoFocus)
                chain.push_back(rc->Widget());
            // Each control is followed by the controls whose InitialParent is its name. A control
            // named as its own parent is not walked again.
            if (!rc->Name().empty() && rc->Name() != parent)
                walk(rc->Name());
        }
    };
    walk("");
    // Each consecutive pair is linked, so Tab moves along the chain in order.
    for (size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// --- window lists ---------------------------------------------------------------------------------

WindowPtr GetImplicitWindow(const std::string& classFullName)
{
    // Returns the first open window of the class, or null when there is none.
    for (const WindowPtr& w : openWindows())
        if (w->ClassFullName() == classFullName && !w->IsClosed())
            return w;
    return nullptr;
}

// Returns a copy, so callers can close windows while iterating it.
std::vector<WindowPtr> OpenWindows() { return openWindows(); }

WindowPtr FrontWindow()
{
    // The window Qt reports as active wins. Failing that, the newest visible window is used, and
    // then the newest open one.
    QWidget* active = QApplication::activeWindow();
    for (const WindowPtr& w : openWindows())
        if (w->Widget() == active)
            return w;
    // Without a window manager nothing may be active: take the newest visible one, modal first.
    const auto& open = openWindows();
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if ((*it)->Widget()->isVisible())
            return *it;
    return open.empty() ? nullptr : open.back();
}

void DestroyClosedWindows()
{
    std::vector<WindowPtr> doomed;
    // The list is emptied before any window is destroyed, so destructors see an empty closed list.
    // Dropping the last reference frees each window.
    doomed.swap(closedWindows());
    doomed.clear();
}

void ReleaseWindowLists()
{
    // A copy is iterated because Close erases entries from openWindows.
    std::vector<WindowPtr> open = openWindows();
    for (const WindowPtr& w : open)
        w->Close();
    openWindows().clear();
    DestroyClosedWindows();
}

}  // namespace fw
