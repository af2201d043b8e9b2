#pragma once

#include <QString>

#include <sys/types.h>

/// An X display for the programs the benchmark starts: the one named by
/// $DISPLAY when an X server listens there, else a private Xvfb started for
/// the run and stopped with this object.
class XDisplay
{
public:
    XDisplay();
    ~XDisplay();
    XDisplay(const XDisplay &) = delete;
    XDisplay &operator=(const XDisplay &) = delete;

    /// False when there is no X server and none could be started.
    bool ok() const { return !name.isEmpty(); }
    /// The display, such as ":1", for DISPLAY.
    QString display() const { return name; }
    /// Which server it is, or why there is none, in a few words.
    QString description() const { return about; }

private:
    bool start_xvfb();

    QString name;
    QString about;
    pid_t xvfb = 0;
};
