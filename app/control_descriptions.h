#pragma once

class QWidget;

/// Makes the window readable without the manual: gives every control of the
/// grid an accessible name and a tooltip saying what it is and, for a field,
/// what it sends; marks the unused center field as such; and sets the tab
/// order to follow the grid, row by row, left to right.
///
/// Captions, enabled states, texts and connections stay as they are.
/// Controls are found by their object names in \a window, whose layout must be
/// the grid.
void describe_controls(QWidget *window);

class QPushButton;
class QString;

/// "Connect" as it stands: its caption, and an accessible name that says
/// the same. "Connect" ("Connect to the chosen port") while no port is
/// held; "connected" ("connected to ttyUSB0; press to connect again to the
/// chosen port") while the tool holds \a held_port, not empty.
void show_connect_state(QPushButton *button, const QString &held_port);
