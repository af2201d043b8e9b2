#pragma once

class QAccessibleInterface;
class QComboBox;

/// A drop-down list as assistive technology sees it, named for what it is.
/// On Linux Qt names a combo box after its chosen entry alone and passes over
/// the accessible name it was given; this one is named "<accessible name>:
/// <chosen entry>" ("Serial port: /dev/ttyUSB0"), and otherwise behaves as
/// Qt's: its child is the list that drops down, and it can be opened.
QAccessibleInterface *named_combo_box_accessible(QComboBox *list);
