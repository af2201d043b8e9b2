#pragma once

#include <QString>

class servoWindow;

/// Presses "Connect" on \a window, waits until the attached servo's nine
/// values have all been read, saves a picture of the window to \a path and
/// quits the application: with 0 when the picture is saved, 1 when the values
/// did not all arrive within \a timeout_ms or the file could not be written.
void screenshot_when_read(servoWindow *window, const QString &path, int timeout_ms);
