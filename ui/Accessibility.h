// What a screen reader needs of the window beyond Qt's own accessibility:
// roles that say what the controls are (the window a frame, the mode buttons
// radio buttons, the up-down a spin button with a value), and an announcer
// for what the program says, which a screen reader speaks whatever has the
// focus.
#pragma once

#include <QWidget>

#include <array>

namespace ui {

// An invisible object of the notification role, named by what it says.
// Showing it is what screen readers speak.
class Notification : public QWidget {
    Q_OBJECT

public:
    explicit Notification(QWidget* parent);
};

// Speaks each announcement through a notification of its own among a few
// that take turns: a screen reader reads the name when the event reaches it,
// which may be after the next announcement, as with quick key presses.
class Announcer : public QObject {
    Q_OBJECT

public:
    explicit Announcer(QWidget* window);
    void Announce(const QString& text);

private:
    std::array<Notification*, 4> voices_;
    std::size_t next_ = 0;
};

// Installs the window's accessible interfaces; call it once a QApplication
// exists, before the window is made.
void InstallAccessibility();

} // namespace ui
