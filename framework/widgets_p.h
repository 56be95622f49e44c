#pragma once
// The Qt widgets behind windows and controls (private to the framework).

#include <QWidget>

namespace fw {

class Window;

// The top-level widget: the menu bar (main windows) above the content area.
class WindowFrame : public QWidget {
public:
    explicit WindowFrame(Window* owner);
    void detach() { m_owner = nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Window* m_owner;
};

// The Width x Height content area that holds the controls.
class WindowSurface : public QWidget {
public:
    WindowSurface(Window* owner, QWidget* parent);
    void detach() { m_owner = nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Window* m_owner;
};

}  // namespace fw
