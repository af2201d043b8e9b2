#pragma once

class QWidget;

/// Gives the window's own widgets the accessible interfaces they need: the
/// status line and its alert (app/status_line.h), the port list and the
/// servo list, named for what they are (app/combo_box_accessible.h), and the
/// groups of buttons that keep the focus (app/button_group_focus.h); and has
/// the two lists announce each entry chosen. Call it once the window's
/// widgets exist and before the window shows itself; the interfaces are
/// installed with the first call.
void install_accessible_interfaces(QWidget *window);
