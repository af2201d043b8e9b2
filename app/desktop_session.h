#pragma once

/// The exit status of a window program started where no display can be
/// opened (over SSH, on a console, in a service). servoctl's 2 means a
/// command line that makes no sense; here the place makes none.
constexpr int NO_DESKTOP_EXIT_CODE = 2;

/// Made right before the application object, found() right after it: if Qt
/// finds no display to open, the program says in one line that its window
/// needs a desktop session and that servoctl works without one, and ends
/// with NO_DESKTOP_EXIT_CODE, rather than Qt's abort with its advice to
/// reinstall the application. Whatever Qt reports while it looks for a
/// display is held back until then, and handed on when a display was found.
class DesktopSessionNeeded
{
public:
    /// \a program: the program's name, as its messages begin.
    explicit DesktopSessionNeeded(const char *program);
    ~DesktopSessionNeeded() { found(); }
    /// The application object has opened its display: Qt's messages go
    /// where they went before, those held back first.
    void found();
    DesktopSessionNeeded(const DesktopSessionNeeded &) = delete;
    DesktopSessionNeeded &operator=(const DesktopSessionNeeded &) = delete;

private:
    bool watching = true;
};
